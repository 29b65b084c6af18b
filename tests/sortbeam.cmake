add_executable(sortbeam_cli_tests sortbeam_cli_test.cpp)
target_link_libraries(sortbeam_cli_tests PRIVATE platform_testing nlohmann_json::nlohmann_json
                      GTest::gtest_main)
target_compile_definitions(sortbeam_cli_tests PRIVATE SORTBEAM_BIN="$<TARGET_FILE:sortbeam>"
                           SORTBEAM_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data/sortbeam")
add_dependencies(sortbeam_cli_tests sortbeam)
gtest_discover_tests(sortbeam_cli_tests)
