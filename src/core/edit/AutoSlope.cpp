// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/AutoSlope.h"

#include "core/edit/ColumnSurface.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <array>
#include <optional>

namespace t7 {

namespace {

// The level of the ground in column (x, y): 6 minus the layer of its topmost non-empty block,
// 0 for a column of air.
int GroundLevel(const MapGrid& grid, int x, int y) {
    const std::optional<int> z = ColumnSurface::Top(grid, x, y);
    return z ? MapGrid::Layers - *z : 0;
}

// The block of one column of a box that takes a slope.
struct RampCube {
    int z = 0;
    // The cube is empty and takes a copy of the ground block just below it.
    bool built = false;
};

// The ramp's cube in column (x, y) of box (inside the grid): the topmost block within the box's
// layers, else the cube in its lowest layer when the ground lies just below; nothing else.
std::optional<RampCube> RampCubeOf(const MapGrid& grid, const Selection& box, int x, int y) {
    if (const std::optional<int> z = ColumnSurface::Top(grid, x, y, box.z0, box.z1))
        return RampCube{*z, false};
    if (box.z1 + 1 < MapGrid::Layers && !grid.At(x, y, box.z1 + 1).IsEmpty())
        return RampCube{box.z1, true};
    return std::nullopt;
}

// The most common ground level of the columns just outside box on one side; nothing when that
// side lies outside the map.
std::optional<int> NeighbourLevel(const MapGrid& grid, const Selection& box,
                                  AutoSlope::Direction side) {
    std::array<int, MapGrid::Layers + 1> counts{};
    int found = 0;
    auto count = [&](int x, int y) {
        if (x >= 0 && x < MapGrid::Width && y >= 0 && y < MapGrid::Height) {
            ++counts[size_t(GroundLevel(grid, x, y))];
            ++found;
        }
    };
    switch (side) {
    case AutoSlope::Direction::North:
        for (int x = box.x0; x <= box.x1; ++x)
            count(x, box.y0 - 1);
        break;
    case AutoSlope::Direction::South:
        for (int x = box.x0; x <= box.x1; ++x)
            count(x, box.y1 + 1);
        break;
    case AutoSlope::Direction::West:
        for (int y = box.y0; y <= box.y1; ++y)
            count(box.x0 - 1, y);
        break;
    case AutoSlope::Direction::East:
        for (int y = box.y0; y <= box.y1; ++y)
            count(box.x1 + 1, y);
        break;
    }
    if (found == 0)
        return std::nullopt;
    // max_element returns the first of equal counts, so a tie goes to the lower level: two columns
    // at level 2 and two at 3 give 2.
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

AutoSlope::Direction Opposite(AutoSlope::Direction d) {
    using D = AutoSlope::Direction;
    switch (d) {
    case D::North:
        return D::South;
    case D::South:
        return D::North;
    case D::West:
        return D::East;
    case D::East:
        return D::West;
    }
    return D::North;
}

// Also the order of preference in GuessDirection, where the first direction that fits wins.
constexpr AutoSlope::Direction AllDirections[] = {
    AutoSlope::Direction::North, AutoSlope::Direction::South, AutoSlope::Direction::West,
    AutoSlope::Direction::East};

} // namespace

int AutoSlope::Length(Kind kind) {
    switch (kind) {
    case Kind::OneCube:
        return 1;
    case Kind::TwoCubes:
        return 2;
    case Kind::EightCubes:
        return 8;
    }
    return 1;
}

// Slope numbers are grouped by kind, then by direction, then by position within the ramp. A
// direction of value 1 with EightCubes at position 10 has i = 2 and gives 9 + 8 + 2 = 19.
int AutoSlope::SlopeNumber(Direction direction, Kind kind, int position) {
    const int dir = int(direction);
    // A selection longer than the ramp repeats it. The second modulo makes negative positions
    // count back from the end: -1 of 8 becomes 7.
    const int i = ((position % Length(kind)) + Length(kind)) % Length(kind);
    switch (kind) {
    case Kind::OneCube:
        return 41 + dir;
    case Kind::TwoCubes:
        return 1 + 2 * dir + i;
    case Kind::EightCubes:
        return 9 + 8 * dir + i;
    }
    return 0;
}

int AutoSlope::LengthAlong(const Selection& box, Direction direction) {
    if (box.IsEmpty())
        return 0;
    const bool rows = direction == Direction::North || direction == Direction::South;
    return rows ? box.y1 - box.y0 + 1 : box.x1 - box.x0 + 1;
}

AutoSlope::Kind AutoSlope::DefaultKind(const Selection& box, Direction direction) {
    switch (LengthAlong(box, direction)) {
    case 1:
        return Kind::OneCube;
    case 2:
        return Kind::TwoCubes;
    // Also taken for lengths from 3 to 7, where the ramp is cut off before its end, and for the 0
    // of an empty box.
    default:
        return Kind::EightCubes;
    }
}

// A box wholly outside the grid comes out with a lower bound above its upper one, so callers test
// IsEmpty on the result before using it.
Selection AutoSlope::ClipToGrid(const Selection& box) {
    Selection clipped = box;
    clipped.x0 = std::max(box.x0, 0);
    clipped.y0 = std::max(box.y0, 0);
    clipped.z0 = std::max(box.z0, 0);
    clipped.x1 = std::min(box.x1, MapGrid::Width - 1);
    clipped.y1 = std::min(box.y1, MapGrid::Height - 1);
    clipped.z1 = std::min(box.z1, MapGrid::Layers - 1);
    return clipped;
}

AutoSlope::Direction AutoSlope::GuessDirection(const MapGrid& grid, const Selection& selected) {
    const Selection box = ClipToGrid(selected);
    if (box.IsEmpty())
        return Direction::North;
    std::array<std::optional<int>, 4> neighbour;
    for (Direction d : AllDirections)
        neighbour[size_t(d)] = NeighbourLevel(grid, box, d);
    // One level above the ground on the opposite side: the ramp joins the two.
    for (Direction d : AllDirections) {
        const auto& here = neighbour[size_t(d)];
        const auto& there = neighbour[size_t(Opposite(d))];
        if (here && there && *here == *there + 1)
            return d;
    }
    // Else one level above the selection's own surface (its highest top; for a ramp to be built,
    // the ground under it).
    int surface = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (const auto cube = RampCubeOf(grid, box, x, y))
                surface = std::max(surface, MapGrid::Layers - cube->z - int(cube->built));
    for (Direction d : AllDirections) {
        const auto& here = neighbour[size_t(d)];
        if (surface > 0 && here && *here == surface + 1)
            return d;
    }
    return Direction::North;
}

std::optional<MapEdit> AutoSlope::Edit(const MapGrid& grid, const Selection& selected,
                                       Direction direction, Kind kind) {
    const Selection box = ClipToGrid(selected);
    if (box.IsEmpty())
        return std::nullopt;
    const int width = box.x1 - box.x0 + 1;
    const int depth = box.y1 - box.y0 + 1;
    MapEdit edit;
    const std::span<Block> blocks = edit.ChangeBlocks(grid, box);
    const auto at = [&](int x, int y, int z) -> Block& {
        return blocks[(size_t(z - box.z0) * size_t(depth) + size_t(y - box.y0)) * size_t(width) +
                      size_t(x - box.x0)];
    };
    bool any = false;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const std::optional<RampCube> cube = RampCubeOf(grid, box, x, y);
            if (!cube)
                continue;
            // Counted from the ramp's low end, which lies opposite the direction it rises to.
            int position = 0;
            switch (direction) {
            case Direction::North:
                position = box.y1 - y;
                break;
            case Direction::South:
                position = y - box.y0;
                break;
            case Direction::West:
                position = box.x1 - x;
                break;
            case Direction::East:
                position = x - box.x0;
                break;
            }
            Block& block = at(x, y, cube->z);
            if (cube->built)
                block = grid.At(x, y, cube->z + 1);
            block.SetSlope(SlopeNumber(direction, kind, position));
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return edit;
}

UiText AutoSlope::RampText(const MapGrid& grid, const Selection& selected) {
    const Selection box = ClipToGrid(selected);
    if (box.IsEmpty())
        return {};
    int highest = MapGrid::Layers, lowest = -1;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (const std::optional<RampCube> cube = RampCubeOf(grid, box, x, y)) {
                highest = std::min(highest, cube->z);
                lowest = std::max(lowest, cube->z);
            }
    if (lowest < 0)
        return {};
    if (lowest + 1 >= MapGrid::Layers)
        return T7_TR("t7::AutoSlope", "The ramp rises from the floor of the map to layer %1.")
            .Arg(highest);
    return T7_TR("t7::AutoSlope", "The ramp rises from layer %1 to layer %2.")
        .Arg(lowest + 1)
        .Arg(highest);
}

} // namespace t7
