// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"
#include "core/document/ViewUpdate.h"
#include "core/edit/CameraDrag.h"
#include "core/edit/CubeHit.h"
#include "core/edit/ViewState.h"
#include "render/MapPicker.h"
#include "render/MapRenderer.h"
#include "shell/view/WindowGLContext.h"

#include <QMetaObject>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QImage;
class QOpenGLContext;
class QPainter;
class QPrinter;
class QRect;
class QRubberBand;
class QTimer;

namespace t7 {

class CCubeEditDlg;
class MapGLWindow;
class CMiniMapWnd;
class CObjectEditor;
class CSelectorDlg;
class CT7WinDoc;
class CommandTable;

// The 3D map view in the main window's client area: viewing state, selection, edit mode and the
// tool windows that follow it. The frames are drawn into a native OpenGL window (MapGLWindow)
// that fills the view and hands its input to it; keyboard focus given to the view goes to that
// window.
class CT7WinView : public QWidget {
    Q_OBJECT
public:
    // Registers the view's commands in commands (which must outlive the view) and creates the
    // three tool windows, hidden unless their saved placement says otherwise.
    CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent = nullptr);
    // Releases the GL resources, then deletes the mini-map, Cube Edit and Selector windows in
    // that order (each saves its placement).
    ~CT7WinView() override;

    ViewState state;

    CT7WinDoc& Document() const { return m_doc; }
    CMiniMapWnd* MiniMap() const { return m_miniMap.get(); }
    CCubeEditDlg* CubeEdit() const { return m_cubeEdit.get(); }
    CSelectorDlg* Selector() const { return m_selector.get(); }

    // The cube face under a client point (logical pixels); nothing when none is there.
    std::optional<CubeHit> PickCube(QPoint point);
    // The index of the object or car under a client point; nothing when none is there.
    std::optional<int> PickObject(QPoint point);

    // Stores value as the start (end) of axis (0 x, 1 y, 2 z) of the selection unchecked, then
    // SelectionChanged.
    void SetSelectionStart(int axis, int value);
    void SetSelectionEnd(int axis, int value);

    // Centres the drawn area on map column x, row y.
    void JumpTo(int x, int y);
    // After every change of state.selection: refreshes the Selector and Cube Edit windows and
    // redraws.
    void SelectionChanged();
    // After the document's map or style changed as change tells: brings the renderer and the
    // mini-map up to date with what changed, then SelectionChanged.
    void OnUpdate(const ViewUpdate& change = ViewUpdate::Everything());

    // The current frame as Print and Print Preview put it on paper: opaque RGB.
    QImage PrintableFrame();
    // Paints frame as large as fits into page (painter coordinates), keeping its aspect ratio,
    // centred.
    static void PaintFrame(QPainter& painter, const QRect& page, const QImage& frame);
    // Prints frame on one page of printer.
    static void PrintFrame(QPrinter& printer, const QImage& frame);

    static constexpr const char* RouteEditMessage = "Erk! Please don't press this button yet...";

    // Schedules a new frame of the view's window (hides QWidget::update: the window, not the
    // widget, shows the frame).
    void update();
    // Draws a frame and returns it as it would be shown; null before the window has a context.
    QImage grabFramebuffer();
    // The context of the view's window, and whether it exists yet; made current on that window.
    QOpenGLContext* context() const;
    bool isValid() const;
    void makeCurrent();
    void doneCurrent();
    // The window the frames are drawn into.
    MapGLWindow* GLWindow() const { return m_window; }
    // The box shown over the view while the left button drags out a selection.
    QRubberBand* SelectionBand() const { return m_band.get(); }

    // Whether the view shows its "nothing to draw" line over the black.
    bool ShowsNothingToDraw() const;
    // The client area's width over its height.
    double Aspect() const;
    // How long the pointer rests between two looks at what lies under it.
    static constexpr int PointerLookMs = 50;

signals:
    // Emitted by SelectionChanged once the tool windows have been refreshed.
    void SelectionRefreshed();
    // What lies under the pointer changed: the cube (or in object edit mode the object) there,
    // empty over nothing.
    void PointerTextChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's drawing.
    void initializeGL();
    void resizeGL();
    void paintGL();
    void RegisterCommands();
    void RegisterSelectionMoves();
    void RunStateCommand(CommandId id);
    // Left-button release of a drag in map edit mode: the box between the two corners.
    void FinishDrag(QPoint release);
    // Right-button release in map edit mode: a new tile for the face under point.
    void ChangeFaceTexture(QPoint point);
    void ToggleToolWindow(CommandId id, QWidget* window);
    // Shows the information text of id unless it was offered before in this run.
    void OfferInformation(CommandId id);
    // The warning beep and an OK box with text.
    void Warn(const char* text);
    void Print(bool preview);
    void ReleaseGL();
    // Picks what lies under the last pointer position and reports it.
    void LookUnderPointer();
    // Middle button: a drag that moves the camera across the map, or with Shift turns the view.
    bool StartCameraDrag(QMouseEvent* event);

    CT7WinDoc& m_doc;
    CommandTable& m_commands;
    MapGLWindow* m_window; // owned by m_container
    QWidget* m_container;  // child filling the view, holds m_window
    WindowGLContext m_glContext;
    MapRenderer m_renderer;
    MapPicker m_picker;
    QMetaObject::Connection m_contextGoing;
    std::unique_ptr<CMiniMapWnd> m_miniMap;
    std::unique_ptr<CCubeEditDlg> m_cubeEdit;
    std::unique_ptr<CSelectorDlg> m_selector;
    std::unique_ptr<CObjectEditor> m_objectEditor;
    // A window of its own (a child widget would not show over the native window; a rubber band
    // with a parent is always a child), placed in screen coordinates; shown only during a drag.
    std::unique_ptr<QRubberBand> m_band;
    bool m_buttonDown = false; // a left-button drag is in progress (map edit mode)
    QPoint m_lastPoint;        // where that drag started, client coordinates
    CameraDrag m_cameraDrag;
    QTimer* m_pointerTimer = nullptr; // a single look at a time, at most every PointerLookMs
    QPoint m_pointer;                 // the last pointer position over the view
    QString m_pointerText;
    bool m_printing = false; // drawing the frame for paper: no overlay
    std::vector<CommandId> m_registered;
    std::array<bool, size_t(CommandId::Count)> m_infoOffered{};
};

} // namespace t7
