// SPDX-License-Identifier: GPL-3.0-or-later
// The editor itself on the sample city and the full-size city, each figure against a baseline
// measured in the same run:
// - start-up: process start to the first frame shown, against the same of a bare Qt window
//   (t7bench_bare_window: a QOpenGLWindow in a main window that clears and swaps once), the two
//   run in turn; and against a warm frame of the same view;
// - File > Open of the same map: the call to the next frame shown, and the frame after the load,
//   against a warm frame;
// - an arrow key sent to the main window to the frame shown (split into the view's painting and
//   the swap of the view's window), against the same view's frame drawn offscreen;
// - memory: the editor's peak and current resident size with the city open, at start and with
//   the whole city in view (t7map render --camera 128,383 --cubes 256 --distance -450), against
//   t7map render of the same views, and what the editor holds once it has stayed on the whole
//   city for 0.8 s.
// Every run is a fresh editor process (a child of this program); min and median of the runs.
// The first run of each city checks what its frames draw: the start view and the whole city send
// the faces the same views send offscreen, and cover the view on screen as t7map render's frames
// of them do.
//
// Usage: t7bench_editor [RUNS] (default 11). Needs an X display (run it under xvfb-run).

#include "bench/BenchCities.h"
#include "bench/ChildProcess.h"
#include "bench/RunFigures.h"
#include "core/edit/ViewCommands.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/PngDecoder.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapGLWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

const Clock::time_point ProcessStart = Clock::now();

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(const std::vector<double>& values) {
    return RunFigures::MedianOf(values);
}

double ClockNs(Clock::time_point t) {
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

// A /proc/self/status field in MB.
double StatusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return 0;
}

// The share of an image's pixels that are not black.
double DrawnShare(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return 0;
    size_t drawn = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            drawn += (line[x] & 0xFFFFFF) != 0;
    }
    return double(drawn) / double(size_t(rgb.width()) * size_t(rgb.height()));
}

// What the view's window shows on screen now.
double ShownShare(CT7WinView& view) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? DrawnShare(screen->grabWindow(view.Viewport().Window()->winId()).toImage()) : 0;
}

// Times the frames of the view's window: from the update request that paints it (or a given
// start) to FramePainted (the view's own painting) and to frameSwapped (the swap as well).
class FrameWatch : public QObject {
public:
    explicit FrameWatch(CT7WinView& view) : m_window(*view.Viewport().Window()) {
        m_window.installEventFilter(this);
        connect(&m_window, &MapGLWindow::FramePainted, this, [this] {
            m_compose = Clock::now();
            m_paint = m_request;
        });
        connect(&m_window, &MapGLWindow::frameSwapped, this, [this] {
            m_swapped = Clock::now();
            ++m_frames;
            m_loop.quit();
        });
    }

    // Runs events until the next frame is shown; false after 10 s without one.
    bool WaitFrame() {
        const int before = m_frames;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timeout.start(10000);
        while (m_frames == before && timeout.isActive())
            m_loop.exec();
        return m_frames != before;
    }
    Clock::time_point PaintStart() const { return m_paint; }
    Clock::time_point Compose() const { return m_compose; }
    Clock::time_point Swapped() const { return m_swapped; }
    int Frames() const { return m_frames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The request that paints is the last one before the painting: the window drops others.
        if (watched == &m_window && event->type() == QEvent::UpdateRequest)
            m_request = Clock::now();
        return false;
    }

private:
    MapGLWindow& m_window;
    QEventLoop m_loop;
    Clock::time_point m_request, m_paint, m_compose, m_swapped;
    int m_frames = 0;
};

// Records when the map view is first shown and watches its frames from then on.
class ShowWatch : public QObject {
public:
    CT7WinView* view = nullptr;
    std::unique_ptr<FrameWatch> frames;
    Clock::time_point shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!view && event->type() == QEvent::Show)
            if (auto* v = qobject_cast<CT7WinView*>(watched)) {
                view = v;
                shown = Clock::now();
                frames = std::make_unique<FrameWatch>(*v);
            }
        return false;
    }
};

