# The editor program and what an install puts on the system.
add_executable(t7win ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(t7win PRIVATE t7shell t7warnings)

include(GNUInstallDirs)
install(TARGETS t7win t7map RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(T7_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../../packaging)
install(FILES ${T7_PACKAGING_DIR}/t7win.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${T7_PACKAGING_DIR}/t7win-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${T7_PACKAGING_DIR}/t7win.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
