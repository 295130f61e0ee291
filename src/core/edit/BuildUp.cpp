// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/BuildUp.h"

#include "core/edit/ColumnSurface.h"
#include "core/map/MapGrid.h"

#include <utility>

namespace t7 {

// Copies each column's surface block into the empty cube above it, gathering the changes in one
// edit while reading from the unchanged grid. Gives nothing when the clipped selection is empty or
// no column can be raised.
std::optional<BuildUp::Result> BuildUp::Run(const MapGrid& grid, const CubeBox& selection,
                                            uint8_t sideTile) {
    const CubeBox box = selection.ClippedToGrid();
    if (box.IsEmpty())
        return std::nullopt;
    MapEdit edit;
    bool any = false;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            const std::optional<int> top = ColumnSurface::Top(grid, x, y, box.z0);
            // Layer numbers fall going up, so a block in layer 0 has no cube above it.
            if (!top || *top == 0 || !grid.At(x, y, *top - 1).IsEmpty())
                continue;
            Block copy = grid.At(x, y, *top);
            for (uint8_t* tile : {&copy.left, &copy.right, &copy.top, &copy.bottom})
                if (*tile == 0)
                    *tile = sideTile;
            edit.ChangeCube(grid, x, y, *top - 1, copy);
            any = true;
        }
    if (!any)
        return std::nullopt;
    Result result{std::move(edit), selection};
    // Both bounds move together, keeping the selection's height.
    if (selection.z0 > 0) {
        --result.selection.z0;
        --result.selection.z1;
    }
    return result;
}

} // namespace t7
