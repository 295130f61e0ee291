# Object and car editing: the drag arithmetic and list edits (core), the editor and its dialogs.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ObjectDrag.h
    ${CMAKE_CURRENT_LIST_DIR}/ObjectDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectFields.h
    ${CMAKE_CURRENT_LIST_DIR}/ObjectList.h
    ${CMAKE_CURRENT_LIST_DIR}/ObjectList.cpp
)
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ObjectDlgBase.h
    ${CMAKE_CURRENT_LIST_DIR}/ObjectDlgBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CCarDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CCarDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CObjectDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/CObjectDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../res/ui/CCarDlg.ui
    ${CMAKE_CURRENT_LIST_DIR}/../res/ui/CObjectDlg.ui
)
