# End-to-end runs of the snapglyph program on small committed images.
add_executable(snapglyph_cli_tests snapglyph_cli_test.cpp)
target_compile_definitions(snapglyph_cli_tests PRIVATE
    SNAPGLYPH_BIN="$<TARGET_FILE:snapglyph>"
    SNAPGLYPH_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data/snapglyph")
target_link_libraries(snapglyph_cli_tests PRIVATE platform_testing nlohmann_json::nlohmann_json
    GTest::gtest_main project_warnings)
add_dependencies(snapglyph_cli_tests snapglyph)
gtest_discover_tests(snapglyph_cli_tests TEST_PREFIX "snapglyph_cli.")
