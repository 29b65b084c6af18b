add_executable(sortbeam ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(sortbeam PRIVATE sortbeam_categorise sortbeam_tags platform_core
                      program_link project_warnings)
# The host starts sortbeam once per request, so start-up is most of a run. A position-dependent
# executable needs no start-up relocations (a PIE of this size rewrote about 20,000 pointers,
# touching their pages, before main); unreferenced sections are dropped and the relocated data
# is not made read-only again afterwards. Costs address randomisation of the executable only.
set_target_properties(sortbeam PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_link_options(sortbeam PRIVATE -no-pie LINKER:--gc-sections LINKER:-z,norelro)
