// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/ViewState.h"
#include "core/map/MapObject.h"

#include <optional>
#include <vector>

namespace t7 {

// The arithmetic of dragging an object or car with the mouse: moving the record so that the
// spot of its plane under the pointer stays under it, turning and raising it by pointer steps,
// and keeping the hidden pointer away from the screen's edges while it turns or raises.
class ObjectDrag {
public:
    struct Point {
        int x = 0;
        int y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    // A point of the plane an object is drawn in, in the record's units: 64 a cube, x across the
    // map and y down it.
    struct Spot {
        double x = 0.0;
        double y = 0.0;
    };
    // Where the line of sight at (x, y) of a width x height view (pixels from its top-left
    // corner, as CameraLens::PointerOnPlane takes them) meets the plane object is drawn in,
    // through the lens the view draws with; nothing where that plane does not lie ahead of the
    // eye there.
    static std::optional<Spot> SpotUnderPointer(const ViewState& view, const MapObject& object,
                                                double x, double y, double width, double height);
    // The move of the record at index to spot, rounded to whole units and held to 0..65535; an
    // empty edit when index names no record or the record is there already.
    static MapEdit MoveEdit(const std::vector<MapObject>& objects, int index, Spot spot);

    // Given the pointer at (px, py) on a screen of width x height pixels (origin at the screen's
    // top-left), the position to move it to when it has come within 5 pixels of an edge, or
    // nothing when it is clear of the edges. A step that moves the pointer changes no object.
    static std::optional<Point> EdgeWrap(int px, int py, int width, int height);

    // Applies one pointer step of (dx, dy) client pixels to object: with shift the rotation
    // (kept to 0..1024), else with ctrl the height by dx only (kept to 0..384), else x and y
    // (wrapping modulo 65536). Returns whether the record changed.
    static bool Apply(MapObject& object, int dx, int dy, bool shift, bool ctrl);
    // The same step as a change of the record at index; an empty edit when index names no
    // record or the step leaves it as it is.
    static MapEdit StepEdit(const std::vector<MapObject>& objects, int index, int dx, int dy,
                            bool shift, bool ctrl);

    static constexpr int MaxRotation = 1024;
    static constexpr int MaxHeight = 384;
};

} // namespace t7
