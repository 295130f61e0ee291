// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"

#include <QObject>

namespace t7 {

// The box of cubes the editor acts on, one beside the document for every window: the map view's
// drag and the Selector set it, Cube Edit, Copy, Paste and Auto Slope work on it, and the view
// and the Mini Map draw it. Each window that shows it follows Changed.
class SelectionHolder : public QObject {
    Q_OBJECT
public:
    const Selection& Get() const { return m_box; }

    // Stores box and emits Changed, also when it is the box held already (a drag over the same
    // cubes loads Cube Edit afresh).
    void Set(const Selection& box);
    // Stores value as the start (end) of axis (0 x, 1 y, 2 z) unchecked, then emits Changed.
    void SetStart(int axis, int value);
    void SetEnd(int axis, int value);
    // Moves the box by one cube when it can go that way; emits Changed and returns true then.
    bool Move(SelectionMove move);

signals:
    void Changed();

private:
    Selection m_box;
};

} // namespace t7
