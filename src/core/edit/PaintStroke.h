// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/CubeHit.h"
#include "core/edit/PaintFaces.h"
#include "core/edit/TileBrush.h"

#include <cstddef>
#include <unordered_set>

namespace t7 {

// One drag of the paint tool: the faces the pointer passes over that are of the first face's
// kind (lids after a lid; after a side, only sides looking the same way) are painted, each
// once. The edits it hands out, made in turn, are the stroke; the document folds them into one
// undo step.
class PaintStroke {
public:
    explicit PaintStroke(CubeFace first) : m_face(first) {}

    // Whether the stroke paints faces like face: a lid when it began on a lid, else the side
    // that looks the same way as the first.
    bool Takes(CubeFace face) const;

    // The edit painting face with brush when the stroke takes it, it can be painted and the
    // stroke has not painted it yet; empty otherwise. The face counts as painted from then on.
    MapEdit Paint(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                  const PaintFaces::HiddenLayers& hidden);

    // How many faces the stroke has painted.
    size_t FaceCount() const { return m_painted.size(); }

private:
    CubeFace m_face;
    // Grid indexes of the cubes whose face of the stroke's kind was painted.
    std::unordered_set<size_t> m_painted;
};

} // namespace t7
