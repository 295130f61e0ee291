# Drawing the sample city: the fast renderer against the plain algorithm kept with the tests.
add_executable(t7bench_render RenderBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/fixtures/ReferenceMapRenderer.cpp)
target_include_directories(t7bench_render PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures)
target_link_libraries(t7bench_render PRIVATE t7render benchmark::benchmark t7warnings)
