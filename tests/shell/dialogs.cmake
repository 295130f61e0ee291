target_sources(t7shell_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ModalWatcher.h
    ${CMAKE_CURRENT_LIST_DIR}/CWorkingDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CInfoDlgTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSplashWndTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CAboutDlgTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CTextureDlgTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CNewMapDlgTest.cpp
)
