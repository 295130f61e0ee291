target_sources(t7shell_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardTestPattern.h
    ${CMAKE_CURRENT_LIST_DIR}/MapClipboardTest.cpp
)

# A second editor process that copies a box and keeps serving the clipboard, so that a test can
# paste what another process copied. Found beside the test program.
add_executable(t7clipboard_helper ${CMAKE_CURRENT_LIST_DIR}/ClipboardHelper.cpp)
target_link_libraries(t7clipboard_helper PRIVATE t7shell t7warnings)
add_dependencies(t7shell_tests t7clipboard_helper)
