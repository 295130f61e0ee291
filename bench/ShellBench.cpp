// SPDX-License-Identifier: GPL-3.0-or-later
// The editor itself, started on the sample city under an X display: Cube Edit Apply through the
// real window up to the view's next frame on screen, and the compressed save behind Ctrl+S with
// its progress window, each against its baseline measured in the same iteration (each view is
// checked first for drawing what the benchmark's name says: the "faces" counter):
// - a one-cube Apply against one frame of the same view, plus 20 ms;
// - a whole-map Apply against three copies of the grid plus one frame;
// - the editor's save against the writer call of `t7map convert` (no progress window);
// - each step of a 50-face paint drag in Paint Mode, mouse move to frame shown, against one
//   frame of the same view, plus 20 ms.
// Run it by hand under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/t7bench_shell

#include "bench/BenchCities.h"
#include "bench/BenchRun.h"
#include "core/edit/CameraLens.h"
#include "core/edit/Selection.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapGLWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

// The editor the benchmarks drive; made once in main.
struct Editor {
    CT7WinApp* app = nullptr;
    std::string mapPath;
    std::vector<uint8_t> carModels;

    CT7WinView& View() const { return *app->MainFrame()->View(); }
    CCubeEditDlg& CubeEdit() const { return *app->MainFrame()->Tools().CubeEdit(); }
    CT7WinDoc& Doc() const { return *app->Document(); }
};
Editor g_editor;

// Runs the event loop until the view has shown its next frame; false after five seconds
// without one.
bool WaitForFrame(CT7WinView& view) {
    QEventLoop loop;
    bool shown = false;
    const auto swapped =
        QObject::connect(view.Viewport().Window(), &MapGLWindow::frameSwapped, &loop, [&] {
            shown = true;
            loop.quit();
        });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(swapped);
    return shown;
}

// One frame of the view as it stands: the repaint request to the frame on screen.
double FrameSeconds(benchmark::State& state, CT7WinView& view) {
    const Clock::time_point start = Clock::now();
    view.Viewport().ScheduleFrame();
    if (!WaitForFrame(view))
        state.SkipWithError("the view showed no frame");
    return BenchRun::SecondsSince(start);
}

ViewState StartupView() {
    return ViewState();
}

ViewState WholeCityInView() {
    return BenchCities::WholeCityView();
}

// Selects box, then times Apply through the Cube Edit window, the flat mark set and cleared in
// turn so that every Apply changes every selected cube, up to the view's next frame on screen.
// baseline(frameSeconds) gives the time it is measured against.
// state.range(0) picks the view: 0 the start-up view, 1 the whole city in view.
template <typename Baseline>
void ApplyAgainst(benchmark::State& state, const Selection& box, const Baseline& baseline) {
    CT7WinView& view = g_editor.View();
    CCubeEditDlg& dialog = g_editor.CubeEdit();
    view.state = state.range(0) == 0 ? StartupView() : WholeCityInView();
    g_editor.Doc().selection.Set(box);
    WaitForFrame(view);
    // The frame shows what the benchmark's name says: the start view some of the city, the
    // whole city a lid for each of the sample city's columns at least.
    const size_t faces = view.Viewport().LastFrame().faces;
    state.counters["faces"] = double(faces);
    const bool whole = state.range(0) != 0;
    if (faces == 0 || (whole ? faces < 256 * 256 : faces > 10 * 10 * 6 * 5)) {
        state.SkipWithError(("the view draws " + std::to_string(faces) + " faces").c_str());
        return;
    }
    auto* flat = dialog.findChild<QCheckBox*>(QStringLiteral("flat"));
    auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("apply"));
    if (!flat || !apply) {
        state.SkipWithError("the Cube Edit window has no flat box or Apply button");
        return;
    }
    double baseSeconds = 0, frameSeconds = 0, applySeconds = 0;
    bool on = flat->checkState() != Qt::Checked;
    for (auto _ : state) {
        const double frame = FrameSeconds(state, view);
        frameSeconds += frame;
        baseSeconds += baseline(frame);

        flat->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        on = !on;
        const Clock::time_point start = Clock::now();
        apply->click();
        if (!WaitForFrame(view))
            state.SkipWithError("the view showed no frame after Apply");
        const double seconds = BenchRun::SecondsSince(start);
        applySeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["frame_ms"] = 1e3 * frameSeconds / n;
    state.counters["baseline_ms"] = 1e3 * baseSeconds / n;
    state.counters["apply_ms"] = 1e3 * applySeconds / n;
    state.counters["ratio"] = applySeconds / baseSeconds;
}

