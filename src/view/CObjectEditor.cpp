/*
 * Holds references to the view and the command table; the three mouse handlers ignore the events
 * they receive.
 */
#include "view/CObjectEditor.h"

namespace t7 {

CObjectEditor::CObjectEditor(CT7WinView& view, CommandTable& commands)
    : m_view(view), m_commands(commands) {}
CObjectEditor::~CObjectEditor() = default;

void CObjectEditor::MousePress(QMouseEvent*) {}
void CObjectEditor::MouseMove(QMouseEvent*) {}
void CObjectEditor::MouseRelease(QMouseEvent*) {}

} // namespace t7
