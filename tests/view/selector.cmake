target_sources(t7core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SelectorRulesTest.cpp)
