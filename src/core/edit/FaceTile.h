#pragma once

#include "core/map/Block.h"

#include <cstdint>

namespace t7 {

// Which tile byte of a block a face code (0 lid, 1 top, 2 bottom, 3 left, 4 right side) names,
// and whether the face draws from the lid tiles or the side tiles.
class FaceTile {
public:
    // The face's tile byte of block; nullptr for a face code outside 0..4.
    static uint8_t* Byte(Block& block, int face) {
        switch (face) {
        case 0:
            return &block.lid;
        case 1:
            return &block.top;
        case 2:
            return &block.bottom;
        case 3:
            return &block.left;
        case 4:
            return &block.right;
        default:
            return nullptr;
        }
    }

    static bool UsesLidTiles(int face) { return face == 0; }
};

} // namespace t7
