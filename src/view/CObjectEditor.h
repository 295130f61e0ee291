#pragma once

#include <QObject>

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

private:
    CT7WinView& m_view;
    CommandTable& m_commands;
};

} // namespace t7
