add_executable(pdf_text ${CMAKE_CURRENT_LIST_DIR}/pdf_text.cpp)
target_link_libraries(pdf_text PRIVATE platform_pdf names project_warnings program_link)
