# Plain helpers with no third-party library behind them: descriptor ownership, JSON printing.
add_library(platform_core STATIC json_out.cpp)
target_include_directories(platform_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_core PUBLIC nlohmann_json::nlohmann_json PRIVATE project_warnings)
