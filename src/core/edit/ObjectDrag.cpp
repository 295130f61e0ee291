// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ObjectDrag.h"

#include "core/edit/CameraLens.h"
#include "core/edit/MapRegion.h"
#include "core/edit/ObjectList.h"

#include <algorithm>
#include <cmath>

namespace t7 {

// Turns pointer input into changes of one object record. A drag to a place goes through
// SpotUnderPointer, whose result MoveEdit rounds into the record's units; turning, raising and
// shifting by pixel steps go through StepEdit, which lets Apply alter a copy and wraps the
// difference as an edit. Nothing is remembered between calls, so each edit starts from the record
// as it stands in the list passed in.
std::optional<ObjectDrag::Spot> ObjectDrag::SpotUnderPointer(const ViewState& view,
                                                             const MapObject& object, double x,
                                                             double y, double width,
                                                             double height) {
    const std::optional<CameraLens::Point> world =
        CameraLens::PointerOnPlane(view, x, y, width, height, double(MapRegion::ObjectZ(object.z)));
    if (!world)
        return std::nullopt;
    // MapRegion::ObjectX and ObjectY backwards.
    const MapRegion region = MapRegion::FromView(view);
    // World y runs against the map's y, hence its minus sign. With x0 10, halfX 5 and a world x of
    // -2, the spot's x is (-2 + 10 + 5) * 64 = 832.
    return Spot{(world->x + double(region.x0) + double(region.halfX)) * 64.0,
                (double(region.y0) - double(region.halfY) - world->y) * 64.0};
}

MapEdit ObjectDrag::MoveEdit(const std::vector<MapObject>& objects, int index, Spot spot) {
    MapEdit edit;
    if (!ObjectList::IsIndex(objects, index))
        return edit;
    // The clamp has to come before the cast, because converting an out-of-range double to uint16_t
    // is undefined: 70000.0 becomes 65535 and -3.2 becomes 0.
    const auto unit = [](double v) { return uint16_t(std::clamp(std::round(v), 0.0, 65535.0)); };
    const MapObject& stored = objects[size_t(index)];
    MapObject moved = stored;
    moved.x = unit(spot.x);
    moved.y = unit(spot.y);
    if (!(moved == stored))
        edit.ChangeObject(size_t(index), stored, moved);
    return edit;
}

std::optional<ObjectDrag::Point> ObjectDrag::EdgeWrap(int px, int py, int width, int height) {
    // The landing pixel lies one short of the opposite trigger, so a wrap does not set off
    // another: at width 1920, 1915 goes to 6 and 5 goes to 1914. In a corner the x test wins and
    // py is kept.
    if (px >= width - 5)
        return Point{6, py};
    if (px <= 5)
        return Point{width - 6, py};
    if (py >= height - 5)
        return Point{px, 6};
    if (py <= 5)
        return Point{px, height - 6};
    return std::nullopt;
}

bool ObjectDrag::Apply(MapObject& object, int dx, int dy, bool shift, bool ctrl) {
    const MapObject before = object;
    if (shift) {
        // Added as int so that the sum can fall below zero before it is clamped: 10 with dx -30
        // gives 0, not a wrapped value.
        object.rotation = uint16_t(std::clamp(int(object.rotation) + dx, 0, MaxRotation));
    } else if (ctrl) {
        // Heights are 64 per layer from the top of layer 0, so the 64 * 0 - 1 that a new object
        // on the uppermost layer gets means "just above it": read the stored word as signed.
        object.z = uint16_t(std::clamp(int(int16_t(object.z)) + dx, 0, MaxHeight));
    } else {
        object.x = uint16_t(object.x + dx);
        object.y = uint16_t(object.y + dy);
    }
    // Compares whole records, so a step swallowed by a clamp, such as rotation 1024 with dx 5,
    // counts as no change.
    return !(object == before);
}

MapEdit ObjectDrag::StepEdit(const std::vector<MapObject>& objects, int index, int dx, int dy,
                             bool shift, bool ctrl) {
    MapEdit edit;
    if (!ObjectList::IsIndex(objects, index))
        return edit;
    const MapObject& stored = objects[size_t(index)];
    MapObject moved = stored;
    if (Apply(moved, dx, dy, shift, ctrl))
        edit.ChangeObject(size_t(index), stored, moved);
    return edit;
}

} // namespace t7
