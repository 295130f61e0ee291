// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sample/SamplePalette.h"

#include <vector>

// The side tiles of the sample style: walls, shop fronts, kerbs, embankments and fences. Row 0
// of a side tile is the top of the wall, row 63 its foot.
namespace t7::sample {

// One tile for each SampleStyle::Side, the filler first.
std::vector<Tile> SideTiles();

} // namespace t7::sample
