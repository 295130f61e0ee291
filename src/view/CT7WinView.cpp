#include "view/CT7WinView.h"

#include "app/CommandTable.h"
#include "map/CT7WinDoc.h"

#include <QOpenGLFunctions>

namespace t7 {

CT7WinView::CT7WinView(CT7WinDoc& doc, CommandTable& commands, QWidget* parent)
    : QOpenGLWidget(parent), m_doc(doc), m_commands(commands) {}

CT7WinView::~CT7WinView() = default;

void CT7WinView::paintGL() {
    auto* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace t7
