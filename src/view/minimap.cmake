# The mini-map's picture, built from the map's lids (core; the window is listed in view.cmake).
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MiniMapImage.h
    ${CMAKE_CURRENT_LIST_DIR}/MiniMapImage.cpp
)
