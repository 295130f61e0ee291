# Toolbar pictures, the help pages and the application icon.
target_sources(t7shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/frame.qrc)
