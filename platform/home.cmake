# Where the current user lives and what time it is there: the password database and the local
# time zone.
add_library(platform_home STATIC home.cpp local_time.cpp)
target_include_directories(platform_home PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_home PRIVATE project_warnings)
