# The Cube Edit merge and write pass of a whole-grid selection against copying the grid.
add_executable(t7bench_cubeedit CubeEditBench.cpp)
target_link_libraries(t7bench_cubeedit PRIVATE t7core benchmark::benchmark t7warnings)
