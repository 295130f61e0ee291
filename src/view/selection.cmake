# Selection moves and face tiles (core), used by the map view's mouse and selection commands.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Selection.h
    ${CMAKE_CURRENT_LIST_DIR}/FaceTile.h
)
