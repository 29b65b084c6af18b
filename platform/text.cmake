add_library(platform_text STATIC text.cpp)
target_include_directories(platform_text PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_text PUBLIC icu_static PRIVATE project_warnings)

add_executable(platform_text_tests text_test.cpp)
target_link_libraries(platform_text_tests PRIVATE platform_text GTest::gtest_main)
gtest_discover_tests(platform_text_tests)
