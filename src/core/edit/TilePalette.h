// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/TileBrush.h"

namespace t7 {

// What the Tiles window holds: the brush the paint tools use, which of the style's two sets of
// tiles it shows, and how many tiles the style has of each, so that the current tiles are
// always tiles of the style.
class TilePalette {
public:
    enum class Kind { Lids, Sides };

    const TileBrush& Brush() const { return m_brush; }
    Kind Shown() const { return m_shown; }
    void Show(Kind kind) { m_shown = kind; }
    // How many tile images of kind the style has, tile 0 (no face) among them; 0 without a
    // style. The tiles a face can take are 1 to Count - 1.
    int Count(Kind kind) const { return kind == Kind::Lids ? m_lidCount : m_sideCount; }
    // The current tile of kind.
    int Current(Kind kind) const { return kind == Kind::Lids ? m_brush.lidTile : m_brush.sideTile; }

    // Makes tile the current one of kind; false, with nothing changed, when the style has no
    // such tile.
    bool Choose(Kind kind, int tile);
    // The lid rotation in quarter turns (taken modulo 4) and the side flip the brush paints.
    void SetLidRotation(int quarterTurns);
    void SetSideFlip(bool flip);
    // The eyedropper's brush, which picked a tile of kind: it becomes the palette's, and the
    // palette shows that kind.
    void Take(const TileBrush& picked, Kind kind);

    // A style with lids lid tile images and sides side tile images was loaded: a current tile
    // past them becomes the last one of its kind.
    void SetTileCounts(int lids, int sides);

    friend bool operator==(const TilePalette&, const TilePalette&) = default;

private:
    TileBrush m_brush;
    Kind m_shown = Kind::Lids;
    int m_lidCount = 0, m_sideCount = 0;
};

} // namespace t7
