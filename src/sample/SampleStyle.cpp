// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleStyle.h"

#include "sample/SampleLidTiles.h"
#include "sample/SamplePalette.h"
#include "sample/SampleSideTiles.h"
#include "sample/SampleSprites.h"

namespace t7 {

// Fills a new builder with the palette and both tile sets, then appends car and object records
// with their sprites.
StyleBuilder SampleStyle::Build() {
    StyleBuilder style;
    style.palette = sample::MakePalette();
    style.sideTiles = sample::SideTiles();
    style.lidTiles = sample::LidTiles();
    // Each record's sprite number is the size of its sprite class just before its sprite is
    // appended.
    sample::AddCars(style);
    sample::AddObjects(style);
    return style;
}

} // namespace t7
