target_sources(t7shell_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CMiniMapWndTest.cpp)
