target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinDoc.h
    ${CMAKE_CURRENT_LIST_DIR}/CT7WinDoc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtDocumentUi.h
    ${CMAKE_CURRENT_LIST_DIR}/QtDocumentUi.cpp
)
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DocumentEvents.h
    ${CMAKE_CURRENT_LIST_DIR}/DocumentUi.h
    ${CMAKE_CURRENT_LIST_DIR}/MapDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/MapDocument.cpp
)
