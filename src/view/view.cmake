target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinView.h
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinView.cpp
)
