add_executable(sortbeam ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(sortbeam PRIVATE sortbeam_categorise sortbeam_tags platform_core
                      program_link project_warnings)
# The host starts sortbeam once per request, so start-up is most of a run. A position-dependent
# executable needs no start-up relocations (a PIE of this size rewrote about 20,000 pointers,
# touching their pages, before main); unreferenced sections are dropped and the relocated data
# is not made read-only again afterwards. Costs address randomisation of the executable only.
set_target_properties(sortbeam PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_link_options(sortbeam PRIVATE -no-pie LINKER:--gc-sections LINKER:-z,norelro)

# Every distinct page a short run touches costs far more than the instructions on it, so with
# LLVM's linker the functions and data a run uses are placed side by side, in the order listed
# in hot-symbols.txt (made by bench/categorise/hot-symbols). Names missing from a build are
# ignored; without lld the program links the usual way.
find_program(QV_LD_LLD ld.lld)
if(QV_LD_LLD)
    target_link_options(
        sortbeam PRIVATE -fuse-ld=lld
        LINKER:--symbol-ordering-file=${CMAKE_CURRENT_LIST_DIR}/hot-symbols.txt
        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET sortbeam APPEND PROPERTY LINK_DEPENDS
                 ${CMAKE_CURRENT_LIST_DIR}/hot-symbols.txt)
endif()
