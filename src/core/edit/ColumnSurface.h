// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/MapGrid.h"

#include <algorithm>
#include <optional>

namespace t7 {

// Where a column of the map has its uppermost block: the question every tool that builds on,
// digs into or slopes the ground asks.
class ColumnSurface {
public:
    // The layer of the uppermost non-empty block of column (x, y) from layer z0 down to layer
    // z1 (both included, cut to the grid's layers); nothing when they hold only empty cubes.
    // Precondition: (x, y) is a column of the grid.
    static std::optional<int> Top(const MapGrid& grid, int x, int y, int z0 = 0,
                                  int z1 = MapGrid::Layers - 1) {
        for (int z = std::max(z0, 0); z <= std::min(z1, MapGrid::Layers - 1); ++z)
            if (!grid.At(x, y, z).IsEmpty())
                return z;
        return std::nullopt;
    }
};

} // namespace t7
