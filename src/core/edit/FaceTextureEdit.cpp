// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/FaceTextureEdit.h"

#include "core/edit/FaceTile.h"

namespace t7 {

MapEdit FaceTextureEdit(const MapGrid& grid, int x, int y, int z, CubeFace face, int tile) {
    MapEdit edit;
    for (Block& changed : edit.ChangeBlocks(grid, MapEdit::Box{x, y, z, 1, 1, 1}))
        if (uint8_t* target = FaceTile::Byte(changed, face))
            *target = uint8_t(tile & 0xFF);
    return edit;
}

} // namespace t7
