// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/TilePaletteHolder.h"

namespace t7 {

// Each setter copies the palette, lets TilePalette do the work and has Changes compare the two, so
// listeners hear nothing when a call leaves the tiles as they were.
void TilePaletteHolder::Show(Kind kind) {
    const TilePalette before = m_palette;
    m_palette.Show(kind);
    Changes(before);
}

bool TilePaletteHolder::Choose(Kind kind, int tile) {
    const TilePalette before = m_palette;
    const bool chosen = m_palette.Choose(kind, tile);
    Changes(before);
    // This is TilePalette's own answer, which is separate from whether Changed was emitted.
    return chosen;
}

void TilePaletteHolder::SetLidRotation(int quarterTurns) {
    const TilePalette before = m_palette;
    m_palette.SetLidRotation(quarterTurns);
    Changes(before);
}

void TilePaletteHolder::SetSideFlip(bool flip) {
    const TilePalette before = m_palette;
    m_palette.SetSideFlip(flip);
    Changes(before);
}

void TilePaletteHolder::Take(const TileBrush& picked, Kind kind) {
    const TilePalette before = m_palette;
    m_palette.Take(picked, kind);
    Changes(before);
}

void TilePaletteHolder::SetTileCounts(int lids, int sides) {
    const TilePalette before = m_palette;
    m_palette.SetTileCounts(lids, sides);
    Changes(before);
}

void TilePaletteHolder::Changes(const TilePalette& before) {
    // Relies on TilePalette's comparison: a field left out of it could change without a signal.
    if (!(before == m_palette))
        emit Changed();
}

} // namespace t7
