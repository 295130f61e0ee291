// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "core/map/CubeBox.h"

#include <cstdint>
#include <optional>

namespace t7 {

class MapGrid;

// Which faces a search or a replace of tiles looks at: the lids (lid tiles), the four sides
// (side tiles) or both.
enum class TileFaces { Lids, Sides, Both };

// Finding the cubes that use a tile: every tile byte of a chosen face counts, whether or not
// the face is drawn, since the map holds it all the same.
class TileSearch {
public:
    // Whether block has tile (1..255) on a face of faces.
    static bool Uses(const Block& block, uint8_t tile, TileFaces faces);

    // The first cube of scope (cut to the grid) after the cube (afterX, afterY, afterZ), in layer,
    // row, column order, that uses tile on faces; when there is none after it the search wraps
    // round to the start of scope, so that cube itself comes last; it need not lie in scope.
    // Nothing when no cube of scope uses the tile.
    static std::optional<CubeBox> FindNext(const MapGrid& grid, uint8_t tile, TileFaces faces,
                                           const CubeBox& scope, int afterX, int afterY,
                                           int afterZ);
};

} // namespace t7
