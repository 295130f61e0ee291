// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/CubeHit.h"
#include "core/edit/TileBrush.h"
#include "core/map/MapGrid.h"

#include <array>

namespace t7 {

// Painting faces in the map view: one face, or the straight run of lids between two lids. A
// painted face takes the brush's tile and turn (TileBrush::PaintOnto); nothing else of any
// block changes.
class PaintFaces {
public:
    using HiddenLayers = std::array<bool, MapGrid::Layers>;

    // Whether face can be painted: its cube lies in the grid, its layer is shown and the face
    // is drawn (FaceTile::Shows), so that a face nobody sees never changes.
    static bool CanPaint(const MapGrid& grid, const CubeHit& face, const HiddenLayers& hidden);

    // The edit painting face with brush; empty when it cannot be painted or already looks so.
    static MapEdit Face(const MapGrid& grid, const CubeHit& face, const TileBrush& brush,
                        const HiddenLayers& hidden);

    // The edit painting every lid that can be painted on the straight line of cubes from the lid
    // from to the lid to, both included, in their layer; empty unless both are lids of one layer.
    static MapEdit LidLine(const MapGrid& grid, const CubeHit& from, const CubeHit& to,
                           const TileBrush& brush, const HiddenLayers& hidden);
};

} // namespace t7
