# Copy and paste of boxes of cubes: the clipboard layout (core) and the system clipboard (shell).
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardBlock.h
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardBlock.cpp
)
