#pragma once

#include "view/ViewState.h"

#include <QOpenGLWidget>

namespace t7 {

class CT7WinDoc;
class CommandTable;

// The 3D map view in the main window's client area: viewing state, selection, edit mode and the
// tool windows that follow it.
class CT7WinView : public QOpenGLWidget {
    Q_OBJECT
public:
    // Registers the view's commands in commands; the tool windows are created hidden.
    CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent = nullptr);
    ~CT7WinView() override;

    ViewState state;

protected:
    void paintGL() override;

private:
    CT7WinDoc& m_doc;
    CommandTable& m_commands;
};

} // namespace t7
