# End-to-end runs of the tag and rule commands. Attributes are read and written by Python's own
# property-list library, so these tests also show that other software and sortbeam agree.
if(TARGET sortbeam)
    add_executable(sortbeam_tags_e2e_tests
                   sortbeam_tags_commands_test.cpp
                   sortbeam_tags_rules_test.cpp
                   sortbeam_tags_interop_test.cpp
                   sortbeam_tags_faults_test.cpp)
    target_link_libraries(sortbeam_tags_e2e_tests PRIVATE platform_testing
                          nlohmann_json::nlohmann_json GTest::gtest_main)
    target_compile_definitions(sortbeam_tags_e2e_tests PRIVATE
                               SORTBEAM_BIN="$<TARGET_FILE:sortbeam>")
    add_dependencies(sortbeam_tags_e2e_tests sortbeam)
    gtest_discover_tests(sortbeam_tags_e2e_tests)
endif()
