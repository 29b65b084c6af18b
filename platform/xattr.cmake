# Extended attributes and the entry's own size: the file metadata that tagging reads and writes.
add_library(platform_xattr STATIC xattr.cpp entry_size.cpp)
target_include_directories(platform_xattr PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_xattr PRIVATE project_warnings)

add_executable(platform_xattr_tests xattr_test.cpp entry_size_test.cpp)
target_link_libraries(platform_xattr_tests PRIVATE platform_xattr platform_testing GTest::gtest_main)
gtest_discover_tests(platform_xattr_tests)
