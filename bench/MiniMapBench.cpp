// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilding the mini-map's picture of the sample city against copying the map's grid, the two
// alternated in each iteration; the ratio is reported as a counter. The picture is first checked
// to show the city.

#include "bench/BenchRun.h"
#include "core/edit/MiniMapImage.h"
#include "core/map/CityMap.h"
#include "core/style/CDibImage24.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

void BM_MiniMapRebuildVsGridCopy(benchmark::State& state) {
    const CityMap map = SampleCity::Build();
    CZantStyle style;
    CollectingMessages messages;
    style.LoadBytes(SampleStyle::Build().Build(), messages);
    CDibImage24 image(256, 256);
    auto copy = std::make_unique<MapGrid>();
    // The picture shows the city: the sample city fills the whole map.
    BuildMiniMap(map, style, image);
    int drawn = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            drawn += image.GetPixelValue(x, y) != 0;
    state.counters["drawn_pixels"] = drawn;
    if (drawn < 256 * 256 * 9 / 10) {
        state.SkipWithError("the picture does not show the city");
        return;
    }

    double rebuildSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        *copy = map.grid;
        benchmark::DoNotOptimize(copy->Data());
        benchmark::ClobberMemory();
        copySeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        BuildMiniMap(map, style, image);
        benchmark::DoNotOptimize(image.Bits());
        benchmark::ClobberMemory();
        const double seconds = BenchRun::SecondsSince(start);
        rebuildSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["rebuild_us"] = 1e6 * rebuildSeconds / n;
    state.counters["grid_copy_us"] = 1e6 * copySeconds / n;
    state.counters["ratio"] = rebuildSeconds / copySeconds;
}
BENCHMARK(BM_MiniMapRebuildVsGridCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
