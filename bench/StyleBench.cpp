// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a style from its file against reading the file's bytes, for the bundled demonstration
// style and for one of a full game style's size (the demonstration's tiles repeated up to 200 side
// and 200 lid tiles and a sprite page of a megabyte more). Load and read alternate in every
// iteration so that both see the same cache and machine state; each benchmark reports its ratio
// as a counter. Reading only the car model numbers, as t7map convert does, is timed the same way.

#include "bench/BenchRun.h"
#include "core/format/RegularFile.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleStyle.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

enum class Size { Sample, Full };

// Page faults of this process so far that needed no disk.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

std::filesystem::path StylePath(Size size) {
    static const std::string stem = (std::filesystem::temp_directory_path() /
                                     ("t7bench_style_" + std::to_string(std::random_device()())))
                                        .string();
    return stem + (size == Size::Sample ? "_sample.gry" : "_full.gry");
}

StyleBuilder FullSizeStyle() {
    StyleBuilder builder = SampleStyle::Build();
    for (auto* tiles : {&builder.sideTiles, &builder.lidTiles}) {
        const size_t drawn = tiles->size();
        for (size_t i = drawn; i < 200; ++i)
            tiles->push_back((*tiles)[i % drawn]);
    }
    // The last class: no car or object counts its sprites from beyond it.
    StyleBuilder::Sprite sprite;
    sprite.width = sprite.height = 64;
    for (int i = 0; i < 64 * 64; ++i)
        sprite.pixels.push_back(uint8_t(i % 7 == 0 ? 0 : 1 + i % 200));
    builder.spriteClasses[StyleBuilder::ClassCount - 1].assign(256, sprite);
    return builder;
}

// The style file of size, written once; empty when it cannot be written.
std::string StyleFile(Size size) {
    static std::string paths[2];
    std::string& path = paths[int(size)];
    if (path.empty()) {
        const StyleBuilder builder = size == Size::Sample ? SampleStyle::Build() : FullSizeStyle();
        std::string reason;
        if (!builder.WriteFile(StylePath(size).string(), &reason))
            std::fprintf(stderr, "cannot write the benchmark style: %s\n", reason.c_str());
        else
            path = StylePath(size).string();
    }
    return path;
}

// Times load against reading the style file's bytes and reports both and their ratio; load
// returns false when it fails.
void CompareWithFileRead(benchmark::State& state, Size size,
                         const std::function<bool(const std::string&)>& load) {
    const std::string path = StyleFile(size);
    if (path.empty()) {
        state.SkipWithError("cannot write the benchmark style");
        return;
    }
    double readSeconds = 0, loadSeconds = 0;
    long readFaults = 0, loadFaults = 0;
    size_t fileBytes = 0;
    for (auto _ : state) {
        long faults = MinorFaults();
        Clock::time_point start = Clock::now();
        std::vector<uint8_t> bytes;
        // The whole file, read as the style loader reads it.
        if (!RegularFile::ReadAll(path, std::numeric_limits<size_t>::max(), bytes, nullptr)) {
            state.SkipWithError("cannot read the benchmark style");
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
        readSeconds += BenchRun::SecondsSince(start);
        readFaults += MinorFaults() - faults;
        fileBytes = bytes.size();

        faults = MinorFaults();
        start = Clock::now();
        const bool loaded = load(path);
        const double seconds = BenchRun::SecondsSince(start);
        loadFaults += MinorFaults() - faults;
        loadSeconds += seconds;
        state.SetIterationTime(seconds);
        if (!loaded) {
            state.SkipWithError("cannot load the benchmark style");
            return;
        }
        benchmark::ClobberMemory();
    }
    const double n = double(state.iterations());
    state.counters["file_bytes"] = double(fileBytes);
    state.counters["read_file_ms"] = 1e3 * readSeconds / n;
    state.counters["load_ms"] = 1e3 * loadSeconds / n;
    state.counters["ratio"] = loadSeconds / readSeconds;
    // Memory the allocator handed back to the system and took again is touched anew: these
    // page faults, which a first load in a new process always pays, can dominate both figures.
    state.counters["read_faults"] = double(readFaults) / n;
    state.counters["load_faults"] = double(loadFaults) / n;
}

// A whole load into a new style object, as opening a map does.
void BM_StyleLoadVsFileRead(benchmark::State& state, Size size) {
    CompareWithFileRead(state, size, [](const std::string& path) {
        CZantStyle style;
        CollectingMessages messages;
        const bool loaded = style.Load(path, messages);
        benchmark::DoNotOptimize(style.lidTiles.data());
        return loaded;
    });
}
BENCHMARK_CAPTURE(BM_StyleLoadVsFileRead, sample, Size::Sample)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StyleLoadVsFileRead, full_size, Size::Full)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What t7map convert reads of a style: the model numbers of its car records.
void BM_CarModelsVsFileRead(benchmark::State& state, Size size) {
    CompareWithFileRead(state, size, [](const std::string& path) {
        std::vector<uint8_t> models;
        CollectingMessages messages;
        const bool loaded = CZantStyle::LoadCarModelNumbers(path, models, messages);
        benchmark::DoNotOptimize(models.data());
        return loaded && !models.empty();
    });
}
BENCHMARK_CAPTURE(BM_CarModelsVsFileRead, full_size, Size::Full)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    if (const int status = t7::BenchRun::RunSpecified(argc, argv))
        return status;
    std::error_code ignored;
    for (t7::Size size : {t7::Size::Sample, t7::Size::Full})
        std::filesystem::remove(t7::StylePath(size), ignored);
    return 0;
}
