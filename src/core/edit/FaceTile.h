// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"
#include "core/map/Block.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace t7 {

// What a face of a block is made of: which tile byte it names, whether it is drawn and can be
// picked, and how its texture is turned; the one rule the map view, picking and Cube Edit share.
class FaceTile {
public:
    // The face's tile byte of block (the lid is Block::lid, the top side Block::top, ...);
    // nullptr for a code outside the five faces.
    static const uint8_t* Byte(const Block& block, CubeFace face) {
        switch (face) {
        case CubeFace::Lid:
            return &block.lid;
        case CubeFace::TopSide:
            return &block.top;
        case CubeFace::BottomSide:
            return &block.bottom;
        case CubeFace::LeftSide:
            return &block.left;
        case CubeFace::RightSide:
            return &block.right;
        }
        return nullptr;
    }
    static uint8_t* Byte(Block& block, CubeFace face) {
        return const_cast<uint8_t*>(Byte(std::as_const(block), face));
    }

    // The face's tile number; 0 (no face) for a code outside the five faces.
    static uint8_t Tile(const Block& block, CubeFace face) {
        const uint8_t* byte = Byte(block, face);
        return byte ? *byte : 0;
    }

    // True when the face takes its tile from the lid tiles, false for the side tiles.
    static bool UsesLidTiles(CubeFace face) { return face == CubeFace::Lid; }

    // Whether the map view draws the face and picking can hit it: the face has a tile, and a
    // flat block has no bottom or right side. False for a code outside the five faces.
    static bool Shows(const Block& block, CubeFace face) {
        if (Tile(block, face) == 0)
            return false;
        return !(block.IsFlat() && (face == CubeFace::BottomSide || face == CubeFace::RightSide));
    }

    // Whether any face of block has a tile; without one no face shows. A cheap first test for
    // scanning many blocks.
    static bool AnyTile(const Block& block) {
        static_assert(offsetof(Block, left) == 3 && offsetof(Block, lid) == 7,
                      "the five tile bytes are the last five of the record");
        return (block.Bits() >> 24) != 0;
    }

    // How the face's texture is turned: the lid rotation (0..3) for the lid, the top/bottom
    // flip (0 or 1) for the top and bottom sides, the left/right flip for the left and right
    // sides; 0 for a code outside the five faces.
    static int Turn(const Block& block, CubeFace face) {
        switch (face) {
        case CubeFace::Lid:
            return block.LidRotation();
        case CubeFace::TopSide:
        case CubeFace::BottomSide:
            return block.FlipTopBottom();
        case CubeFace::LeftSide:
        case CubeFace::RightSide:
            return block.FlipLeftRight();
        }
        return 0;
    }
};

} // namespace t7
