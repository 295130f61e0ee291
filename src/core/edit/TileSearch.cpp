// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileSearch.h"

#include "core/map/MapGrid.h"

#include <tuple>

namespace t7 {

// Finds the next cube that uses a tile in a single pass over the box. The pass returns at the
// first match after the start position, and keeps the earliest match of all as the answer for
// wrapping round.
std::optional<CubeBox> TileSearch::FindNext(const MapGrid& grid, uint8_t tile, TileFaces faces,
                                            const CubeBox& scope, int afterX, int afterY,
                                            int afterZ) {
    const CubeBox box = scope.ClippedToGrid();
    std::optional<CubeBox> first;
    // With z leading, tuple comparison follows the nesting of the loops: (1, 0, 0) comes after (0,
    // 255, 255).
    const auto start = std::make_tuple(afterZ, afterY, afterX);
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y) {
            const Block* row = &grid.At(0, y, z);
            for (int x = box.x0; x <= box.x1; ++x) {
                if (!Uses(row[x], tile, faces))
                    continue;
                if (std::make_tuple(z, y, x) > start)
                    return CubeBox::Cube(x, y, z);
                // A match here lies at or before the start, so it counts only if the pass finds
                // none later.
                if (!first)
                    first = CubeBox::Cube(x, y, z);
            }
        }
    return first;
}

} // namespace t7
