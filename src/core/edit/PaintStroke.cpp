// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintStroke.h"

namespace t7 {

// Keeps a drag to one kind of face and hands out at most one edit per cube.
bool PaintStroke::Takes(CubeFace face) const {
    return face == m_face;
}

MapEdit PaintStroke::Paint(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                           const PaintFaces::HiddenLayers& hidden) {
    if (!Takes(face.face) || !PaintFaces::CanPaint(grid, face, hidden))
        return {};
    // Recorded only after the checks above, so a refused face can still be painted later in the
    // stroke.
    if (!m_painted.insert(MapGrid::Index(face.x, face.y, face.z)).second)
        return {};
    return PaintFaces::Face(grid, face, brush, hidden);
}

} // namespace t7
