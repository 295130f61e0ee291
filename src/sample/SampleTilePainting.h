// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sample/SamplePalette.h"

#include <cstdint>
#include <functional>

// Pixel access and filling of 64 x 64 tiles.
namespace t7::sample {

// The pixel at (x, y), each clamped to the tile.
uint8_t& At(Tile& t, int x, int y);

// Sets every pixel to f(x, y).
void Fill(Tile& t, const std::function<uint8_t(int, int)>& f);

// Paints the rectangle [x0, x1) x [y0, y1), clipped to the tile.
void Rect(Tile& t, int x0, int y0, int x1, int y1, const std::function<uint8_t(int, int)>& f);
void Rect(Tile& t, int x0, int y0, int x1, int y1, uint8_t c);

} // namespace t7::sample
