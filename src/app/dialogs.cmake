# Progress window, information texts, splash screen, About box and the title picture.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ProgressPercent.h
    ${CMAKE_CURRENT_LIST_DIR}/ProgressPercent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfoTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/InfoTexts.cpp
)
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CWorkingDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/CWorkingDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CInfoDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CInfoDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSplashWnd.h
    ${CMAKE_CURRENT_LIST_DIR}/CSplashWnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TitlePicture.h
    ${CMAKE_CURRENT_LIST_DIR}/TitlePicture.cpp
)
