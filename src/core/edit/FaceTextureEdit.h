// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/CubeHit.h"

namespace t7 {

class MapGrid;

// The Texture Change of a face: the cube of hit with the tile byte of its face set to tile's low
// byte and every other bit as grid holds it. An empty edit for a cube outside the grid; a code
// outside the five faces changes nothing of the cube.
MapEdit FaceTextureEdit(const MapGrid& grid, const CubeHit& hit, int tile);

} // namespace t7
