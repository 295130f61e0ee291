// SPDX-License-Identifier: GPL-3.0-or-later
// The editor itself on the sample city, each figure against a baseline measured in the same run:
// - start-up: process start to the first frame shown, and the window's appearance to that frame,
//   against a warm frame of the same view;
// - File > Open of the same map: the call to the next frame shown, and the frame after the load,
//   against a warm frame;
// - an arrow key sent to the main window to the frame shown (split into the view's painting and
//   the swap of the view's window), against the same view's frame drawn offscreen;
// - memory: the editor's peak and current resident size with the city open, at start and after
//   Draw More Cubes up to 256 and zooming out, against t7map render of the same views.
// Every run is a fresh editor process (a child of this program); min and median of the runs.
//
// Usage: t7bench_editor [RUNS] (default 5). Needs an X display (run it under xvfb-run).

#include "core/edit/ViewCommands.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QtTest/QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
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

// Times the frames of the view's window: from the update request that paints it (or a given
// start) to FramePainted (the view's own painting) and to frameSwapped (the swap as well).
class FrameWatch : public QObject {
public:
    explicit FrameWatch(CT7WinView& view) : m_window(*view.GLWindow()) {
        m_window.installEventFilter(this);
        connect(&m_window, &MapGLWindow::FramePainted, this, [this] {
            m_compose = Clock::now();
            m_paint = m_request;
        });
        connect(&m_window, &QOpenGLWindow::frameSwapped, this, [this] {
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
    f["startup_ms"] = MsBetween(ProcessStart, watch.Swapped());
    f["shown_to_first_ms"] = MsBetween(showWatch.shown, watch.Swapped());
    f["to_application_ms"] = MsBetween(ProcessStart, made);
    f["application_to_shown_ms"] = MsBetween(made, showWatch.shown);
    f["shown_to_started_ms"] = MsBetween(showWatch.shown, started);
    f["view_w"] = view->width();
    f["view_h"] = view->height();
    // Let the start-up settle (the mini-map, tool windows, late events).
    for (int i = 0; i < 3; ++i) {
        view->update();
        watch.WaitFrame();
    }

    std::vector<double> warm, warmPaint, warmCompose;
    for (int i = 0; i < 15; ++i) {
        const Clock::time_point start = Clock::now();
        view->update();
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

    // The whole city: Draw More Cubes up to 256, then out until all of it is in sight.
    CommandTable& commands = *app.Commands();
    while (view->state.columnsDrawn < ViewCommands::MaxCubesDrawn)
        commands.Trigger(CommandId::DrawMoreCubes);
    while (view->state.cameraZ > -180.0f)
        commands.Trigger(CommandId::MoveUp);
    for (int i = 0; i < 3; ++i) {
        view->update();
        if (!watch.WaitFrame())
            return NoFrame(__LINE__);
    }
    f["whole_rss_mb"] = StatusMb("VmRSS");
    f["whole_hwm_mb"] = StatusMb("VmHWM");
    f["whole_camera_z"] = double(view->state.cameraZ);

    std::ostringstream line;
    for (const auto& [name, value] : f)
        line << name << '=' << value << ' ';
    std::printf("%s\n", line.str().c_str());
    std::fflush(stdout);
    app.ExitInstance(0);
    return 0;
}

// Runs argv as a child process with stdout into out; its peak resident size in MB, or a
// negative number when it failed.
double RunChild(const std::vector<std::string>& args, std::string* out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    if (out)
        *out = text;
    return double(usage.ru_maxrss) / 1024.0;
}

Figures ParseFigures(const std::string& line) {
    Figures f;
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (const size_t eq = word.find('='); eq != std::string::npos)
            f[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
    return f;
}

// The arrow-key view's frame drawn offscreen at the view's size: median of the warm frames, ms.
double OffscreenKeyFrameMs(const std::string& mapPath, const std::string& stylePath, int width,
                           int height) {
    CityMap map;
    CZantStyle style;
    CollectingMessages messages;
    if (!map.ReadMapFile(mapPath) || !style.Load(stylePath, messages))
        return -1;
    map.BindCars(style.CarModelNumbers());
    OffscreenGLContext context;
    if (!context.Create(width, height, 16))
        return -1;
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(context, width, height);
    MapRenderer renderer;
    renderer.WarmUp(context, style);
    ViewState view;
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
    return Median(frames);
}

void Report(const char* name, const std::vector<double>& values, const char* unit) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  %-44s min %8.2f  median %8.2f %s\n", name, sorted.empty() ? 0.0 : sorted[0],
                Median(values), unit);
}

int RunDriver(const std::string& self, int runs) {
    namespace fs = std::filesystem;
    const fs::path bin = fs::path(self).parent_path();
    const fs::path dir = fs::temp_directory_path() / ("t7bench_editor." + std::to_string(getpid()));
    fs::create_directories(dir / "config" / "Tarnwell");
    fs::create_directories(dir / "data");
    const std::string t7map = (bin / "t7map").string();
    const std::string mapPath = (dir / "city.cmp").string();
    const std::string stylePath = (dir / "STYLE001.gry").string();
    if (RunChild({t7map, "sample", dir.string()}, nullptr) < 0) {
        std::fprintf(stderr, "t7map sample failed\n");
        return 1;
    }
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

    std::map<std::string, std::vector<double>> all;
    for (int run = 0; run < runs; ++run) {
        std::string out;
        const double peak = RunChild({self, "--editor", mapPath}, &out);
        if (peak < 0) {
            std::fprintf(stderr, "editor run %d failed\n", run);
            return 1;
        }
        Figures f = ParseFigures(out);
        const int w = int(f["view_w"]), h = int(f["view_h"]);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const fs::path png = dir / "frame.png";
        const double renderStart =
            RunChild({t7map, "render", mapPath, png.string(), "--size", size}, nullptr);
        std::ostringstream distance;
        distance << f["whole_camera_z"];
        const double renderWhole = RunChild({t7map, "render", mapPath, png.string(), "--size", size,
                                             "--cubes", "256", "--distance", distance.str()},
                                            nullptr);
        f["offscreen_key_ms"] = OffscreenKeyFrameMs(mapPath, stylePath, w, h);
        f["render_start_hwm_mb"] = renderStart;
        f["render_whole_hwm_mb"] = renderWhole;
        f["editor_peak_mb"] = peak;
        for (const auto& [name, value] : f)
            all[name].push_back(value);
        all["startup_ratio"].push_back(f["startup_ms"] / f["warm_ms"]);
        all["shown_to_first_ratio"].push_back(f["shown_to_first_ms"] / f["warm_ms"]);
        all["open_first_frame_ratio"].push_back(f["open_first_frame_ms"] / f["warm_ms"]);
        all["key_ratio"].push_back(f["key_ms"] / f["offscreen_key_ms"]);
        all["start_memory_ratio"].push_back(f["start_hwm_mb"] / renderStart);
        all["whole_memory_ratio"].push_back(f["whole_hwm_mb"] / renderWhole);
    }
    fs::remove_all(dir);

    std::printf("t7bench_editor: %d editor processes on the sample city, view %gx%g\n", runs,
                all["view_w"][0], all["view_h"][0]);
    std::printf("First frame (target: at most 1.5x a warm frame)\n");
    Report("warm frame: update to frame shown (baseline)", all["warm_ms"], "ms");
    Report("process start to first frame shown", all["startup_ms"], "ms");
    Report("  ratio to the warm frame", all["startup_ratio"], "x");
    Report("  process start to the application object", all["to_application_ms"], "ms");
    Report("  application object to window shown", all["application_to_shown_ms"], "ms");
    Report("  window shown to start-up done", all["shown_to_started_ms"], "ms");
    Report("window shown to first frame shown", all["shown_to_first_ms"], "ms");
    Report("  ratio to the warm frame", all["shown_to_first_ratio"], "x");
    Report("File > Open: load", all["open_load_ms"], "ms");
    Report("File > Open: load done to frame shown", all["open_first_frame_ms"], "ms");
    Report("  ratio to the warm frame", all["open_first_frame_ratio"], "x");
    Report("  load done to the view's paint event", all["open_to_paint_ms"], "ms");
    Report("  the view's painting (paintGL)", all["open_paint_ms"], "ms");
    std::printf("Key press to frame shown (target: at most 1.5x the offscreen frame)\n");
    Report("offscreen frame of the same view (baseline)", all["offscreen_key_ms"], "ms");
    Report("arrow key to frame shown", all["key_ms"], "ms");
    Report("  key to the view's paint event", all["key_to_paint_ms"], "ms");
    Report("  the view's painting (paintGL)", all["key_paint_ms"], "ms");
    Report("  swap", all["key_compose_ms"], "ms");
    Report("  ratio to the offscreen frame", all["key_ratio"], "x");
    Report("warm frame: paintGL", all["warm_paint_ms"], "ms");
    Report("warm frame: swap", all["warm_compose_ms"], "ms");
    std::printf("Memory (target: at most 1.5x t7map render of the same view)\n");
    Report("t7map render, start view: peak (baseline)", all["render_start_hwm_mb"], "MB");
    Report("editor at start: peak", all["start_hwm_mb"], "MB");
    Report("editor at start: current", all["start_rss_mb"], "MB");
    Report("  ratio of the peaks", all["start_memory_ratio"], "x");
    Report("t7map render, whole city: peak (baseline)", all["render_whole_hwm_mb"], "MB");
    Report("editor, whole city: peak", all["whole_hwm_mb"], "MB");
    Report("editor, whole city: current", all["whole_rss_mb"], "MB");
    Report("  ratio of the peaks", all["whole_memory_ratio"], "x");
    return 0;
}

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--editor") {
        int qtArgc = 1;
        return t7::RunEditor(qtArgc, argv, argv[2]);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return t7::RunDriver(std::filesystem::read_symlink("/proc/self/exe").string(), runs);
}
