// SPDX-License-Identifier: GPL-3.0-or-later
// The fast map renderer on the sample city at 1024 x 768 under the software renderer, each
// figure against a baseline timed in the same iterations: the plain algorithm (every batch
// uploads its tile and rescans the region), the floor (the same number of vertices drawn from one
// client array with one texture), the start view's ten cubes, and a warm frame against the first
// frame of a new context. Frames are checked against the plain algorithm's pixels first, and
// each view once for drawing what its name says (the "faces" counter: the faces it sends).

#include "bench/BenchCities.h"
#include "bench/BenchContext.h"
#include "bench/BenchRun.h"
#include "core/edit/FaceTile.h"
#include "core/edit/MapRegion.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/ReferenceMapRenderer.h"
#include "render/CCubeGeometry.h"
#include "render/FrameImage.h"
#include "render/MapCamera.h"
#include "render/MapPicker.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "render/UploadTexture.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

using Clock = std::chrono::steady_clock;

struct Scene {
    OffscreenGLContext context;
    CityMap map;
    CZantStyle style;
    MapRenderer fast;
    ReferenceMapRenderer reference;
    MapPicker picker;
    bool ready = false;
};

// The whole map in the region, seen from far enough out that all of it is in sight or at the
// start-up distance (as the view after Draw More Cubes up to 256).
const ViewState WholeCityInView = BenchCities::WholeCityView();
const ViewState StartupDistance = [] {
    ViewState view = WholeCityInView;
    view.cameraZ = ViewState().cameraZ;
    return view;
}();

