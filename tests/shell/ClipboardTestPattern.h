// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/MapGrid.h"

#include <memory>

namespace t7 {

// The blocks that the clipboard window tests and their helper process both put into a grid, each
// saying where it came from.
struct ClipboardTestPattern {
    static Block At(int x, int y, int z) {
        Block b;
        b.type = uint16_t(x | (y << 8));
        b.ext = uint8_t(0x40 | z);
        b.left = uint8_t(x);
        b.right = uint8_t(y);
        b.top = uint8_t(z + 1);
        b.bottom = 0xA5;
        b.lid = uint8_t(x ^ y ^ 0x33);
        return b;
    }

    // Writes the pattern into every cube of grid.
    static void Fill(MapGrid& grid) {
        for (int z = 0; z < MapGrid::Layers; ++z)
            for (int y = 0; y < MapGrid::Height; ++y)
                for (int x = 0; x < MapGrid::Width; ++x)
                    grid.At(x, y, z) = At(x, y, z);
    }
};

} // namespace t7
