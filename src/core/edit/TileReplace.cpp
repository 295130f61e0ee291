// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileReplace.h"

#include "core/edit/CubeChanges.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <array>

namespace t7 {

TileReplace::Result TileReplace::Run(const MapGrid& grid, uint8_t from, uint8_t to, TileFaces faces,
                                     const CubeBox& box) {
    Result result;
    const CubeBox cut = box.ClippedToGrid();
    if (from == 0 || from == to || cut.IsEmpty())
        return result;
    const bool lids = faces != TileFaces::Sides, sides = faces != TileFaces::Lids;
    const size_t width = size_t(cut.Nx());
    std::array<Block, MapGrid::Width> row{};
    for (int z = cut.z0; z <= cut.z1; ++z)
        for (int y = cut.y0; y <= cut.y1; ++y) {
            const Block* source = &grid.At(cut.x0, y, z);
            bool copied = false;
            for (size_t i = 0; i < width; ++i) {
                if (!TileSearch::Uses(source[i], from, faces))
                    continue;
                if (!copied) {
                    std::copy_n(source, width, row.begin());
                    copied = true;
                }
                Block& block = row[i];
                size_t changed = 0;
                auto replace = [&](uint8_t& tile) {
                    if (tile == from) {
                        tile = to;
                        ++changed;
                    }
                };
                if (lids)
                    replace(block.lid);
                if (sides) {
                    replace(block.left);
                    replace(block.right);
                    replace(block.top);
                    replace(block.bottom);
                }
                result.faces += changed;
                ++result.cubes;
            }
            if (copied)
                CubeChanges::AddRow(result.edit, grid, cut.x0, y, z,
                                    std::span<const Block>(row.data(), width));
        }
    return result;
}

std::string TileReplace::CountText(size_t faces, size_t cubes) {
    return std::to_string(faces) + (faces == 1 ? " face" : " faces") + " changed in " +
           std::to_string(cubes) + (cubes == 1 ? " cube" : " cubes");
}

} // namespace t7
