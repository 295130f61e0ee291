// SPDX-License-Identifier: GPL-3.0-or-later
// The fast map renderer against the plain algorithm (every batch uploads its tile and rescans
// the region) on a frame of the whole sample city at 1024 x 768 under the software renderer,
// and a pick in that view. Each run first checks that both draw identical pixels.

#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/ReferenceMapRenderer.h"
#include "render/FrameImage.h"
#include "render/MapCamera.h"
#include "render/MapPicker.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace t7 {
namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

struct Scene {
    OffscreenGLContext context;
    CityMap map;
    CZantStyle style;
    MapRenderer fast;
    ReferenceMapRenderer reference;
    MapPicker picker;
    bool ready = false;
};

// The whole map in the region: 256 cubes each way, the region centred on the map's middle, seen
// at the start-up distance (as the view after Draw More Cubes up to 256) or from farther out.
ViewState WholeMapView(float distance, float tilt) {
    ViewState view;
    view.columnsDrawn = view.rowsDrawn = 256;
    view.cameraX = 128;
    view.cameraY = 128 + 256;
    view.cameraZ = distance;
    view.rotationX = tilt;
    return view;
}

Scene& TheScene() {
    static std::unique_ptr<Scene> scene = [] {
        auto s = std::make_unique<Scene>();
        std::string reason;
        if (!s->context.Create(Width, Height, 16, &reason)) {
            std::fprintf(stderr, "no offscreen context: %s\n", reason.c_str());
            return s;
        }
        MapCamera::PrepareContext();
        MapCamera::SetViewProjection(s->context, Width, Height);
        CollectingMessages messages;
        s->style.LoadBytes(SampleStyle::Build().Build(), messages);
        s->map = SampleCity::Build();
        s->ready = true;
        return s;
    }();
    return *scene;
}

bool SamePixels(Scene& s, const ViewState& view, benchmark::State& state) {
    s.fast.DrawFrame(s.context, s.map, s.style, view);
    const FrameImage fast = s.context.ReadFrame();
    s.reference.DrawFrame(s.context, s.map, s.style, view);
    const FrameImage plain = s.context.ReadFrame();
    if (!(fast == plain)) {
        state.SkipWithError("the fast frame differs from the plain algorithm's");
        return false;
    }
    return true;
}

void BM_Frame(benchmark::State& state, bool fast, float distance, float tilt) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("no offscreen context");
        return;
    }
    const ViewState view = WholeMapView(distance, tilt);
    if (!SamePixels(s, view, state))
        return;
    for (auto _ : state) {
        if (fast)
            s.fast.DrawFrame(s.context, s.map, s.style, view);
        else
            s.reference.DrawFrame(s.context, s.map, s.style, view);
        // SwapBuffers ends with glFinish, so the time includes all rasterization.
    }
}

void BM_Pick(benchmark::State& state, float distance, float tilt) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("no offscreen context");
        return;
    }
    const ViewState view = WholeMapView(distance, tilt);
    MapPicker::CubeHit hit;
    for (auto _ : state) {
        const bool found = s.picker.PickCube(s.context, s.map, view, Width / 2, Height / 2, hit);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK_CAPTURE(BM_Frame, fast_startup_distance, true, -5.0f, 0.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, plain_startup_distance, false, -5.0f, 0.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pick, startup_distance, -5.0f, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, fast_whole_city_in_view, true, -180.0f, 350.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, plain_whole_city_in_view, false, -180.0f, 350.0f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pick, whole_city_in_view, -180.0f, 350.0f)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