int NoFrame(int line) {
    std::fprintf(stderr, "no frame shown (line %d)\n", line);
    return 1;
}

// One editor process: prints its figures as "name=value" words on one line.
int RunEditor(int argc, char** argv, const std::string& mapPath) {
    CT7WinApp app(argc, argv);
    const Clock::time_point made = Clock::now();
    ShowWatch showWatch;
    qApp->installEventFilter(&showWatch);
    if (!app.InitInstance({QStringLiteral("t7win"), QStringLiteral("--no-splash"),
                           QString::fromStdString(mapPath)})) {
        std::fprintf(stderr, "the editor did not start\n");
        return 1;
    }
    const Clock::time_point started = Clock::now();
    CT7WinView* view = showWatch.view;
    if (!view) {
        std::fprintf(stderr, "no map view shown\n");
        return 1;
    }
    FrameWatch& watch = *showWatch.frames;
    // The first frame may have been shown inside InitInstance already.
    if (watch.Frames() == 0 && !watch.WaitFrame()) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    Figures f;
    f["first_frame_clock_ns"] = ClockNs(watch.Swapped());
    f["startup_ms"] = MsBetween(ProcessStart, watch.Swapped());
    f["shown_to_first_ms"] = MsBetween(showWatch.shown, watch.Swapped());
    f["to_application_ms"] = MsBetween(ProcessStart, made);
    f["application_to_shown_ms"] = MsBetween(made, showWatch.shown);
    f["shown_to_started_ms"] = MsBetween(showWatch.shown, started);
    f["view_w"] = view->width();
    f["view_h"] = view->height();
    f["frame_w"] = app.MainFrame()->width();
    f["frame_h"] = app.MainFrame()->height();
    // Let the start-up settle (the mini-map, tool windows, late events).
    for (int i = 0; i < 3; ++i) {
        view->Viewport().ScheduleFrame();
        watch.WaitFrame();
    }
    f["start_shown_share"] = ShownShare(*view);
    f["start_faces"] = double(view->Viewport().LastFrame().faces);

    std::vector<double> warm, warmPaint, warmCompose;
    for (int i = 0; i < 15; ++i) {
        const Clock::time_point start = Clock::now();
        view->Viewport().ScheduleFrame();
        if (!watch.WaitFrame())
            return NoFrame(__LINE__);
        warm.push_back(MsBetween(start, watch.Swapped()));
        warmPaint.push_back(MsBetween(watch.PaintStart(), watch.Compose()));
        warmCompose.push_back(MsBetween(watch.Compose(), watch.Swapped()));
    }
    f["warm_ms"] = Median(warm);
    f["warm_paint_ms"] = Median(warmPaint);
    f["warm_compose_ms"] = Median(warmCompose);

    // Arrow keys through the main window, as a user types them.
    std::vector<double> key, keyPaint, keyCompose, keyBefore;
    QWindow* window = app.MainFrame()->windowHandle();
    app.MainFrame()->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    view->setFocus();
    for (int i = 0; i < 16; ++i) {
        const Clock::time_point start = Clock::now();
        QTest::keyClick(view, i % 2 ? Qt::Key_Right : Qt::Key_Left);
        if (!watch.WaitFrame())
            return NoFrame(__LINE__);
        key.push_back(MsBetween(start, watch.Swapped()));
        keyBefore.push_back(MsBetween(start, watch.PaintStart()));
        keyPaint.push_back(MsBetween(watch.PaintStart(), watch.Compose()));
        keyCompose.push_back(MsBetween(watch.Compose(), watch.Swapped()));
    }
    f["key_ms"] = Median(key);
    f["key_to_paint_ms"] = Median(keyBefore);
    f["key_paint_ms"] = Median(keyPaint);
    f["key_compose_ms"] = Median(keyCompose);

    f["start_rss_mb"] = StatusMb("VmRSS");
    f["start_hwm_mb"] = StatusMb("VmHWM");

    // File > Open of the same map: the load, then its first frame.
    {
        const Clock::time_point start = Clock::now();
        app.Document()->Document().OpenFile(mapPath);
        const Clock::time_point loaded = Clock::now();
        if (!watch.WaitFrame())
            return NoFrame(__LINE__);
        f["open_to_frame_ms"] = MsBetween(start, watch.Swapped());
        f["open_load_ms"] = MsBetween(start, loaded);
        f["open_first_frame_ms"] = MsBetween(loaded, watch.Swapped());
        f["open_to_paint_ms"] = MsBetween(loaded, watch.PaintStart());
        f["open_paint_ms"] = MsBetween(watch.PaintStart(), watch.Compose());
    }

    // The whole city: Draw More Cubes up to 256, then the camera where all of it is in sight.
    CommandTable& commands = *app.Commands();
    while (view->state.columnsDrawn < ViewCommands::MaxCubesDrawn)
        commands.Trigger(CommandId::DrawMoreCubes);
    const ViewState whole = BenchCities::WholeCityView();
    view->state.cameraX = whole.cameraX;
    view->state.cameraY = whole.cameraY;
    view->state.cameraZ = whole.cameraZ;
    for (int i = 0; i < 3; ++i) {
        view->Viewport().ScheduleFrame();
        if (!watch.WaitFrame())
            return NoFrame(__LINE__);
    }
    f["whole_shown_share"] = ShownShare(*view);
    f["whole_faces"] = double(view->Viewport().LastFrame().faces);
    f["whole_rss_mb"] = StatusMb("VmRSS");
    f["whole_hwm_mb"] = StatusMb("VmHWM");
    // What the view gives back to the system once it has stayed on the whole city a while.
    QTest::qWait(800);
    f["whole_settled_rss_mb"] = StatusMb("VmRSS");

    std::ostringstream line;
    for (const auto& [name, value] : f)
        line << name << '=' << std::fixed << value << ' ';
    std::printf("%s\n", line.str().c_str());
    std::fflush(stdout);
    app.ExitInstance(0);
    return 0;
}

