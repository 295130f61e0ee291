// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QOpenGLWindow>

#include <functional>

class QWidget;

namespace t7 {

// The native window the map view draws into: each frame goes straight into the window's own
// framebuffer and is swapped to the screen, with no offscreen buffer and no composition with
// the rest of the main window. Drawing is the host's (through the three calls it hands over),
// and so is input: every mouse, wheel, key, enter, leave and focus event the window receives
// goes to the host widget unchanged, in the same local coordinates (the window fills it). The
// window shows the host's cursor.
class MapGLWindow final : public QOpenGLWindow {
    Q_OBJECT
public:
    struct Drawing {
        std::function<void()> initialize;     // the context is new and current
        std::function<void(int, int)> resize; // new size, logical pixels
        std::function<void()> paint;          // draw the frame into the current framebuffer
    };

    MapGLWindow(QWidget& host, Drawing drawing);
    ~MapGLWindow() override;

    // From here on nothing reaches the host: called when it starts going away.
    void Detach();
    // Paints a new frame as soon as the events waiting now have been handled; several calls
    // before then make one frame.
    void ScheduleFrame();

signals:
    // The frame has been drawn and is about to be swapped to the screen.
    void FramePainted();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the host's cursor, or none of its own when the host has none.
    void FollowCursor();

    QWidget* m_host;
    Drawing m_drawing;
    bool m_framePosted = false; // an update request is on its way
    bool m_frameWanted = false; // a frame was asked for since the last one was painted
};

} // namespace t7
