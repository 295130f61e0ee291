# Cube Edit window: the merge and apply logic (core) and the window with its layout (shell).
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CubeEditMerge.h
    ${CMAKE_CURRENT_LIST_DIR}/CubeEditMerge.cpp
)
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../res/ui/CCubeEditDlg.ui
)
