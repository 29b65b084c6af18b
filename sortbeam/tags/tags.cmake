add_library(sortbeam_tags STATIC ${CMAKE_CURRENT_LIST_DIR}/tag_commands.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/rule_apply.cpp)
target_include_directories(sortbeam_tags PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sortbeam_tags PUBLIC sortbeam_categorise nlohmann_json::nlohmann_json
                      PRIVATE project_warnings)
