add_executable(ner_eval ${CMAKE_CURRENT_LIST_DIR}/ner_eval.cpp)
target_link_libraries(ner_eval PRIVATE platform_ner nlohmann_json::nlohmann_json project_warnings program_link)
