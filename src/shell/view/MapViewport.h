// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeHit.h"
#include "render/MapPicker.h"
#include "render/MapRenderer.h"
#include "shell/view/WindowGLContext.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QImage;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace t7 {

class CT7WinDoc;
class MapGLWindow;
struct ViewState;

// The map view's drawing surface: a native OpenGL window (MapGLWindow) in a container filling
// the host widget, whose frames go straight into the window's framebuffer and are swapped to the
// screen, with the renderer and the picker that work in its context. Each frame shows the
// document's map as the viewing state says, with the document's selection; the window hands its
// input to the host, and keyboard focus given to the host goes to it.
class MapViewport : public QObject {
    Q_OBJECT
public:
    // host, doc and state must outlive the viewport.
    MapViewport(QWidget& host, CT7WinDoc& doc, const ViewState& state);
    // Releases the GL resources while the context still exists, then the window.
    ~MapViewport() override;

    QWidget& Host() const { return m_host; }
    // The viewing state the frames are drawn and picked with.
    const ViewState& State() const { return m_state; }
    // The window the frames are drawn into.
    MapGLWindow* Window() const { return m_window; }

    // Paints a new frame as soon as the events waiting now have been handled; several calls
    // before then make one frame.
    void ScheduleFrame();
    // The style was read anew into the same object: its textures are uploaded again.
    void StyleChanged();

    // The cube face under a host point (logical pixels); nothing when none is there.
    std::optional<CubeHit> PickCube(QPoint point);
    // The index of the object or car under a host point; nothing when none is there.
    std::optional<int> PickObject(QPoint point);

    // Draws a frame and returns it as it would be shown; null before the window has a context.
    QImage GrabFrame();
    // The current frame as Print and Print Preview put it on paper: opaque RGB, without the
    // "nothing to draw" line.
    QImage PrintableFrame();
    // The Print (with preview, Print Preview) dialog of the document's UI for the current
    // frame, the job named after the map.
    void Print(bool preview);
    // Paints frame as large as fits into page (painter coordinates), keeping its aspect ratio,
    // centred.
    static void PaintFrame(QPainter& painter, const QRect& page, const QImage& frame);
    // Prints frame on one page of printer.
    static void PrintFrame(QPrinter& printer, const QImage& frame);

    // What the last frame drew: faces, sprites and the cubes whose faces it built anew.
    const MapRenderer::FrameCounts& LastFrame() const { return m_renderer.LastFrame(); }

    // Whether the frame shows its "nothing to draw" line over the black.
    bool ShowsNothingToDraw() const;
    // The host's width over its height.
    double Aspect() const;

signals:
    // A frame has been drawn, for the screen or for a grab.
    void FrameDrawn();

private:
    // The window's drawing.
    void Initialize();
    void Resize();
    void Paint();
    // One step of what the frames after the first want ready, done while nothing else waits:
    // the warm-up, then a few of the style's images no frame has drawn yet.
    void IdleStep();
    // Says why the frame is black, and the way back, over whatever framebuffer is bound.
    void PaintNothingToDraw();
    void ReleaseGL();

    QWidget& m_host;
    CT7WinDoc& m_doc;
    const ViewState& m_state;
    MapGLWindow* m_window; // owned by m_container
    QWidget* m_container;  // child filling the host, holds m_window
    WindowGLContext m_glContext;
    MapRenderer m_renderer;
    MapPicker m_picker;
    QTimer m_idle;           // the next IdleStep
    QTimer m_heapReturn;     // after the last frame that rebuilt a large region
    bool m_idleDone = false; // for this context and style
    bool m_printing = false; // drawing the frame for paper: no overlay
};

} // namespace t7
