add_library(platform_plist STATIC plist.cpp)
target_include_directories(platform_plist PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_plist PRIVATE platform_text PkgConfig::PLIST project_warnings)

add_executable(platform_plist_tests plist_test.cpp)
target_link_libraries(platform_plist_tests PRIVATE platform_plist platform_testing
                      GTest::gtest_main)
gtest_discover_tests(platform_plist_tests)

# Canonical-equivalence comparisons (ICU normalisation); tag names and rule texts use them.
add_library(platform_text_normalize STATIC text_normalize.cpp)
target_include_directories(platform_text_normalize PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_text_normalize PRIVATE icu_static project_warnings)

add_executable(platform_text_normalize_tests text_normalize_test.cpp)
target_link_libraries(platform_text_normalize_tests PRIVATE platform_text_normalize
                      GTest::gtest_main)
gtest_discover_tests(platform_text_normalize_tests)