// The map's views drawn offscreen at the editor view's size, as t7map render draws them.
struct Offscreen {
    double keyFrameMs = -1; // median of the warm frames of the arrow-key view
    size_t startFaces = 0;  // the faces the start view draws
    size_t wholeFaces = 0;  // and the whole city
};

Offscreen OffscreenFrames(const std::string& mapPath, const std::string& stylePath, int width,
                          int height) {
    Offscreen result;
    CityMap map;
    CZantStyle style;
    CollectingMessages messages;
    if (!map.ReadMapFile(mapPath) || !style.Load(stylePath, messages))
        return result;
    map.BindCars(style.CarModelNumbers());
    OffscreenGLContext context;
    if (!context.Create(width, height, 16))
        return result;
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(context, width, height);
    MapRenderer renderer;
    renderer.DrawFrame(context, map, style, BenchCities::WholeCityView());
    result.wholeFaces = renderer.LastFrame().faces;
    ViewState view;
    renderer.DrawFrame(context, map, style, view);
    result.startFaces = renderer.LastFrame().faces;
    std::vector<double> frames;
    for (int i = 0; i < 40; ++i) {
        ViewCommands::Apply(i % 2 ? CommandId::ScrollRight : CommandId::ScrollLeft, view);
        const Clock::time_point start = Clock::now();
        renderer.DrawFrame(context, map, style, view);
        if (i >= 8)
            frames.push_back(MsBetween(start, Clock::now()));
    }
    context.MakeCurrent();
    renderer.ReleaseTextures();
    result.keyFrameMs = RunFigures::MedianOf(frames);
    return result;
}

double MsUntilClock(Clock::time_point start, double clockNs) {
    return (clockNs - ClockNs(start)) / 1e6;
}

