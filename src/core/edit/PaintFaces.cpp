// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintFaces.h"

#include "core/edit/FaceTile.h"

#include <algorithm>
#include <cstdlib>

namespace t7 {

// Decides which faces may be painted and builds the edits that paint them, one face or a line of
// lids. Both builders ask CanPaint, then brush a copy of the block and record the difference
// against the grid, which is never written here. CanPaint tests the bounds first because the layer
// lookup and grid.At that follow rely on valid coordinates.
bool PaintFaces::CanPaint(const MapGrid& grid, const CubeHit& face, const HiddenLayers& hidden) {
    return MapGrid::Contains(face.x, face.y, face.z) && !hidden[size_t(face.z)] &&
           FaceTile::Shows(grid.At(face.x, face.y, face.z), face.face);
}

MapEdit PaintFaces::Face(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                         const HiddenLayers& hidden) {
    MapEdit edit;
    if (!CanPaint(grid, face, hidden))
        return edit;
    Block after = grid.At(face.x, face.y, face.z);
    brush.PaintOnto(after, face.face);
    edit.ChangeCube(grid, face.x, face.y, face.z, after);
    return edit;
}

MapEdit PaintFaces::LidLine(const MapGrid& grid, const CubeHit& from, const CubeHit& to,
                            const TileBrush& brush, const HiddenLayers& hidden) {
    if (from.face != CubeFace::Lid || to.face != CubeFace::Lid || from.z != to.z ||
        !MapGrid::Contains(from.x, from.y, from.z) || !MapGrid::Contains(to.x, to.y, to.z))
        return {};
    // The cubes a line between the two cube centres passes through, one per step along its
    // longer axis (an 8-connected line), each once.
    MapEdit edit;
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = to.x >= from.x ? 1 : -1, sy = to.y >= from.y ? 1 : -1;
    // error weighs the two axes against each other, and one pass may step both. From (0, 0) to (3,
    // 1) it starts at 2 and visits (0, 0), (1, 0), (2, 1), (3, 1).
    int x = from.x, y = from.y, error = dx - dy;
    while (true) {
        const CubeHit lid{x, y, from.z, CubeFace::Lid};
        // A cube that can't be painted is skipped without ending the line.
        if (CanPaint(grid, lid, hidden)) {
            Block after = grid.At(x, y, from.z);
            brush.PaintOnto(after, CubeFace::Lid);
            edit.ChangeCube(grid, x, y, from.z, after);
        }
        // Tested after painting, so the last cube is included and a line from a lid to itself
        // paints one.
        if (x == to.x && y == to.y)
            break;
        // Taken once, before either update, so that both tests judge the same error.
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += sx;
        }
        if (twice < dx) {
            error += dx;
            y += sy;
        }
    }
    return edit;
}

} // namespace t7
