// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWindow>

#include <functional>
#include <memory>

class QOpenGLContext;
class QWidget;

namespace t7 {

// The native window the map view draws into: each frame goes straight into the window's own
// framebuffer and is swapped to the screen, with no offscreen buffer and no composition with
// the rest of the main window. Drawing is the host's (through the three calls it hands over),
// and so is input: every mouse, wheel, key, enter, leave and focus event the window receives
// goes to the host widget unchanged, in the same local coordinates (the window fills it). The
// window shows the host's cursor.
//
// The window's context is one handed over ready-made (AdoptContext) or, failing that, one it
// makes when it is first shown or resized. It lives as long as the window: when the native
// surface is made again (the host moved into another top-level window, say), the same context
// draws on the new one.
class MapGLWindow final : public QWindow {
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

    // Takes context as the window's own, before the window has one: it must have been made
    // with the window's format and belong to this thread, and no surface may have it current.
    // A null context, or one coming after the window made its own, is dropped.
    void AdoptContext(std::unique_ptr<QOpenGLContext> context);
    // A context is on its way: until AdoptContext, the window paints nothing and makes no
    // context of its own; the frames asked for meanwhile come after it.
    void AwaitContext() { m_awaitingContext = true; }
    // The window's context; null until it has one.
    QOpenGLContext* context() const { return m_context.get(); }
    // Whether the window has a valid context.
    bool isValid() const;
    // Makes the window's context current on the window (its framebuffer is the default one).
    void makeCurrent();
    // Makes no context current on this thread if the window's is.
    void doneCurrent();

signals:
    // The frame has been drawn and is about to be swapped to the screen.
    void FramePainted();
    // The frame has been swapped to the screen.
    void frameSwapped();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the context if there is none yet and calls the host's initialize once with it
    // current; false when no valid context can be made.
    bool EnsureContext();
    // Paints a frame and swaps it to the screen, if the window is on screen.
    void PaintFrame();
    // Shows the host's cursor, or none of its own when the host has none.
    void FollowCursor();

    QWidget* m_host;
    Drawing m_drawing;
    std::unique_ptr<QOpenGLContext> m_context;
    bool m_initialized = false; // the host's initialize has run with m_context
    bool m_framePosted = false; // an update request is on its way
    bool m_frameWanted = false; // a frame was asked for since the last one was painted
    bool m_awaitingContext = false;
};

} // namespace t7
