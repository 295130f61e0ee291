# Entry points shared by the selection, clipboard, object editing and Cube Edit windows.
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MapClipboard.h
    ${CMAKE_CURRENT_LIST_DIR}/MapClipboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CObjectEditor.h
    ${CMAKE_CURRENT_LIST_DIR}/CObjectEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../cubeedit/CCubePreviewWnd.h
    ${CMAKE_CURRENT_LIST_DIR}/../cubeedit/CCubePreviewWnd.cpp
)
