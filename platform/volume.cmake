add_library(platform_volume STATIC volume.cpp)
    target_include_directories(platform_volume PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(platform_volume PRIVATE project_warnings)
