# The map reader and writers are compiled into the target itself so that libFuzzer's coverage
# instrumentation reaches them (t7core is built without it); t7core supplies the rest.
add_executable(fuzz_map_reader
    FuzzMapReader.cpp
    MapFuzzInput.cpp
    ${PROJECT_SOURCE_DIR}/src/map/CompressedLayout.cpp
    ${PROJECT_SOURCE_DIR}/src/map/MapFileWriter.cpp
    ${PROJECT_SOURCE_DIR}/src/map/MapReader.cpp
)
target_include_directories(fuzz_map_reader PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fuzz_map_reader PRIVATE t7core t7warnings)
target_compile_options(fuzz_map_reader PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_map_reader PRIVATE -fsanitize=fuzzer)

# Writes the seeds in seeds/fuzz_map_reader: map_fuzz_seeds DIR. Not named fuzz_* so that it is
# not taken for a fuzz target.
add_executable(map_fuzz_seeds MapFuzzSeeds.cpp MapFuzzInput.cpp)
target_include_directories(map_fuzz_seeds PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(map_fuzz_seeds PRIVATE t7core t7warnings)
