add_executable(volgauge_e2e_tests volgauge_e2e_test.cpp)
target_link_libraries(volgauge_e2e_tests PRIVATE platform_testing platform_volume
                      nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(volgauge_e2e_tests PRIVATE VOLGAUGE_BIN="$<TARGET_FILE:volgauge>")
add_dependencies(volgauge_e2e_tests volgauge)
gtest_discover_tests(volgauge_e2e_tests)
