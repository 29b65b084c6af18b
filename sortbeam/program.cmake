add_executable(sortbeam ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(sortbeam PRIVATE sortbeam_categorise sortbeam_tags platform_core
                      program_link project_warnings)
# Sections no code reaches (most of the PDF library's document handlers) are left out.
target_link_options(sortbeam PRIVATE LINKER:--gc-sections)
