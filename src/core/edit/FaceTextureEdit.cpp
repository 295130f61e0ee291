// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/FaceTextureEdit.h"

#include "core/edit/FaceTile.h"

namespace t7 {

// Overwrites one tile byte of the hit cube inside a new edit; a tile of 300 is stored as 44 (300 &
// 0xFF).
MapEdit FaceTextureEdit(const MapGrid& grid, const CubeHit& hit, int tile) {
    MapEdit edit;
    for (Block& changed : edit.ChangeBlocks(grid, CubeBox::Cube(hit.x, hit.y, hit.z)))
        if (uint8_t* target = FaceTile::Byte(changed, hit.face))
            *target = uint8_t(tile & 0xFF);
    return edit;
}

} // namespace t7
