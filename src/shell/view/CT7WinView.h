// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"
#include "core/document/ViewUpdate.h"
#include "core/edit/CameraDrag.h"
#include "core/edit/ViewState.h"
#include "shell/base/InformationOffer.h"
#include "shell/view/MapViewport.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace t7 {

class CT7WinDoc;
class CommandTable;
class MouseTool;

// The 3D map view in the main window's client area: its viewing state and edit mode, drawn by
// its viewport with the document's selection. It turns keys, the wheel and the middle button
// into camera commands, hands the other mouse work to the tool of the current edit mode, and
// says what lies under the pointer.
class CT7WinView : public QWidget {
    Q_OBJECT
public:
    // Registers the view's commands in commands (which must outlive the view) and makes the
    // mouse tool of each edit mode; follows the document's updates and its selection.
    CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent = nullptr);
    // Takes its commands back; the viewport releases the GL resources.
    ~CT7WinView() override;

    // What the view shows, but for the selection, which is the document's (CT7WinDoc::selection):
    // every frame is drawn with that one.
    ViewState state;

    CT7WinDoc& Document() const { return m_doc; }
    MapViewport& Viewport() { return m_viewport; }
    // The mouse work of mode; null for a mode without any.
    MouseTool* Tool(EditMode mode) const;

    // Centres the drawn area on map column x, row y.
    void JumpTo(int x, int y);
    // After the document's map or style changed as change tells: brings the renderer up to date
    // with what changed and redraws.
    void OnUpdate(const ViewUpdate& change = ViewUpdate::Everything());

    static constexpr const char* RouteEditMessage =
        QT_TRANSLATE_NOOP("t7::CT7WinView", "Erk! Please don't press this button yet...");
    // The setting that keeps Tint Selection: "1" on (also when missing), "0" off.
    static constexpr const char* TintSelectionKey = "View/TintSelection";
    // How long the pointer rests between two looks at what lies under it.
    static constexpr int PointerLookMs = 50;

signals:
    // What lies under the pointer changed: the cube (or in object edit mode the object) there,
    // empty over nothing.
    void PointerTextChanged(const QString& text);
    // A passing message for the status bar, such as the tile the eyedropper picked.
    void StatusMessage(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RegisterCommands();
    void RunStateCommand(CommandId id);
    // Picks what lies under the last pointer position and reports it.
    void LookUnderPointer();
    // Middle button: a drag that moves the camera across the map, or with Shift turns the view.
    bool StartCameraDrag(QMouseEvent* event);
    MouseTool* CurrentTool() const { return Tool(state.editMode); }
    // The pointer of the current mode's tool.
    void ShowModePointer();

    CT7WinDoc& m_doc;
    CommandTable& m_commands;
    MapViewport m_viewport;
    std::map<EditMode, std::unique_ptr<MouseTool>> m_tools;
    CameraDrag m_cameraDrag;
    QTimer* m_pointerTimer = nullptr; // a single look at a time, at most every PointerLookMs
    QPoint m_pointer;                 // the last pointer position over the view
    QString m_pointerText;
    std::vector<CommandId> m_registered;
    InformationOffer m_offer;
};

} // namespace t7
