// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/TileSearch.h"
#include "core/map/CubeBox.h"
#include "core/text/UiText.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace t7 {

class MapGrid;

// Replace All: one tile by another on the chosen faces of every cube of a box, hidden faces
// too; only those tile bytes change.
class TileReplace {
public:
    struct Result {
        MapEdit edit;
        size_t faces = 0; // tile bytes changed
        size_t cubes = 0; // cubes with at least one of them
    };

    // The edit replacing tile from by tile to on faces in every cube of box (cut to the grid).
    // Changes nothing, counting 0, when from is 0 (no face) or equals to.
    static Result Run(const MapGrid& grid, uint8_t from, uint8_t to, TileFaces faces,
                      const CubeBox& box);

    // "N faces changed in M cubes", in the singular for one.
    static UiText CountText(size_t faces, size_t cubes);
};

} // namespace t7
