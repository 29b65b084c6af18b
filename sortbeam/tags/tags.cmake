add_library(sortbeam_tags STATIC
            ${CMAKE_CURRENT_LIST_DIR}/tag_store.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tag_commands.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rule_format.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rule_match.cpp
            ${CMAKE_CURRENT_LIST_DIR}/rule_apply.cpp)
target_include_directories(sortbeam_tags PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sortbeam_tags
                      PUBLIC sortbeam_categorise nlohmann_json::nlohmann_json
                      PRIVATE platform_xattr platform_plist platform_text platform_text_normalize
                              project_warnings)

add_executable(sortbeam_tags_tests
               ${CMAKE_CURRENT_LIST_DIR}/tag_store_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/tag_commands_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/rule_format_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/rule_match_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/rule_apply_test.cpp)
target_link_libraries(sortbeam_tags_tests PRIVATE sortbeam_tags platform_xattr platform_plist
                      platform_testing GTest::gtest_main)
gtest_discover_tests(sortbeam_tags_tests)
