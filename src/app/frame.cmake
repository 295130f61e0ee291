# The application object, main frame, command texts, settings and help window.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/WindowState.h
    ${CMAKE_CURRENT_LIST_DIR}/WindowState.cpp
)
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AppSettings.h
    ${CMAKE_CURRENT_LIST_DIR}/AppSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CMainFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/CMainFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinApp.h
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandSpecs.h
    ${CMAKE_CURRENT_LIST_DIR}/CommandSpecs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
)

# The status bar asks X11 whether Caps Lock, Num Lock and Scroll Lock are on.
find_package(X11 QUIET)
if(X11_FOUND AND X11_Xkb_FOUND)
    target_link_libraries(t7shell PRIVATE X11::X11)
    set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/CMainFrame.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS T7_HAVE_XKB)
endif()
