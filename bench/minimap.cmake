# Rebuilding the mini-map picture against a copy of the grid (the builder is part of the editor).
if(T7_SHELL)
    add_executable(t7bench_minimap MiniMapBench.cpp)
    target_link_libraries(t7bench_minimap PRIVATE t7core benchmark::benchmark t7warnings)
endif()
