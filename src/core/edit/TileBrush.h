// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"
#include "core/map/Block.h"

#include <cstdint>

namespace t7 {

// The tiles a paint tool puts on faces: the current lid tile with its rotation and the current
// side tile with its flip. Painting and picking change only a face's tile byte and the bits
// that turn its texture.
struct TileBrush {
    uint8_t lidTile = 1;  // 1..255
    int lidRotation = 0;  // quarter turns, 0..3
    uint8_t sideTile = 1; // 1..255
    bool sideFlip = false;

    // The brush's tile for face's kind: the lid tile for the lid, the side tile for a side.
    uint8_t TileFor(CubeFace face) const;
    // Puts the brush on face of block: its tile byte, and the lid rotation for the lid or the
    // flip of the face's pair (top/bottom or left/right) for a side. Every other bit stays.
    void PaintOnto(Block& block, CubeFace face) const;
    // The eyedropper: takes face's tile and its rotation or flip from block as the current one
    // of its kind. False, with the brush unchanged, when the face is not drawn.
    bool PickFrom(const Block& block, CubeFace face);

    friend bool operator==(const TileBrush&, const TileBrush&) = default;
};

} // namespace t7