// The share of a PNG file's pixels that are not black; negative when it cannot be read.
double PngShare(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string why;
    const auto frame = PngDecoder::Decode(bytes, why);
    if (!frame)
        return -1;
    const QImage image(frame->Bytes().data(), frame->Width(), frame->Height(), frame->Width() * 3,
                       QImage::Format_RGB888);
    return DrawnShare(image);
}

// Checks once that the editor's frames showed what the figures are named after: the start view
// and the whole city draw the faces the same views draw offscreen at the view's size, and cover
// as much of the view on screen as t7map render's frames of them.
bool CheckShown(const char* city, Figures& f, double renderStartShare, double renderWholeShare,
                const Offscreen& offscreen) {
    std::printf("  %s: start view %.0f faces (offscreen %zu), %.0f%% of the view on screen (t7map "
                "render %.0f%%); whole city %.0f faces (offscreen %zu), %.0f%% (t7map render "
                "%.0f%%)\n",
                city, f["start_faces"], offscreen.startFaces, 100 * f["start_shown_share"],
                100 * renderStartShare, f["whole_faces"], offscreen.wholeFaces,
                100 * f["whole_shown_share"], 100 * renderWholeShare);
    const bool ok = offscreen.wholeFaces > 0 && offscreen.startFaces > 0 &&
                    size_t(f["whole_faces"]) == offscreen.wholeFaces &&
                    size_t(f["start_faces"]) == offscreen.startFaces && renderWholeShare > 0.5 &&
                    renderStartShare > 0.5 &&
                    std::abs(f["whole_shown_share"] - renderWholeShare) < 0.02 &&
                    std::abs(f["start_shown_share"] - renderStartShare) < 0.02;
    if (!ok)
        std::fprintf(stderr, "the %s frames do not show what their figures are named after\n",
                     city);
    return ok;
}

