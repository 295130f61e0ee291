# Needs the test fixtures (the complex map and the linear reference writer).
if(TARGET t7fixtures)
    add_executable(t7bench_map MapBench.cpp)
    target_link_libraries(t7bench_map PRIVATE t7core t7fixtures benchmark::benchmark t7warnings)
endif()
