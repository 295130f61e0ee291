// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeHit.h"
#include "core/edit/ObjectDrag.h"
#include "shell/view/MouseTool.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <array>
#include <functional>
#include <optional>

class QMouseEvent;

namespace t7 {

class CT7WinDoc;
class CommandTable;
class MapViewport;

// The map view's object edit mode: dragging objects and cars with the mouse (the record follows
// the pointer on its own plane; with Shift it turns, with Ctrl it rises and falls), and the
// right-click object menu with its Add, Properties and Delete commands. It takes
// every press, move and release the view hands it.
class CObjectEditor : public QObject, public MouseTool {
    Q_OBJECT
public:
    // Registers the four object menu commands in commands; doc, viewport and commands must
    // outlive it.
    CObjectEditor(CT7WinDoc& doc, MapViewport& viewport, CommandTable& commands);
    ~CObjectEditor() override;

    bool MousePress(QMouseEvent* event) override;
    bool MouseMove(QMouseEvent* event) override;
    bool MouseRelease(QMouseEvent* event) override;

    // The state of a drag: whether one is going on, which record it moves and the last pointer
    // position seen (client coordinates).
    bool ButtonDown() const { return m_buttonDown; }
    int DragObject() const { return m_dragObject; }
    QPoint LastPoint() const { return m_lastPoint; }
    // What the last object menu was opened on: the record index (-1 for none) and the cube
    // whose lid was under the pointer (x, y, z; kept from an earlier menu when no lid was hit).
    int MenuObject() const { return m_menuObject; }
    std::array<int, 3> MenuCube() const { return m_menuCube; }

    using PickObjectHook = std::function<std::optional<int>(QPoint point)>;
    using PickCubeHook = std::function<std::optional<CubeHit>(QPoint point)>;
    // Replace the view's picking; empty hooks restore it.
    void SetPickHooks(PickObjectHook pickObject, PickCubeHook pickCube);

    static constexpr const char* OutOfMemoryMessage =
        QT_TRANSLATE_NOOP("t7::CObjectEditor", "Out of memory???");

private:
    void RegisterCommands();
    void ObjectMenu(QPoint point);
    void AddRecord(bool car);
    void EditRecord();
    void DeleteRecord();
    std::optional<int> PickObject(QPoint point);
    std::optional<CubeHit> PickCube(QPoint point);
    // Where the pointer at host point at meets the dragged record's plane, in its units.
    std::optional<ObjectDrag::Spot> SpotUnderPointer(QPointF at) const;
    // Takes hold of the dragged record at the spot under host point at: the record's offset from
    // it, which plain drag steps keep.
    void Grab(QPointF at);
    void EndDrag();

    CT7WinDoc& m_doc;
    MapViewport& m_viewport;
    QWidget& m_view; // the viewport's host, whose mouse a drag grabs
    CommandTable& m_commands;

    bool m_buttonDown = false;
    int m_dragObject = -1;
    QPoint m_lastPoint;
    std::optional<ObjectDrag::Spot> m_grab; // none: take hold afresh at the next plain step
    bool m_hadCursor = false;
    QCursor m_savedCursor;

    int m_menuObject = -1;
    std::array<int, 3> m_menuCube{};
    bool m_menuOnLid = false;

    PickObjectHook m_pickObjectHook;
    PickCubeHook m_pickCubeHook;
};

} // namespace t7
