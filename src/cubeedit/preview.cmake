# The Cube Edit window's preview cube and its Multiple Textures picture.
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MultipleTexturesPicture.h
    ${CMAKE_CURRENT_LIST_DIR}/MultipleTexturesPicture.cpp
)