Scene& TheScene() {
    static std::unique_ptr<Scene> scene = [] {
        auto s = std::make_unique<Scene>();
        if (!BenchContext::Make(s->context, Width, Height))
            return s;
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

// The map's columns that hold a lid on some layer: the least number of faces a view of the
// whole city draws.
size_t ColumnsWithLids(const CityMap& map) {
    size_t columns = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            for (int z = 0; z < 6; ++z)
                if (map.grid.At(x, y, z).lid != 0) {
                    ++columns;
                    break;
                }
    return columns;
}

// Draws view once and checks that it sends between minFaces and maxFaces faces, so that a view
// that drifts off what a benchmark's name says fails instead of timing nothing.
bool DrawsFaces(Scene& s, MapRenderer& renderer, const ViewState& view, size_t minFaces,
                size_t maxFaces, benchmark::State& state) {
    renderer.DrawFrame(s.context, s.map, s.style, view);
    const size_t faces = renderer.LastFrame().faces;
    state.counters["faces"] = double(faces);
    if (faces < minFaces || faces > maxFaces) {
        state.SkipWithError(("the frame draws " + std::to_string(faces) + " faces, not " +
                             std::to_string(minFaces) + " to " + std::to_string(maxFaces))
                                .c_str());
        return false;
    }
    return true;
}

// What a benchmark's view shows: the whole city (at least a face for each column that holds a
// lid), part of it (at most a quarter of that), or the ten cubes of the start view (at most all
// their faces).
enum class Shows { WholeCity, PartOfCity, TenCubes };

bool DrawsWhatItSays(Scene& s, MapRenderer& renderer, const ViewState& view, Shows shows,
                     benchmark::State& state) {
    const size_t wholeCity = ColumnsWithLids(s.map);
    switch (shows) {
    case Shows::WholeCity:
        return DrawsFaces(s, renderer, view, wholeCity, SIZE_MAX, state);
    case Shows::PartOfCity:
        return DrawsFaces(s, renderer, view, 1, wholeCity / 4, state);
    case Shows::TenCubes:
        break;
    }
    return DrawsFaces(s, renderer, view, 1, 10 * 10 * 6 * 5, state);
}

Scene* ReadyScene(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.ready) {
        state.SkipWithError("no offscreen context");
        return nullptr;
    }
    return &s;
}

// Times measured against baseline, alternating in every iteration so that both see the same
// machine state, and reports both in milliseconds and their ratio. Each is drawn twice in a row
// and the second time counts, as a view drawing frame after frame would see it: one frame of the
// other would otherwise have pushed its arrays out of the caches.
void Compare(benchmark::State& state, const char* baselineName,
             const std::function<void()>& baseline, const std::function<void()>& measured) {
    double baselineSeconds = 0, measuredSeconds = 0;
    for (auto _ : state) {
        baseline();
        Clock::time_point start = Clock::now();
        baseline();
        baselineSeconds += BenchRun::SecondsSince(start);
        measured();
        start = Clock::now();
        measured();
        const double seconds = BenchRun::SecondsSince(start);
        measuredSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["frame_ms"] = 1e3 * measuredSeconds / n;
    state.counters[baselineName] = 1e3 * baselineSeconds / n;
    state.counters["ratio"] = measuredSeconds / baselineSeconds;
}

void BM_Frame(benchmark::State& state, bool fast, const ViewState& view, Shows shows) {
    Scene* s = ReadyScene(state);
    if (!s || !SamePixels(*s, view, state) || !DrawsWhatItSays(*s, s->fast, view, shows, state))
        return;
    for (auto _ : state) {
        if (fast)
            s->fast.DrawFrame(s->context, s->map, s->style, view);
        else
            s->reference.DrawFrame(s->context, s->map, s->style, view);
        // SwapBuffers ends with glFinish, so the time includes all rasterization.
    }
}

void BM_Pick(benchmark::State& state, const ViewState& view) {
    Scene* s = ReadyScene(state);
    if (!s)
        return;
    if (!s->picker.PickCube(s->context, s->map, view, Width / 2, Height / 2)) {
        state.SkipWithError("nothing under the middle of the view");
        return;
    }
    for (auto _ : state) {
        const std::optional<CubeHit> hit =
            s->picker.PickCube(s->context, s->map, view, Width / 2, Height / 2);
        benchmark::DoNotOptimize(hit);
    }
}

// Every quad the plain algorithm sends for view: the faces of each shown layer and the sprites
// of the objects in the region.
std::vector<FaceVertex> PlainQuads(const CityMap& map, const CZantStyle& style,
                                   const ViewState& view) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    const MapRegion region = MapRegion::FromView(view);
    std::vector<FaceVertex> vertices;
    auto add = [&](const FaceQuad& quad) {
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    };
    for (int z = 5; z >= 0; --z) {
        if (view.layerHidden[size_t(z)] != 0)
            continue;
        const float Z = -float(z);
        region.ForEachCube(map.grid, z, [&](const Block& b, int, int, float X, float Y) {
            for (const CubeFace face : AllCubeFaces) {
                const int tile = FaceTile::Tile(b, face);
                const bool image = FaceTile::UsesLidTiles(face)
                                       ? MapRenderer::LidImage(style, tile)
                                       : MapRenderer::SideImage(style, tile);
                if (FaceTile::Shows(b, face) && image)
                    add(geometry.BlockFaceQuad(b, face, X, Y, Z));
            }
        });
    }
    for (const MapObject& object : map.objects) {
        const CDibImage32* image = MapRenderer::ObjectImage(style, object);
        if (image && region.HoldsObjectAt(object.x / 64, object.y / 64))
            add(geometry.SpriteQuad(
                region.ObjectX(object.x), region.ObjectY(object.y), MapRegion::ObjectZ(object.z),
                MapRegion::ObjectAngle(object.rotation), image->Width(), image->Height()));
    }
    return vertices;
}

// llvmpipe's own limit for a frame of view: as many vertices as the plain algorithm sends, drawn
// from one client array with one texture and the frame's culling and depth test.
class Floor {
public:
    Floor(Scene& s, const ViewState& view)
        : m_scene(s), m_vertices(PlainQuads(s.map, s.style, view)) {
        s.context.MakeCurrent();
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        UploadTexture(*MapRenderer::LidImage(s.style, SampleStyle::LidAsphalt));
        glBindTexture(GL_TEXTURE_2D, 0);
        m_view = view;
    }
    ~Floor() {
        m_scene.context.MakeCurrent();
        glDeleteTextures(1, &m_texture);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void Draw() {
        m_scene.context.MakeCurrent();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        MapCamera::ApplyCameraTransform(m_view);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(FaceVertex), &m_vertices[0].s);
        glVertexPointer(3, GL_FLOAT, sizeof(FaceVertex), &m_vertices[0].x);
        glDrawArrays(GL_QUADS, 0, GLsizei(m_vertices.size()));
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindTexture(GL_TEXTURE_2D, 0);
        m_scene.context.SwapBuffers();
    }
    size_t VertexCount() const { return m_vertices.size(); }

private:
    Scene& m_scene;
    std::vector<FaceVertex> m_vertices;
    GLuint m_texture = 0;
    ViewState m_view;
};

// The whole city in view against the floor of its vertex count.
void BM_WholeCityVsFloor(benchmark::State& state) {
    Scene* s = ReadyScene(state);
    if (!s || !SamePixels(*s, WholeCityInView, state) ||
        !DrawsWhatItSays(*s, s->fast, WholeCityInView, Shows::WholeCity, state))
        return;
    Floor floor(*s, WholeCityInView);
    Compare(
        state, "floor_ms", [&] { floor.Draw(); },
        [&] { s->fast.DrawFrame(s->context, s->map, s->style, WholeCityInView); });
    state.counters["floor_vertices"] = double(floor.VertexCount());
}
BENCHMARK(BM_WholeCityVsFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// 256 cubes each way at the start-up distance against the start view's ten cubes, each view
// drawn by a renderer of its own as a view that stays would be.
void BM_StartupDistanceVsTenCubes(benchmark::State& state) {
    Scene* s = ReadyScene(state);
    const ViewState tenCubes;
    MapRenderer tenCubesRenderer;
    if (!s || !SamePixels(*s, StartupDistance, state) || !SamePixels(*s, tenCubes, state) ||
        !DrawsWhatItSays(*s, tenCubesRenderer, tenCubes, Shows::TenCubes, state) ||
        !DrawsWhatItSays(*s, s->fast, StartupDistance, Shows::PartOfCity, state))
        return;
    Compare(
        state, "ten_cubes_ms",
        [&] { tenCubesRenderer.DrawFrame(s->context, s->map, s->style, tenCubes); },
        [&] { s->fast.DrawFrame(s->context, s->map, s->style, StartupDistance); });
    s->context.MakeCurrent();
    tenCubesRenderer.ReleaseTextures();
}
BENCHMARK(BM_StartupDistanceVsTenCubes)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first frame of the start view in a new context against the frame drawn right after it,
// with the context warmed up first (the warm-up timed on its own) or not.
void BM_FirstFrameVsWarm(benchmark::State& state, bool warmUp) {
    Scene* s = ReadyScene(state);
    if (!s)
        return;
    const ViewState view;
    if (!DrawsWhatItSays(*s, s->fast, view, Shows::TenCubes, state))
        return;
    double warmUpSeconds = 0, firstSeconds = 0, warmSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OffscreenGLContext context;
        MapRenderer renderer;
        if (!BenchContext::Make(context, Width, Height)) {
            state.SkipWithError("no offscreen context");
            return;
        }
        state.ResumeTiming();
        Clock::time_point start = Clock::now();
        if (warmUp)
            renderer.WarmUp(context, s->style);
        warmUpSeconds += BenchRun::SecondsSince(start);
        start = Clock::now();
        renderer.DrawFrame(context, s->map, s->style, view);
        const double first = BenchRun::SecondsSince(start);
        start = Clock::now();
        renderer.DrawFrame(context, s->map, s->style, view);
        const double warm = BenchRun::SecondsSince(start);
        firstSeconds += first;
        warmSeconds += warm;
        state.SetIterationTime(first);
        state.PauseTiming();
        renderer.ReleaseTextures();
        context.Release();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["warm_up_ms"] = 1e3 * warmUpSeconds / n;
    state.counters["first_ms"] = 1e3 * firstSeconds / n;
    state.counters["warm_ms"] = 1e3 * warmSeconds / n;
    state.counters["ratio"] = firstSeconds / warmSeconds;
}
BENCHMARK_CAPTURE(BM_FirstFrameVsWarm, warmed_up, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstFrameVsWarm, cold, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_CAPTURE(BM_Frame, fast_startup_distance, true, StartupDistance, Shows::PartOfCity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, plain_startup_distance, false, StartupDistance, Shows::PartOfCity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pick, startup_distance, StartupDistance)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, fast_whole_city_in_view, true, WholeCityInView, Shows::WholeCity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, plain_whole_city_in_view, false, WholeCityInView, Shows::WholeCity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pick, whole_city_in_view, WholeCityInView)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    // Mesa keeps compiled shaders on disk between runs; without that cache every run's first
    // frames pay the compilation a first start of the editor pays. Set the variable to false to
    // measure with the cache.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return t7::BenchRun::RunSpecified(argc, argv);
}