bool MeasureCity(const std::filesystem::path& bin, const std::string& self,
                 const std::filesystem::path& dir, BenchCities::City city, const char* name,
                 int runs) {
    namespace fs = std::filesystem;
    const std::string t7map = (bin / "t7map").string();
    const std::string bare = (bin / "t7bench_bare_window").string();
    const std::string folder = (dir / name).string();
    const std::string mapPath = BenchCities::MapPath(folder);
    std::string reason;
    if (!BenchCities::Write(city, folder, &reason)) {
        std::fprintf(stderr, "cannot write the %s city: %s\n", name, reason.c_str());
        return false;
    }
    const std::string png = (dir / "frame.png").string();

    // A first editor run, not counted, gives the sizes of the main window and the view.
    ChildProcess::Result first = ChildProcess::Run({self, "--editor", mapPath});
    if (!first.ok) {
        std::fprintf(stderr, "the editor failed on the %s city\n", name);
        return false;
    }
    Figures sizes;
    {
        RunFigures words;
        words.AddWords(first.output);
        for (const char* key : {"frame_w", "frame_h", "view_w", "view_h"})
            sizes[key] = words.Median(key);
    }
    const std::string frameSize =
        std::to_string(int(sizes["frame_w"])) + "x" + std::to_string(int(sizes["frame_h"]));
    const std::string viewSize =
        std::to_string(int(sizes["view_w"])) + "x" + std::to_string(int(sizes["view_h"]));
    std::vector<std::string> wholeView = {"--size", viewSize};
    for (const std::string& word : BenchCities::WholeCityRenderOptions())
        wholeView.push_back(word);

    RunFigures all;
    for (int run = 0; run < runs; ++run) {
        const ChildProcess::Result bareRun = ChildProcess::Run({bare, frameSize});
        const ChildProcess::Result editorRun = ChildProcess::Run({self, "--editor", mapPath});
        if (!bareRun.ok || !editorRun.ok) {
            std::fprintf(stderr, "%s run %d failed\n", bareRun.ok ? "editor" : "bare window", run);
            return false;
        }
        RunFigures words;
        words.AddWords(bareRun.output);
        const double bareStartup =
            MsUntilClock(bareRun.started, words.Median("first_frame_clock_ns"));
        Figures f;
        {
            RunFigures editorWords;
            editorWords.AddWords(editorRun.output);
            for (const char* key : {"startup_ms",
                                    "shown_to_first_ms",
                                    "to_application_ms",
                                    "application_to_shown_ms",
                                    "shown_to_started_ms",
                                    "warm_ms",
                                    "warm_paint_ms",
                                    "warm_compose_ms",
                                    "key_ms",
                                    "key_to_paint_ms",
                                    "key_paint_ms",
                                    "key_compose_ms",
                                    "start_rss_mb",
                                    "start_hwm_mb",
                                    "open_to_frame_ms",
                                    "open_load_ms",
                                    "open_first_frame_ms",
                                    "open_to_paint_ms",
                                    "open_paint_ms",
                                    "whole_rss_mb",
                                    "whole_settled_rss_mb",
                                    "whole_hwm_mb",
                                    "start_shown_share",
                                    "whole_shown_share",
                                    "start_faces",
                                    "whole_faces",
                                    "first_frame_clock_ns"})
                f[key] = editorWords.Median(key);
        }
        f["process_startup_ms"] = MsUntilClock(editorRun.started, f["first_frame_clock_ns"]);
        f["bare_startup_ms"] = bareStartup;
        const ChildProcess::Result renderStart =
            ChildProcess::Run({t7map, "render", mapPath, png, "--size", viewSize});
        const double renderStartShare = PngShare(png);
        std::vector<std::string> wholeArgs = {t7map, "render", mapPath, png};
        wholeArgs.insert(wholeArgs.end(), wholeView.begin(), wholeView.end());
        const ChildProcess::Result renderWhole = ChildProcess::Run(wholeArgs);
        if (!renderStart.ok || !renderWhole.ok) {
            std::fprintf(stderr, "t7map render failed on the %s city\n", name);
            return false;
        }
        const double renderWholeShare = PngShare(png);
        const Offscreen offscreen = OffscreenFrames(mapPath, BenchCities::StylePath(folder),
                                                    int(sizes["view_w"]), int(sizes["view_h"]));
        if (run == 0 && !CheckShown(name, f, renderStartShare, renderWholeShare, offscreen))
            return false;
        f["offscreen_key_ms"] = offscreen.keyFrameMs;
        f["render_start_hwm_mb"] = renderStart.peakMb;
        f["render_whole_hwm_mb"] = renderWhole.peakMb;
        f["editor_peak_mb"] = editorRun.peakMb;
        for (const auto& [key, value] : f)
            all.Add(key, value);
        all.Add("bare_ratio", f["process_startup_ms"] / bareStartup);
        all.Add("startup_ratio", f["startup_ms"] / f["warm_ms"]);
        all.Add("shown_to_first_ratio", f["shown_to_first_ms"] / f["warm_ms"]);
        all.Add("open_first_frame_ratio", f["open_first_frame_ms"] / f["warm_ms"]);
        all.Add("key_ratio", f["key_ms"] / f["offscreen_key_ms"]);
        all.Add("start_memory_ratio", f["start_hwm_mb"] / renderStart.peakMb);
        all.Add("whole_memory_ratio", f["whole_hwm_mb"] / renderWhole.peakMb);
    }

    std::printf("%s city: %d editor processes, main window %s, view %s\n", name, runs,
                frameSize.c_str(), viewSize.c_str());
    std::printf("Start-up (target: at most 1.25x the bare Qt window)\n");
    all.Report("bare Qt window: process start to its frame (baseline)", "bare_startup_ms", "ms");
    all.Report("editor: process start to first frame shown", "process_startup_ms", "ms");
    all.Report("  ratio, pair by pair", "bare_ratio", "x");
    all.Report("  the editor's code to the application object", "to_application_ms", "ms");
    all.Report("  application object to window shown", "application_to_shown_ms", "ms");
    all.Report("  window shown to start-up done", "shown_to_started_ms", "ms");
    all.Report("  window shown to first frame shown", "shown_to_first_ms", "ms");
    std::printf("First frame against a warm frame\n");
    all.Report("warm frame: update to frame shown (baseline)", "warm_ms", "ms");
    all.Report("the editor's code to first frame shown", "startup_ms", "ms");
    all.Report("  ratio to the warm frame", "startup_ratio", "x");
    all.Report("window shown to first frame shown", "shown_to_first_ms", "ms");
    all.Report("  ratio to the warm frame", "shown_to_first_ratio", "x");
    all.Report("File > Open: load", "open_load_ms", "ms");
    all.Report("File > Open: load done to frame shown", "open_first_frame_ms", "ms");
    all.Report("  ratio to the warm frame", "open_first_frame_ratio", "x");
    all.Report("  load done to the view's paint event", "open_to_paint_ms", "ms");
    all.Report("  the view's painting (paintGL)", "open_paint_ms", "ms");
    std::printf("Key press to frame shown (target: at most 1.5x the offscreen frame)\n");
    all.Report("offscreen frame of the same view (baseline)", "offscreen_key_ms", "ms");
    all.Report("arrow key to frame shown", "key_ms", "ms");
    all.Report("  key to the view's paint event", "key_to_paint_ms", "ms");
    all.Report("  the view's painting (paintGL)", "key_paint_ms", "ms");
    all.Report("  swap", "key_compose_ms", "ms");
    all.Report("  ratio to the offscreen frame", "key_ratio", "x");
    all.Report("warm frame: paintGL", "warm_paint_ms", "ms");
    all.Report("warm frame: swap", "warm_compose_ms", "ms");
    std::printf("Memory (target: at most 1.5x t7map render of the same view)\n");
    all.Report("t7map render, start view: peak (baseline)", "render_start_hwm_mb", "MB");
    all.Report("editor at start: peak", "start_hwm_mb", "MB");
    all.Report("editor at start: current", "start_rss_mb", "MB");
    all.Report("  ratio of the peaks", "start_memory_ratio", "x");
    all.Report("t7map render, whole city: peak (baseline)", "render_whole_hwm_mb", "MB");
    all.Report("editor, whole city: peak", "whole_hwm_mb", "MB");
    all.Report("editor, whole city: current", "whole_rss_mb", "MB");
    all.Report("editor, whole city: current after 0.8 s", "whole_settled_rss_mb", "MB");
    all.Report("  ratio of the peaks", "whole_memory_ratio", "x");
    return true;
}

