# Texture picker, New Map dialog and the new-map fill.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/NewMapFill.h
    ${CMAKE_CURRENT_LIST_DIR}/NewMapFill.cpp
)
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CTextureDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CTextureDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CTextureListBox.h
    ${CMAKE_CURRENT_LIST_DIR}/CTextureListBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CNewMapDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CNewMapDlg.cpp
)
