// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/MiniMapImage.h"

#include "core/map/CityMap.h"
#include "core/style/CDibImage24.h"
#include "core/style/CZantStyle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace t7 {

namespace {

constexpr int Side = MapGrid::Width;
static_assert(MapGrid::Width == MapGrid::Height);

// Blue, green and red bytes for every lid tile number a block can hold.
using LidColourTable = std::array<std::array<uint8_t, 3>, 256>;

// The style's lid colours; 0 (no lid) and tiles past the style's table stay black.
LidColourTable StyleColours(const CZantStyle& style) {
    LidColourTable colours{};
    const size_t known = std::min(
        {size_t(std::max(style.lidTileCount, 0)), style.lidColours.size(), colours.size()});
    for (size_t tile = 1; tile < known; ++tile) {
        const uint32_t c = style.lidColours[tile];
        colours[tile] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    }
    return colours;
}

const LidColourTable& FallbackColours() {
    static const LidColourTable colours = [] {
        LidColourTable table{};
        for (size_t tile = 0; tile < table.size(); ++tile) {
            const uint32_t rgb = FallbackLidColour(uint8_t(tile));
            table[tile] = {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)};
        }
        return table;
    }();
    return colours;
}

// Draws columns [x0, x1] of rows [y0, y1], all inside the map, into image (Side x Side, 24 bits).
void DrawColumns(const CityMap& map, const LidColourTable& colours, CDibImage24& image, int x0,
                 int y0, int x1, int y1) {
    uint8_t* bits = image.Bits();
    if (bits == nullptr)
        return;

    // The first non-zero lid of every column of a row, found layer by layer so that each layer's
    // row is read in memory order.
    const size_t stride = size_t(image.Stride());
    const size_t width = size_t(x1 - x0 + 1);
    std::array<uint8_t, Side> lids{};
    for (int y = y0; y <= y1; ++y) {
        std::fill_n(lids.begin(), width, uint8_t(0));
        for (int z = 0; z < MapGrid::Layers; ++z) {
            const Block* row = &map.grid.At(x0, y, z);
            for (size_t i = 0; i < width; ++i) {
                if (lids[i] == 0)
                    lids[i] = row[i].lid;
            }
        }
        uint8_t* pixel = bits + size_t(Side - 1 - y) * stride + 3 * size_t(x0);
        for (size_t i = 0; i < width; ++i, pixel += 3) {
            const std::array<uint8_t, 3>& c = colours[lids[i]];
            pixel[0] = c[0];
            pixel[1] = c[1];
            pixel[2] = c[2];
        }
    }
}

bool Fits(const CDibImage24& image) {
    return image.Width() == Side && image.Height() == Side && image.BitsPerPixel() == 24;
}

} // namespace

void BuildMiniMap(const CityMap& map, const CZantStyle& style, CDibImage24& image) {
    if (!Fits(image))
        image.Create(Side, Side);
    DrawColumns(map, StyleColours(style), image, 0, 0, Side - 1, Side - 1);
}

void UpdateMiniMap(const CityMap& map, const CZantStyle& style, CDibImage24& image, int x0, int y0,
                   int x1, int y1) {
    if (!Fits(image)) {
        BuildMiniMap(map, style, image);
        return;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, Side - 1);
    y1 = std::min(y1, Side - 1);
    if (x0 <= x1 && y0 <= y1)
        DrawColumns(map, StyleColours(style), image, x0, y0, x1, y1);
}

void BuildMiniMapWithoutStyle(const CityMap& map, CDibImage24& image) {
    if (!Fits(image))
        image.Create(Side, Side);
    DrawColumns(map, FallbackColours(), image, 0, 0, Side - 1, Side - 1);
}

uint32_t FallbackLidColour(uint8_t tile) {
    if (tile == 0)
        return 0;
    // Hues a golden angle apart, at a fixed saturation and value: earthy, never black, and
    // tiles next to each other in number look unlike.
    constexpr int Value = 190, Chroma = 80;
    const int hue = (int(tile) * 1375 / 10) % 360;
    const int sector = hue / 60;
    const int rise = Chroma * (hue % 60) / 60;
    const int low = Value - Chroma;
    int r = 0, g = 0, b = 0;
    switch (sector) {
    case 0:
        r = Value, g = low + rise, b = low;
        break;
    case 1:
        r = Value - rise, g = Value, b = low;
        break;
    case 2:
        r = low, g = Value, b = low + rise;
        break;
    case 3:
        r = low, g = Value - rise, b = Value;
        break;
    case 4:
        r = low + rise, g = low, b = Value;
        break;
    default:
        r = Value, g = low, b = Value - rise;
        break;
    }
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

} // namespace t7
