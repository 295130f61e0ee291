// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintGestures.h"

#include "core/edit/FaceTile.h"
#include "core/map/MapGrid.h"

namespace t7 {

// Turns presses, moves and releases into paint edits. Press clears any earlier stroke, then either
// paints a line of lids or arms a stroke and hands the first face to Move, which creates the
// PaintStroke and delegates to it. The last lid outlives Release, so a later line can start from
// it.
MapEdit PaintGestures::Press(const MapGrid& grid, const std::optional<CubeHit>& face, bool line,
                             const TileBrush& brush, const PaintFaces::HiddenLayers& hidden) {
    Release();
    if (line && face && face->face == CubeFace::Lid && m_lastLid && m_lastLid->z == face->z &&
        PaintFaces::CanPaint(grid, *face, hidden)) {
        MapEdit edit = PaintFaces::LidLine(grid, *m_lastLid, *face, brush, hidden);
        // The far end becomes the next start, so line presses chain. m_pressed stays false after
        // Release, so moves that follow paint nothing.
        m_lastLid = face;
        return edit;
    }
    // Set before the face test, so a press over nothing can still begin painting once a move
    // reaches a paintable face.
    m_pressed = true;
    if (!face)
        return {};
    return Move(grid, *face, brush, hidden);
}

MapEdit PaintGestures::Move(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                            const PaintFaces::HiddenLayers& hidden) {
    if (!m_pressed)
        return {};
    if (!m_stroke) {
        // An unpaintable face must not fix the stroke's kind, so the stroke waits for the next
        // one.
        if (!PaintFaces::CanPaint(grid, face, hidden))
            return {};
        m_stroke.emplace(face.face);
    }
    // A lid that already looks so counts as painted too.
    if (face.face == CubeFace::Lid && m_stroke->Takes(face.face) &&
        PaintFaces::CanPaint(grid, face, hidden))
        m_lastLid = face;
    return m_stroke->Paint(grid, face, brush, hidden);
}

void PaintGestures::Release() {
    m_pressed = false;
    m_stroke.reset();
}

std::optional<UiText> PaintGestures::Pick(const MapGrid& grid, const CubeHit& face,
                                          const PaintFaces::HiddenLayers& hidden,
                                          TileBrush& brush) {
    // CanPaint runs first, so the brush is not asked to pick from a hidden or undrawn face.
    if (!PaintFaces::CanPaint(grid, face, hidden) ||
        !brush.PickFrom(grid.At(face.x, face.y, face.z), face.face))
        return std::nullopt;
    const bool lid = FaceTile::UsesLidTiles(face.face);
    return (lid ? T7_TR("t7::PaintGestures", "Picked lid tile %1")
                : T7_TR("t7::PaintGestures", "Picked side tile %1"))
        .Arg(brush.TileFor(face.face));
}

} // namespace t7
