# Core half of the map view: the viewing state's commands.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ViewCommands.h
    ${CMAKE_CURRENT_LIST_DIR}/ViewCommands.cpp
)

# Shell half: the GL view, its context and the tool windows it owns.
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinView.h
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetGLContext.h
    ${CMAKE_CURRENT_LIST_DIR}/WidgetGLContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolWindowPlacement.h
    ${CMAKE_CURRENT_LIST_DIR}/ToolWindowPlacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CMiniMapWnd.h
    ${CMAKE_CURRENT_LIST_DIR}/CMiniMapWnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CSelectorDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CSelectorDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../cubeedit/CCubeEditDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/../cubeedit/CCubeEditDlg.cpp
)
