# Recognition quality and cost on the screenshot corpus (see ocr/README.md).
add_executable(ocr_bench ocr/ocr_bench.cpp)
target_link_libraries(ocr_bench PRIVATE platform_ocr nlohmann_json::nlohmann_json program_link)

# The same recogniser on libgomp's own thread team, to compare results and CPU time with.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
add_library(ocr_bench_libgomp STATIC
            ${PROJECT_SOURCE_DIR}/platform/ocr.cpp ${PROJECT_SOURCE_DIR}/platform/ocr_image.cpp
            ${PROJECT_SOURCE_DIR}/platform/ocr_layout.cpp ${PROJECT_SOURCE_DIR}/platform/ocr_graphics.cpp
            ${PROJECT_SOURCE_DIR}/platform/ocr_decode.cpp ocr/libgomp_team.cpp)
target_include_directories(ocr_bench_libgomp PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ocr_bench_libgomp PRIVATE PkgConfig::TESSERACT PkgConfig::LEPTONICA
                      PNG::PNG JPEG::JPEG GIF::GIF platform_text platform_ocr_model)
add_executable(ocr_bench_libgomp_team ocr/ocr_bench.cpp)
target_link_libraries(ocr_bench_libgomp_team PRIVATE ocr_bench_libgomp
                      nlohmann_json::nlohmann_json program_link)
