// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeHit.h"

#include <QCursor>
#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>

class QMouseEvent;

namespace t7 {

class CT7WinView;
class CommandTable;

// The map view's object edit mode: dragging, turning and raising objects and cars with the
// mouse, and the right-click object menu with its Add, Properties and Delete commands.
class CObjectEditor : public QObject {
    Q_OBJECT
public:
    // Registers the four object menu commands in commands; view and commands must outlive it.
    CObjectEditor(CT7WinView& view, CommandTable& commands);
    ~CObjectEditor() override;

    // Mouse events of the view while it is in object edit mode (client coordinates).
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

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

    static constexpr const char* OutOfMemoryMessage = "Out of memory???";

private:
    void RegisterCommands();
    void ObjectMenu(QPoint point);
    void AddRecord(bool car);
    void EditRecord();
    void DeleteRecord();
    // The warning beep and an OK box with text.
    void Warn(const char* text);
    std::optional<int> PickObject(QPoint point);
    std::optional<CubeHit> PickCube(QPoint point);
    void EndDrag();

    CT7WinView& m_view;
    CommandTable& m_commands;

    bool m_buttonDown = false;
    int m_dragObject = -1;
    QPoint m_lastPoint;
    bool m_hadCursor = false;
    QCursor m_savedCursor;

    int m_menuObject = -1;
    std::array<int, 3> m_menuCube{};
    bool m_menuOnLid = false;

    PickObjectHook m_pickObjectHook;
    PickCubeHook m_pickCubeHook;
};

} // namespace t7
