// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileReplace.h"

#include "core/map/MapGrid.h"

#include <bit>
#include <cstring>

namespace t7 {

// Builds one edit that swaps a tile for another across a box, and words the outcome. Run only
// reads the grid: each changed cube goes into the edit as a whole new block, with all its matching
// bytes changed in one operation. TileSearch::AnyMatch passes over cubes without the tile, and
// TileSearch::Matches then tells which bytes to change.
TileReplace::Result TileReplace::Run(const MapGrid& grid, uint8_t from, uint8_t to, TileFaces faces,
                                     const CubeBox& box) {
    Result result;
    const CubeBox cut = box.ClippedToGrid();
    if (from == 0 || from == to || cut.IsEmpty())
        return result;
    // Each matching byte's bit 7 shifted down to bit 0, times this, turns from into to.
    const uint64_t swap = uint64_t(from ^ to);
    for (int z = cut.z0; z <= cut.z1; ++z)
        for (int y = cut.y0; y <= cut.y1; ++y) {
            // The row pointer starts at x 0, not at cut.x0, so row[x] takes grid coordinates
            // directly.
            const Block* row = &grid.At(0, y, z);
            const auto replace = [&](int x) {
                const uint64_t matches = TileSearch::Matches(row[x], from, faces);
                if (matches == 0)
                    return;
                // Each match leaves a 1 in bit 0 of its byte, so the product holds from ^ to in
                // the matching bytes and 0 elsewhere. Replacing 5 by 9, swap is 12, and 5 ^ 12
                // gives 9.
                const uint64_t bits = row[x].Bits() ^ ((matches >> 7) * swap);
                Block after;
                std::memcpy(static_cast<void*>(&after), &bits, sizeof bits);
                result.edit.ChangeCube(grid, x, y, z, after);
                // Matches sets one bit for each matching face, so the number of set bits is the
                // number of faces changed.
                result.faces += size_t(std::popcount(matches));
                ++result.cubes;
            };
            // Four cubes at a time, which cubes without the tile pass with one quick test.
            int x = cut.x0;
            // The test on x + 3 keeps all four cubes inside the box. For x from 0 to 9 this loop
            // takes 0..3 and 4..7 and leaves 8 and 9 to the loop below.
            for (; x + 3 <= cut.x1; x += 4) {
                // The single | joins the four results into one value, so a group costs one branch
                // instead of four.
                if ((TileSearch::AnyMatch(row[x], from, faces) |
                     TileSearch::AnyMatch(row[x + 1], from, faces) |
                     TileSearch::AnyMatch(row[x + 2], from, faces) |
                     TileSearch::AnyMatch(row[x + 3], from, faces)) == 0) [[likely]]
                    continue;
                for (int i = 0; i < 4; ++i)
                    replace(x + i);
            }
            for (; x <= cut.x1; ++x)
                replace(x);
        }
    return result;
}

UiText TileReplace::CountText(size_t faces, size_t cubes) {
    UiText faceCount = faces == 1 ? T7_TR("t7::TileReplace", "1 face")
                                  : T7_TR("t7::TileReplace", "%1 faces").Arg(faces);
    UiText cubeCount = cubes == 1 ? T7_TR("t7::TileReplace", "1 cube")
                                  : T7_TR("t7::TileReplace", "%1 cubes").Arg(cubes);
    return T7_TR("t7::TileReplace", "%1 changed in %2")
        .Arg(std::move(faceCount))
        .Arg(std::move(cubeCount));
}

} // namespace t7
