add_library(platform_ner STATIC ner.cpp)
target_include_directories(platform_ner PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_ner PUBLIC platform_text PRIVATE project_warnings)
