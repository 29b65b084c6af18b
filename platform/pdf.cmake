# MuPDF linked statically: Debian's mupdf.pc does not list what a static link needs, so the
# third-party archives are named one by one. Only the PDF handler is used.
find_library(MUPDF_STATIC libmupdf.a REQUIRED)
find_library(MUPDF_THIRD_STATIC libmupdf-third.a REQUIRED)
set(QV_MUPDF_DEPS mujs gumbo openjp2 jbig2dec jpeg freetype png16 brotlidec brotlicommon z)
set(QV_MUPDF_DEP_PATHS)
foreach(dep IN LISTS QV_MUPDF_DEPS)
    find_library(QV_STATIC_${dep} lib${dep}.a REQUIRED)
    list(APPEND QV_MUPDF_DEP_PATHS ${QV_STATIC_${dep}})
endforeach()

# Line joining asks the name lexicon's word list whether a hyphenated word is a word.
add_library(platform_pdf STATIC pdf.cpp pdf_lines.cpp)
target_include_directories(platform_pdf PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_pdf PRIVATE platform_text platform_ner platform_ner_text
                      project_warnings
                      PUBLIC ${MUPDF_STATIC} ${MUPDF_THIRD_STATIC} ${QV_MUPDF_DEP_PATHS} m)

add_executable(platform_pdf_tests pdf_test.cpp)
target_compile_definitions(platform_pdf_tests
                           PRIVATE QV_PDF_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data/sortbeam")
target_link_libraries(platform_pdf_tests PRIVATE platform_pdf platform_text platform_testing
                      GTest::gtest_main)
gtest_discover_tests(platform_pdf_tests)

# Counting a fixed list of ICU patterns over UTF-16 text (text analysis of the categoriser).
add_library(platform_text_patterns STATIC text_patterns.cpp)
target_include_directories(platform_text_patterns PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_text_patterns PUBLIC icu_static PRIVATE project_warnings)

add_executable(platform_text_patterns_tests text_patterns_test.cpp)
target_link_libraries(platform_text_patterns_tests PRIVATE platform_text_patterns
                      GTest::gtest_main)
gtest_discover_tests(platform_text_patterns_tests)
