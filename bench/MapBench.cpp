// SPDX-License-Identifier: GPL-3.0-or-later
// Compressed save against the linear first-match writer, and map reading against reading the
// file's bytes plus one copy of the grid. Each benchmark reports its ratio as a counter; the
// program exits with status 1 when the two compressed writers disagree.

#include "bench/BenchRun.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/ReferenceCompressedWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace t7 {
namespace {

// Carries a mismatch from the save benchmark to main, which returns 0 after the run unless this is
// set.
bool g_failed = false;

using Clock = std::chrono::steady_clock;

// Built on the first call and shared. Both benchmarks reach it before their timed loops, so no
// measured interval includes building the map.
const CityMap& Complex() {
    static const CityMap map = ComplexMap();
    return map;
}

// Both writers must be given this same list, or their bytes could not be compared.
const std::vector<uint8_t> CarModels = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// Builds a new layout on every call, so a timed call covers laying out the grid as well as
// producing the bytes; nothing carries over from one iteration to the next.
std::vector<uint8_t> HashedSave(const CityMap& map) {
    CompressedLayout layout;
    NullProgress progress;
    layout.Build(map.grid, progress);
    std::vector<uint8_t> bytes;
    MapFileWriter::CompressedBytes(map, layout, CarModels, bytes);
    return bytes;
}

// The hashed save, timed per iteration; the linear one once, as its baseline.
void BM_CompressedSaveVsLinear(benchmark::State& state) {
    const CityMap& map = Complex();
    // The linear writer takes seconds: run it once however often this function is called.
    static double linearSeconds = 0;
    static const std::vector<uint8_t> expected = [&] {
        const Clock::time_point start = Clock::now();
        std::vector<uint8_t> bytes = ReferenceCompressedWriter::Write(map, CarModels);
        linearSeconds = BenchRun::SecondsSince(start);
        return bytes;
    }();

    std::vector<uint8_t> bytes;
    double hashedSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bytes = HashedSave(map);
        const double seconds = BenchRun::SecondsSince(start);
        hashedSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    if (bytes != expected) {
        g_failed = true;
        state.SkipWithError("the hashed writer's bytes differ from the linear writer's");
        return;
    }
    CompressedLayout layout;
    NullProgress progress;
    layout.Build(map.grid, progress);
    const double hashedMean = hashedSeconds / double(state.iterations());
    state.counters["distinct_blocks"] = double(layout.Blocks().size());
    state.counters["distinct_columns"] = double(layout.ColumnRecordCount());
    state.counters["linear_ms"] = 1000 * linearSeconds;
    state.counters["hashed_ms"] = 1000 * hashedMean;
    state.counters["speedup"] = linearSeconds / hashedMean;
}
BENCHMARK(BM_CompressedSaveVsLinear)->UseManualTime()->Unit(benchmark::kMillisecond);

std::filesystem::path ComplexMapPath() {
    // The random number is drawn once per process, so the benchmark that writes the file and main,
    // which deletes it, get the same name.
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("t7bench_map_complex_" + std::to_string(std::random_device()()) + ".cmp");
    return path;
}

std::string ComplexMapFile() {
    // Writes the file on the first call only. The stream is closed when the lambda returns, so the
    // bytes are in the file before a caller gets the path.
    static const std::string path = [] {
        const std::filesystem::path file = ComplexMapPath();
        const std::vector<uint8_t> bytes = HashedSave(Complex());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file.string();
    }();
    return path;
}

// Reading the map against reading its bytes and copying the 3 MB grid once, alternated in each
// iteration so that both see the same cache and machine state.
void BM_ReadMapFileVsBytes(benchmark::State& state) {
    const std::string path = ComplexMapFile();
    CityMap map;
    MapGrid copy;
    double readSeconds = 0, bytesSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        std::vector<uint8_t> bytes;
        if (!MapReader::LoadFile(path, bytes)) {
            state.SkipWithError("cannot read the benchmark file");
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
        bytesSeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        copy = Complex().grid;
        benchmark::DoNotOptimize(copy.Data());
        benchmark::ClobberMemory();
        copySeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        const bool read = map.ReadMapFile(path);
        const double seconds = BenchRun::SecondsSince(start);
        readSeconds += seconds;
        state.SetIterationTime(seconds);
        if (!read) {
            state.SkipWithError("cannot read the benchmark map");
            return;
        }
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["read_map_us"] = 1e6 * readSeconds / n;
    state.counters["read_bytes_us"] = 1e6 * bytesSeconds / n;
    state.counters["grid_copy_us"] = 1e6 * copySeconds / n;
    state.counters["ratio"] = readSeconds / (bytesSeconds + copySeconds);
}
BENCHMARK(BM_ReadMapFileVsBytes)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    if (const int status = t7::BenchRun::RunSpecified(argc, argv))
        return status;
    std::error_code ignored;
    std::filesystem::remove(t7::ComplexMapPath(), ignored);
    if (t7::g_failed) {
        std::fprintf(stderr, "FAILED: the compressed writers disagree\n");
        return 1;
    }
    return 0;
}
