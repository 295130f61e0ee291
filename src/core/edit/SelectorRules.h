// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"

#include <cstdint>
#include <optional>

namespace t7 {

// Decides which values the Selector's six number fields may take: a step never leaves the
// field's range and never puts a start above its end; a typed number is always taken, moving
// the other end of its axis along where it would pass it.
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

    // The selection after value was typed into the field at row and axis: the field takes it,
    // and a start typed beyond its end moves the end with it (an end typed before its start, the
    // start), so that typing the six numbers in any order gives the box typed. Nothing for a
    // value outside 0..Maximum(axis) or an axis outside 0..2.
    static std::optional<Selection> Typed(const Selection& selection, Row row, int axis, int value);
};

} // namespace t7
