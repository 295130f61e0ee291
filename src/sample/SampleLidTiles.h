// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sample/SamplePalette.h"

#include <vector>

// The lid tiles of the sample style: road, pavement, park, water, roof and yard surfaces.
namespace t7::sample {

// A grey chequer, for the tile 0 of each set that no block uses.
Tile FillerTile();

// One tile for each SampleStyle::Lid, the filler first.
std::vector<Tile> LidTiles();

} // namespace t7::sample