void BM_ApplyOneCubeVsFramePlus20ms(benchmark::State& state) {
    ApplyAgainst(state, Selection{120, 120, 4, 120, 120, 4},
                 [](double frame) { return frame + 0.020; });
}
BENCHMARK(BM_ApplyOneCubeVsFramePlus20ms)
    ->ArgName("whole_city")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_ApplyWholeMapVs3GridCopiesPlusFrame(benchmark::State& state) {
    const MapGrid& grid = g_editor.Doc().map.grid;
    ApplyAgainst(state,
                 Selection{0, 0, 0, MapGrid::Width - 1, MapGrid::Height - 1, MapGrid::Layers - 1},
                 [&](double frame) {
                     const Clock::time_point start = Clock::now();
                     for (int i = 0; i < 3; ++i) {
                         auto copy = std::make_unique<MapGrid>(grid);
                         benchmark::DoNotOptimize(copy->Data());
                         benchmark::ClobberMemory();
                     }
                     return BenchRun::SecondsSince(start) + frame;
                 });
}
BENCHMARK(BM_ApplyWholeMapVs3GridCopiesPlusFrame)
    ->ArgName("whole_city")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A drag in Paint Mode over fifty points a cube of the ground apart, ten a row in five rows back
// and forth across the middle of the view; each move that paints a face is timed up to the view's
// frame on screen, and the slowest against one frame of the same view plus 20 ms. The lid tile
// changes from one drag to the next, so that every drag paints its faces anew.
void BM_PaintDragStepVsFramePlus20ms(benchmark::State& state) {
    CT7WinView& view = g_editor.View();
    CT7WinDoc& doc = g_editor.Doc();
    view.state = state.range(0) == 0 ? StartupView() : WholeCityInView();
    g_editor.app->Commands()->Trigger(CommandId::PaintEditMode);
    WaitForFrame(view);
    // A cube apart at the ground's lids, whatever the distance.
    const int pitch = std::max(
        2, int(1.0 / CameraLens::UnitsPerPixel(view.state, view.height(), MapGrid::Layers - 1)));
    const QPoint corner = QPoint(view.width(), view.height()) / 2 - QPoint(5 * pitch, 2 * pitch);
    std::vector<QPoint> points;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 10; ++i)
            points.push_back(corner + QPoint((row % 2 ? 9 - i : i) * pitch, row * pitch));

    double frameSeconds = 0, stepSeconds = 0, worstSeconds = 0;
    size_t steps = 0, faces = 0;
    int tile = 1;
    for (auto _ : state) {
        frameSeconds += FrameSeconds(state, view);
        doc.tiles.Choose(TilePalette::Kind::Lids, tile);
        tile = tile == 1 ? 2 : 1;
        QTest::mousePress(&view, Qt::LeftButton, {}, points[0]);
        WaitForFrame(view);
        double worst = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            const uint64_t before = doc.Document().Generation();
            const Clock::time_point start = Clock::now();
            QTest::mouseMove(&view, points[i]);
            if (doc.Document().Generation() == before)
                continue; // nothing painted, nothing to show
            if (!WaitForFrame(view))
                state.SkipWithError("the view showed no frame after a paint step");
            const double seconds = BenchRun::SecondsSince(start);
            stepSeconds += seconds;
            worst = std::max(worst, seconds);
            ++steps;
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, points.back());
        faces = size_t(doc.Document().LastEdit().ChangeCount());
        worstSeconds = std::max(worstSeconds, worst);
        state.SetIterationTime(worst);
        QCoreApplication::processEvents();
    }
    g_editor.app->Commands()->Trigger(CommandId::MapEditMode);
    const double n = double(state.iterations());
    state.counters["faces"] = double(faces);
    state.counters["frame_ms"] = 1e3 * frameSeconds / n;
    state.counters["step_mean_ms"] = steps ? 1e3 * stepSeconds / double(steps) : 0.0;
    state.counters["step_worst_ms"] = 1e3 * worstSeconds;
    state.counters["baseline_ms"] = 1e3 * (frameSeconds / n + 0.020);
    state.counters["ratio"] = worstSeconds / (frameSeconds / n + 0.020);
}
BENCHMARK(BM_PaintDragStepVsFramePlus20ms)
    ->ArgName("whole_city")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Ctrl+S on the open compressed map against the writer call `t7map convert` makes.
