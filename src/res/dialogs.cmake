# Layouts of the progress window, information window, About box, texture picker and New Map.
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ui/CWorkingDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/ui/CInfoDlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/ui/CAboutDlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/ui/CTextureDlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/ui/CNewMapDlg.ui
)
