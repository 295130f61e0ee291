// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/SelectorRules.h"

namespace t7 {

// Holds the limits for editing a selection's start and end coordinates. Accepts judges a proposed
// value against the opposite end and refuses a crossing, whereas Typed takes any value in range
// and drags the opposite end along. Both read the box through Coordinate and leave the given
// selection unchanged.
int SelectorRules::Maximum(int axis) {
    switch (axis) {
    case 0:
    case 1:
        return 255;
    case 2:
        return 5;
    default:
        // With -1 as the maximum, every value fails the range tests in Accepts and Typed, so an
        // unknown axis is refused.
        return -1;
    }
}

int32_t SelectorRules::Coordinate(const Selection& selection, Row row, int axis) {
    const bool start = row == Row::Start;
    switch (axis) {
    case 0:
        return start ? selection.x0 : selection.x1;
    case 1:
        return start ? selection.y0 : selection.y1;
    default:
        return start ? selection.z0 : selection.z1;
    }
}

bool SelectorRules::Accepts(const Selection& selection, Row row, int axis, int proposed) {
    if (proposed < 0 || proposed > Maximum(axis))
        return false;
    const int32_t start = Coordinate(selection, Row::Start, axis);
    const int32_t end = Coordinate(selection, Row::End, axis);
    // On an axis whose ends are already crossed, neither end accepts a value here; Typed can still
    // mend it.
    if (start > end)
        return false;
    return row == Row::Start ? proposed <= end : proposed >= start;
}

std::optional<Selection> SelectorRules::Typed(const Selection& selection, Row row, int axis,
                                              int value) {
    if (value < 0 || value > Maximum(axis))
        return std::nullopt;
    Selection typed = selection;
    if (row == Row::Start) {
        typed.SetStart(axis, value);
        // Typing start 30 into 10..20 gives 30..30, so the typed axis never ends up crossed.
        if (Coordinate(typed, Row::End, axis) < value)
            typed.SetEnd(axis, value);
    } else {
        typed.SetEnd(axis, value);
        if (Coordinate(typed, Row::Start, axis) > value)
            typed.SetStart(axis, value);
    }
    return typed;
}

} // namespace t7
