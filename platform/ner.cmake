# Name tagger: rules over a lexicon compiled into the program.
add_library(platform_ner_text STATIC ner_text.cpp)
target_include_directories(platform_ner_text PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_ner_text PUBLIC icu_static PRIVATE project_warnings)

# The lexicon table is generated at build time by a small program of our own, so that its keys
# are folded exactly as the tagger folds words.
add_executable(ner_lexicon_gen ner_lexicon_gen.cpp)
target_link_libraries(ner_lexicon_gen PRIVATE platform_ner_text project_warnings)
set_target_properties(ner_lexicon_gen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(NER_LEXICON_SOURCE ${PROJECT_SOURCE_DIR}/data/ner/lexicon.tsv)
set(NER_LEXICON_TABLE ${CMAKE_CURRENT_BINARY_DIR}/ner_lexicon_table.cpp)
add_custom_command(
    OUTPUT ${NER_LEXICON_TABLE}
    COMMAND ner_lexicon_gen ${NER_LEXICON_SOURCE} ${NER_LEXICON_TABLE}
    DEPENDS ner_lexicon_gen ${NER_LEXICON_SOURCE}
    COMMENT "Generating the name lexicon table"
    VERBATIM)

add_library(platform_ner STATIC ner.cpp ner_lexicon.cpp ${NER_LEXICON_TABLE})
target_include_directories(platform_ner PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_ner PUBLIC platform_text PRIVATE platform_ner_text project_warnings)
# The generated table is one large literal: no optimisation to speed up, only time to lose.
set_source_files_properties(${NER_LEXICON_TABLE} PROPERTIES COMPILE_OPTIONS "-O0")

add_executable(platform_ner_tests ner_test.cpp)
target_link_libraries(platform_ner_tests PRIVATE platform_ner platform_ner_text GTest::gtest_main)
gtest_discover_tests(platform_ner_tests)
