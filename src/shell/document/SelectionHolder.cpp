// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/SelectionHolder.h"

namespace t7 {

// Passes changes of the one shared selection box on to its listeners: the setters emit without
// comparing, while Move emits only when the box accepted the move.
void SelectionHolder::Set(const Selection& box) {
    m_box = box;
    emit Changed();
}

void SelectionHolder::SetStart(int axis, int value) {
    m_box.SetStart(axis, value);
    emit Changed();
}

void SelectionHolder::SetEnd(int axis, int value) {
    m_box.SetEnd(axis, value);
    emit Changed();
}

bool SelectionHolder::Move(SelectionMove move) {
    if (!m_box.Move(move))
        return false;
    emit Changed();
    return true;
}

} // namespace t7
