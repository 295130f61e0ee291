// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace t7 {

class CDibImage24;
class CityMap;
class CZantStyle;

// Draws the city from above into image, one pixel per map column: pixel (x, y), rows counted
// from the top, takes the lid colour of the uppermost cube of column x, row y whose lid tile is
// not 0. Columns without a lid, and lid tiles the style does not have, are black. An image that
// is not 256 x 256 at 24 bits is made so first; every pixel is written.
void BuildMiniMap(const CityMap& map, const CZantStyle& style, CDibImage24& image);
// Draws again, by the same rule, only the pixels of columns x0..x1 and rows y0..y1 (both
// included; the part inside the map) of an image BuildMiniMap made; an image that is not
// 256 x 256 at 24 bits is built whole instead.
void UpdateMiniMap(const CityMap& map, const CZantStyle& style, CDibImage24& image, int x0, int y0,
                   int x1, int y1);

// Draws the picture by the same rule for a map whose style could not be read: every lid tile
// number above 0 takes its FallbackLidColour, so the layout of the city still shows.
void BuildMiniMapWithoutStyle(const CityMap& map, CDibImage24& image);
// The flat colour of lid tile number tile when no style is at hand, as red * 2^16 + green * 2^8
// + blue: black for 0 (no lid), else a muted colour whose hue turns far from its neighbours'.
uint32_t FallbackLidColour(uint8_t tile);

} // namespace t7
