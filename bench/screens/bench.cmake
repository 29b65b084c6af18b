# The screenshot corpus's naming side: ideal names from the truth lines, and what both programs
# make of one recognition (see screens/README.md).
add_executable(screens_bench screens/screens_bench.cpp)
target_link_libraries(screens_bench PRIVATE snapglyph_core snapwarden_core
                      nlohmann_json::nlohmann_json program_link project_warnings)
