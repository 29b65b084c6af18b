add_library(platform_ocr STATIC ocr.cpp)
target_include_directories(platform_ocr PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_ocr PRIVATE project_warnings)
