add_library(platform_testing STATIC testing/temp_dir.cpp)
target_include_directories(platform_testing PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_testing PRIVATE project_warnings)

# Starting, signalling and reaping a program under test.
add_library(platform_testing_process STATIC testing/child_process.cpp)
target_include_directories(platform_testing_process PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_testing_process PRIVATE project_warnings)
