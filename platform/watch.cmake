# The screenshot daemon's services: inotify and Asio's worker pool, timers and signal sets;
# moves that never replace a file.
add_library(platform_watch STATIC watch.cpp)
target_include_directories(platform_watch PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_watch PUBLIC Threads::Threads PRIVATE project_warnings)

add_library(platform_rename STATIC rename.cpp)
target_include_directories(platform_rename PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_rename PRIVATE project_warnings)


add_executable(platform_rename_tests rename_test.cpp)
target_link_libraries(platform_rename_tests PRIVATE platform_rename platform_testing
                      GTest::gtest_main)
gtest_discover_tests(platform_rename_tests)
