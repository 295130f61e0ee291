target_sources(t7shell_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FrameTestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/MainFrameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppSettingsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppStartupTest.cpp
)
