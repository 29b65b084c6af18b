# Tesseract's English model; the folder is fixed into the program when it is built.
pkg_get_variable(QV_TESSERACT_PREFIX tesseract prefix)
find_path(QV_TESSDATA_DIR eng.traineddata
          PATHS ${QV_TESSERACT_PREFIX}/share/tesseract-ocr/5/tessdata
                ${QV_TESSERACT_PREFIX}/share/tesseract-ocr/4.00/tessdata
                ${QV_TESSERACT_PREFIX}/share/tessdata
          NO_DEFAULT_PATH)
if(NOT QV_TESSDATA_DIR)
    # Built without the data: the recogniser says at run time which file is missing.
    set(QV_TESSDATA_DIR ${QV_TESSERACT_PREFIX}/share/tesseract-ocr/5/tessdata)
    message(WARNING "eng.traineddata not found; install tesseract-ocr-eng")
endif()

# PNG and JPEG are decoded directly: their libraries' default handlers print to standard error.
# GIF too: Leptonica's reader keeps every frame of an animation in memory.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)

add_library(platform_ocr STATIC ocr.cpp ocr_decode.cpp ocr_image.cpp ocr_layout.cpp
            ocr_serial_omp.cpp)
target_include_directories(platform_ocr PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(platform_ocr PRIVATE QV_TESSDATA_DIR="${QV_TESSDATA_DIR}")
target_link_libraries(platform_ocr PRIVATE PkgConfig::TESSERACT PkgConfig::LEPTONICA PNG::PNG
                      JPEG::JPEG GIF::GIF project_warnings)

add_executable(platform_ocr_tests ocr_test.cpp ocr_decode_test.cpp ocr_image_test.cpp
               ocr_layout_test.cpp)
target_compile_definitions(platform_ocr_tests PRIVATE
                           QV_OCR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data/ocr"
                           QV_TESSDATA_DIR="${QV_TESSDATA_DIR}")
target_link_libraries(platform_ocr_tests PRIVATE platform_ocr platform_testing program_link
                      GTest::gtest_main)
gtest_discover_tests(platform_ocr_tests TEST_PREFIX "ocr." DISCOVERY_TIMEOUT 30)
