// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TilePalette.h"

#include <algorithm>

namespace t7 {

bool TilePalette::Choose(Kind kind, int tile) {
    // The upper bound is the last image of the kind, but at most 255, the most a tile byte holds.
    // With a count of 0 or 1 the bound is below 1, so every tile is refused.
    if (tile < 1 || tile > std::min(Count(kind) - 1, 255))
        return false;
    (kind == Kind::Lids ? m_brush.lidTile : m_brush.sideTile) = uint8_t(tile);
    return true;
}

void TilePalette::SetLidRotation(int quarterTurns) {
    // The second modulo brings negative turns into 0..3: -1 % 4 is -1, plus 4 is 3, and 3 % 4
    // stays 3.
    m_brush.lidRotation = ((quarterTurns % 4) + 4) % 4;
}

void TilePalette::SetSideFlip(bool flip) {
    m_brush.sideFlip = flip;
}

void TilePalette::Take(const TileBrush& picked, Kind kind) {
    m_brush = picked;
    m_shown = kind;
}

void TilePalette::SetTileCounts(int lids, int sides) {
    m_lidCount = std::max(lids, 0);
    m_sideCount = std::max(sides, 0);
    const auto keep = [](uint8_t& tile, int count) {
        // With 64 images tile 100 becomes 63; with a count of 0 or 1 there is no tile to fall back
        // on, so the current one stays.
        if (count > 1 && tile > count - 1)
            tile = uint8_t(std::min(count - 1, 255));
    };
    keep(m_brush.lidTile, m_lidCount);
    keep(m_brush.sideTile, m_sideCount);
}

} // namespace t7