void BM_EditorSaveVsConvertWrite(benchmark::State& state) {
    CT7WinDoc& doc = g_editor.Doc();
    CommandTable& commands = *g_editor.app->Commands();
    const std::string writerPath = g_editor.mapPath + ".convert.cmp";
    double writerSeconds = 0, saveSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        NullProgress none;
        std::string reason;
        if (doc.map.WriteCompressed(writerPath, g_editor.carModels, none, &reason) !=
            CityMap::SaveOutcome::Saved)
            state.SkipWithError(("the writer failed: " + reason).c_str());
        writerSeconds += BenchRun::SecondsSince(start);

        doc.Document().SetModified(true);
        start = Clock::now();
        if (!commands.Trigger(CommandId::FileSave) || doc.Document().IsModified())
            state.SkipWithError("the editor's save failed");
        const double seconds = BenchRun::SecondsSince(start);
        saveSeconds += seconds;
        state.SetIterationTime(seconds);
        // Whatever the save left to draw is drawn before the next round.
        QCoreApplication::processEvents();
    }
    const double n = double(state.iterations());
    state.counters["convert_write_ms"] = 1e3 * writerSeconds / n;
    state.counters["save_ms"] = 1e3 * saveSeconds / n;
    state.counters["ratio"] = saveSeconds / writerSeconds;
}
BENCHMARK(BM_EditorSaveVsConvertWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Writes the sample city and its style into folder, as `t7map sample` does; false on failure.
bool WriteSample(const QString& folder, Editor& editor) {
    editor.mapPath = QDir(folder).filePath(QStringLiteral("city.cmp")).toStdString();
    const std::string stylePath = StylePathFor(editor.mapPath, SampleStyle::StyleNumber);
    if (!SampleStyle::Build().WriteFile(stylePath))
        return false;
    CZantStyle style;
    CollectingMessages messages;
    if (!style.Load(stylePath, messages))
        return false;
    editor.carModels = style.CarModelNumbers();
    NullProgress none;
    return SampleCity::Build().WriteCompressed(editor.mapPath, editor.carModels, none) ==
           CityMap::SaveOutcome::Saved;
}

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    // The settings and data folders of a temporary home, never the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());

    benchmark::Initialize(&argc, argv);
    t7::CT7WinApp app(argc, argv);
    {
        // No information text opens a modal window in the middle of a measurement.
        auto settings = t7::AppSettings::Open();
        for (const char* key : {"IDS_INFO_WELCOME", "IDS_INFO_SAVEAS", "IDS_INFO_MINIMAP",
                                "IDS_INFO_SELECTOR", "IDS_INFO_CUBEEDIT", "IDS_INFO_OBJEDIT"})
            settings->setValue(QStringLiteral("NoShowInfo/") + QString::fromLatin1(key),
                               QStringLiteral("Y"));
    }
    if (!t7::WriteSample(home.path(), t7::g_editor)) {
        std::fprintf(stderr, "t7bench_shell: cannot write the sample city\n");
        return 1;
    }
    if (!app.InitInstance({QStringLiteral("t7win"), QStringLiteral("--no-splash"),
                           QString::fromStdString(t7::g_editor.mapPath)})) {
        std::fprintf(stderr, "t7bench_shell: the editor did not start (is there a display?)\n");
        return 1;
    }
    t7::g_editor.app = &app;
    t7::CMainFrame& frame = *app.MainFrame();
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    // The tool windows open, as while editing.
    for (QWidget* window : frame.Tools().Windows()) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return 1;
    }
    t7::WaitForFrame(t7::g_editor.View());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    t7::g_editor.Doc().Document().SetModified(false);
    return app.ExitInstance(0);
}
