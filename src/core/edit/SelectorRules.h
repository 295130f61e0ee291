// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"

#include <cstdint>

namespace t7 {

// Decides which values the Selector's six number fields may take, so that a field never leaves
// its range and never puts a start above its end.
class SelectorRules {
public:
    // The Selector's two rows: the selection's start and its end coordinates.
    enum class Row { Start, End };

    // The largest value a field of axis (0 x, 1 y, 2 z) takes: 255 for x and y, 5 for z. Axes
    // outside 0..2 give -1.
    static int Maximum(int axis);

    // The selection's coordinate shown in row at axis; axis is 0..2.
    static int32_t Coordinate(const Selection& selection, Row row, int axis);

    // Whether the field at row and axis may change to proposed: proposed lies in 0..Maximum(axis),
    // the axis is not already empty (its start above its end), and the start stays at or below
    // the end afterwards.
    static bool Accepts(const Selection& selection, Row row, int axis, int proposed);
};

} // namespace t7
