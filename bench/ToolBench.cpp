// SPDX-License-Identifier: GPL-3.0-or-later
// Replace All over the whole sample city (its most used tile by its least used one, on lids and
// sides), made through the document as the Find and Replace window makes it and followed by the
// frame that shows it, against three copies of the grid and a frame of the map as it was: both
// timed in every iteration, so that they see the same machine state, and reported with their
// ratio as counters, with the undo step's memory.

#include "bench/BenchContext.h"
#include "bench/BenchRun.h"
#include "core/document/MapDocument.h"
#include "core/edit/TileReplace.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/QuietDocumentUi.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace t7 {
namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

using Clock = std::chrono::steady_clock;

struct Scene {
    OffscreenGLContext context;
    CityMap map;
    CZantStyle style;
    MapRenderer renderer;
    QuietDocumentUi ui;
    std::unique_ptr<MapDocument> document;
    // The tile used on the most faces, and the one used on the fewest.
    uint8_t common = 0, rare = 0;
    bool ready = false;
};

Scene& TheScene() {
    static std::unique_ptr<Scene> scene = [] {
        auto s = std::make_unique<Scene>();
        if (!BenchContext::Make(s->context, Width, Height))
            return s;
        CollectingMessages messages;
        s->style.LoadBytes(SampleStyle::Build().Build(), messages);
        s->map = SampleCity::Build();
        s->document = std::make_unique<MapDocument>(s->map, s->style, s->ui);

        std::array<size_t, 256> uses{};
        const Block* blocks = s->map.grid.Data();
        for (size_t i = 0; i < MapGrid::CubeCount; ++i)
            for (uint8_t tile :
                 {blocks[i].lid, blocks[i].left, blocks[i].right, blocks[i].top, blocks[i].bottom})
                ++uses[tile];
        uses[0] = 0;
        s->common = uint8_t(std::max_element(uses.begin(), uses.end()) - uses.begin());
        const int tiles = std::min(s->style.lidTileCount, s->style.sideTileCount);
        for (int tile = 1; tile <= tiles; ++tile)
            if (s->rare == 0 || uses[size_t(tile)] < uses[s->rare])
                s->rare = uint8_t(tile);
        s->ready = s->common != 0 && s->rare != 0 && s->common != s->rare;
        return s;
    }();
    return *scene;
}

void BM_ReplaceAllVsThreeCopiesAndAFrame(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("no scene");
        return;
    }
    ViewState view;
    view.columnsDrawn = view.rowsDrawn = int32_t(state.range(0));
    s.renderer.DrawFrame(s.context, s.map, s.style, view);

    double copySeconds = 0, frameSeconds = 0, replaceSeconds = 0, shownSeconds = 0;
    size_t faces = 0, stepBytes = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (int i = 0; i < 3; ++i) {
            auto copy = std::make_unique<MapGrid>(s.map.grid);
            benchmark::DoNotOptimize(copy->Data());
            benchmark::ClobberMemory();
        }
        copySeconds += BenchRun::SecondsSince(start);
        start = Clock::now();
        s.renderer.DrawFrame(s.context, s.map, s.style, view); // ends with glFinish
        frameSeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        TileReplace::Result result =
            TileReplace::Run(s.map.grid, s.common, s.rare, TileFaces::Both, CubeBox::WholeGrid());
        faces = result.faces;
        if (!s.document->Apply(std::move(result.edit), "Replace Tiles"))
            state.SkipWithError("the edit did not fit");
        replaceSeconds += BenchRun::SecondsSince(start);
        s.renderer.DrawFrame(s.context, s.map, s.style, view);
        const double seconds = BenchRun::SecondsSince(start);
        shownSeconds += seconds;
        state.SetIterationTime(seconds);

        // Back to the city as it was for the next iteration, untimed.
        stepBytes = s.document->LastEdit().ByteCost();
        if (!s.document->Undo())
            state.SkipWithError("the undo did not fit");
        s.renderer.DrawFrame(s.context, s.map, s.style, view);
    }
    const double n = double(state.iterations());
    state.counters["faces"] = double(faces);
    state.counters["copies_ms"] = 1e3 * copySeconds / n;
    state.counters["frame_ms"] = 1e3 * frameSeconds / n;
    state.counters["replace_ms"] = 1e3 * replaceSeconds / n;
    state.counters["shown_ms"] = 1e3 * shownSeconds / n;
    // Replace All up to its frame shown, against three copies and a frame of the map as it was.
    state.counters["ratio"] = shownSeconds / (copySeconds + frameSeconds);
    // The replace and the document's Apply alone, against the three copies.
    state.counters["replace_ratio"] = replaceSeconds / copySeconds;
    state.counters["undo_step_bytes"] = double(stepBytes);
}
// The start-up view's ten cubes, and 64 after Draw More Cubes.
BENCHMARK(BM_ReplaceAllVsThreeCopiesAndAFrame)
    ->Arg(10)
    ->Arg(64)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
