# Runs of the built daemon in a private mount namespace whose home folder is a temporary one.
add_executable(snapwarden_e2e_tests snapwarden_e2e_test.cpp)
target_link_libraries(snapwarden_e2e_tests PRIVATE platform_testing platform_testing_process
                      platform_home platform_ocr GTest::gtest_main)
target_compile_definitions(snapwarden_e2e_tests PRIVATE
    SNAPWARDEN_BIN="$<TARGET_FILE:snapwarden>"
    SNAPWARDEN_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/snapwarden")
add_dependencies(snapwarden_e2e_tests snapwarden)
gtest_discover_tests(snapwarden_e2e_tests TEST_PREFIX "snapwarden_e2e." PROPERTIES TIMEOUT 180)
