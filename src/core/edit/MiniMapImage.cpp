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

void BuildMiniMap(const CityMap& map, const CZantStyle& style, CDibImage24& image) {
    constexpr int Side = MapGrid::Width;
    static_assert(MapGrid::Width == MapGrid::Height);
    if (image.Width() != Side || image.Height() != Side || image.BitsPerPixel() != 24)
        image.Create(Side, Side);
    uint8_t* bits = image.Bits();
    if (bits == nullptr)
        return;

    // Blue, green, red bytes for every lid tile number a block can hold; 0 (no lid) and tiles
    // past the style's table stay black.
    std::array<std::array<uint8_t, 3>, 256> colours{};
    const size_t known = std::min(
        {size_t(std::max(style.lidTileCount, 0)), style.lidColours.size(), colours.size()});
    for (size_t tile = 1; tile < known; ++tile) {
        const uint32_t c = style.lidColours[tile];
        colours[tile] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    }

    // The first non-zero lid of every column, found layer by layer so that the grid is read in
    // memory order.
    constexpr size_t LayerSize = size_t(Side) * Side;
    std::array<uint8_t, LayerSize> lids{};
    const Block* blocks = map.grid.Data();
    for (int z = 0; z < MapGrid::Layers; ++z) {
        const Block* layer = blocks + size_t(z) * LayerSize;
        for (size_t i = 0; i < LayerSize; ++i) {
            if (lids[i] == 0)
                lids[i] = layer[i].lid;
        }
    }

    const size_t stride = size_t(image.Stride());
    for (int y = 0; y < Side; ++y) {
        uint8_t* row = bits + size_t(Side - 1 - y) * stride;
        const uint8_t* rowLids = lids.data() + size_t(y) * Side;
        for (int x = 0; x < Side; ++x) {
            const std::array<uint8_t, 3>& c = colours[rowLids[x]];
            row[3 * x] = c[0];
            row[3 * x + 1] = c[1];
            row[3 * x + 2] = c[2];
        }
    }
}

} // namespace t7
