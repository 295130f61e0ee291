// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 program does to show an OpenGL frame as the editor shows its map: a
// QApplication, a QMainWindow and a QOpenGLWindow in a window container with the editor's surface
// format, which clears and swaps once. It prints "first_frame_clock_ns=N", the monotonic clock
// when that frame was swapped, and quits; t7bench_editor measures the editor's start-up against
// it.
//
// Usage: t7bench_bare_window [WxH] (the main window's size; 1024x768)

#include <QApplication>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QSurfaceFormat>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class ClearWindow : public QOpenGLWindow {
protected:
    void paintGL() override {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

} // namespace

int main(int argc, char** argv) {
    // The editor's format (CT7WinApp::SetDefaultSurfaceFormat).
    QSurfaceFormat format;
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);

    int width = 1024, height = 768;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow frame;
    auto* window = new ClearWindow;
    frame.setCentralWidget(QWidget::createWindowContainer(window, &frame));
    QObject::connect(window, &QOpenGLWindow::frameSwapped, &app, [window] {
        // Only the first frame: a resize may paint another before the quit is handled.
        QObject::disconnect(window, &QOpenGLWindow::frameSwapped, nullptr, nullptr);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first_frame_clock_ns=%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // Later: quitting closes the windows, which must not happen inside their painting.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    frame.resize(width, height);
    frame.show();
    return QApplication::exec();
}
