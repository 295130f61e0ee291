// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/TilePalette.h"

#include <QObject>

namespace t7 {

// The current tiles, one beside the document for every window: the Tiles window shows and sets
// them, Paint Mode paints with them and its eyedropper sets them, Build Up gives blank walls the
// side tile. Each window that shows them follows Changed.
class TilePaletteHolder : public QObject {
    Q_OBJECT
public:
    using Kind = TilePalette::Kind;

    const TilePalette& Get() const { return m_palette; }
    const TileBrush& Brush() const { return m_palette.Brush(); }

    // Each emits Changed when it changed something (TilePalette says what each does).
    void Show(Kind kind);
    bool Choose(Kind kind, int tile);
    void SetLidRotation(int quarterTurns);
    void SetSideFlip(bool flip);
    void Take(const TileBrush& picked, Kind kind);
    void SetTileCounts(int lids, int sides);

signals:
    void Changed();

private:
    // Emits Changed when the palette differs from before.
    void Changes(const TilePalette& before);

    TilePalette m_palette;
};

} // namespace t7