int RunDriver(const std::string& self, int runs) {
    namespace fs = std::filesystem;
    const fs::path bin = fs::path(self).parent_path();
    const fs::path dir = fs::temp_directory_path() / ("t7bench_editor." + std::to_string(getpid()));
    fs::create_directories(dir / "config" / "Tarnwell");
    fs::create_directories(dir / "data");
    // No information text, tool window or recent file from the user's own settings.
    {
        std::ofstream conf(dir / "config" / "Tarnwell" / "T7Win.conf");
        conf << "[NoShowInfo]\n";
        for (const char* key : {"IDS_INFO_WELCOME", "IDS_INFO_SAVEAS", "IDS_INFO_MINIMAP",
                                "IDS_INFO_SELECTOR", "IDS_INFO_CUBEEDIT", "IDS_INFO_OBJEDIT"})
            conf << key << "=Y\n";
    }
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    const bool ok = MeasureCity(bin, self, dir, BenchCities::City::Sample, "sample", runs) &&
                    MeasureCity(bin, self, dir, BenchCities::City::FullSize, "full-size", runs);
    fs::remove_all(dir);
    return ok ? 0 : 1;
}

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--editor") {
        int qtArgc = 1;
        return t7::RunEditor(qtArgc, argv, argv[2]);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    return t7::RunDriver(std::filesystem::read_symlink("/proc/self/exe").string(), runs);
}
