// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/DigDown.h"

#include "core/edit/ColumnSurface.h"
#include "core/map/MapGrid.h"

namespace t7 {

// Looks up each column's uppermost block within the clipped layers and gathers the clearing of
// those cubes into one edit; grid itself is only read.
std::optional<MapEdit> DigDown::Run(const MapGrid& grid, const CubeBox& selection) {
    const CubeBox box = selection.ClippedToGrid();
    if (box.IsEmpty())
        return std::nullopt;
    MapEdit edit;
    bool any = false;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (const std::optional<int> top = ColumnSurface::Top(grid, x, y, box.z0, box.z1)) {
                edit.ChangeCube(grid, x, y, *top, Block{});
                any = true;
            }
    // Columns without a block add nothing, so an all-empty selection gives nullopt, not an empty
    // edit.
    if (!any)
        return std::nullopt;
    return edit;
}

} // namespace t7
