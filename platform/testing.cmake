add_library(platform_testing STATIC testing/temp_dir.cpp)
target_include_directories(platform_testing PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_testing PRIVATE project_warnings)
