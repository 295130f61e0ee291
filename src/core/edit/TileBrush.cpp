// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileBrush.h"

#include "core/edit/FaceTile.h"

namespace t7 {

// Copies a tile and its turn between the brush and one face of a block, in either direction.
// TileFor and PickFrom both ask FaceTile::UsesLidTiles which of the brush's two tiles is meant, so
// picking a lid leaves the side tile and its flip as they were.
uint8_t TileBrush::TileFor(CubeFace face) const {
    return FaceTile::UsesLidTiles(face) ? lidTile : sideTile;
}

void TileBrush::PaintOnto(Block& block, CubeFace face) const {
    uint8_t* byte = FaceTile::Byte(block, face);
    // Without a tile byte for this face the block stays wholly unchanged, its rotation and flip
    // bits included.
    if (!byte)
        return;
    *byte = TileFor(face);
    switch (face) {
    case CubeFace::Lid:
        block.SetLidRotation(lidRotation);
        break;
    case CubeFace::TopSide:
    case CubeFace::BottomSide:
        block.SetFlipTopBottom(sideFlip);
        break;
    case CubeFace::LeftSide:
    case CubeFace::RightSide:
        block.SetFlipLeftRight(sideFlip);
        break;
    }
}

bool TileBrush::PickFrom(const Block& block, CubeFace face) {
    if (!FaceTile::Shows(block, face))
        return false;
    if (FaceTile::UsesLidTiles(face)) {
        lidTile = FaceTile::Tile(block, face);
        lidRotation = FaceTile::Turn(block, face);
    } else {
        sideTile = FaceTile::Tile(block, face);
        // The brush holds a side's turn as a bool, so a non-zero turn counts as flipped.
        sideFlip = FaceTile::Turn(block, face) != 0;
    }
    return true;
}

} // namespace t7
