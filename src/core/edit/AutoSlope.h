// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/Selection.h"
#include "core/text/UiText.h"

#include <optional>
#include <string>

namespace t7 {

class MapGrid;

// Turns the surface of a selected box into a ramp between two levels: the topmost block of each
// column within the box gets the slope number of its place along the ramp, and nothing else of
// it changes. A column empty in the box whose ground lies just below it gets a copy of that
// ground block, sloped, in the box's lowest layer, so that the ramp rises out of the ground.
class AutoSlope {
public:
    // The direction the top rises towards, in the order of the slope table; north is towards
    // lower row numbers.
    enum class Direction { North = 0, South = 1, West = 2, East = 3 };
    // How many cubes one ramp spans: one level over 1, 2 or 8 cubes.
    enum class Kind { OneCube, TwoCubes, EightCubes };

    // The cubes one ramp of kind spans.
    static int Length(Kind kind);
    // The slope number of the cube at position (0 = the low end) of a ramp; positions past the
    // kind's length repeat it, so a longer selection holds several ramps end to end.
    static int SlopeNumber(Direction direction, Kind kind, int position);
    // The box's extent along direction, in cubes (0 for an empty box).
    static int LengthAlong(const Selection& box, Direction direction);
    // The kind that fits the box's length along direction: 1, 2 or 8 cubes; any other length
    // makes eight-cube ramps.
    static Kind DefaultKind(const Selection& box, Direction direction);
    // The side of box where the ground next to it lies one level higher (than the ground on the
    // opposite side, or else than the box's own surface); North when nothing tells.
    static Direction GuessDirection(const MapGrid& grid, const Selection& box);

    // The edit sloping box (cut to the grid); nothing when no column of the box has a block
    // within its layers or ground just below them.
    static std::optional<MapEdit> Edit(const MapGrid& grid, const Selection& box,
                                       Direction direction, Kind kind);
    // Which layers the ramp of box runs between, "The ramp rises from layer A to layer B.":
    // from the layer under its lowest sloped block to the layer of its highest; empty when there
    // is nothing to slope.
    static UiText RampText(const MapGrid& grid, const Selection& box);
    // box cut to the grid's bounds (may come out empty).
    static Selection ClipToGrid(const Selection& box);
};

} // namespace t7
