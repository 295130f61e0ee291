// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/StyleBuilder.h"

#include <array>
#include <cstdint>

// The sample style's palette: runs of entries from dark to light and the single light colours,
// with the tile and sprite types its painters share.
namespace t7::sample {

using Tile = StyleBuilder::Tile;
using Sprite = StyleBuilder::Sprite;
constexpr int N = StyleBuilder::TileSide;
constexpr double Pi = 3.14159265358979323846;

// A run of palette entries from dark to light.
struct Ramp {
    uint8_t first;
    uint8_t count;
};

inline constexpr Ramp Grey{1, 12};
inline constexpr Ramp Asphalt{13, 16};
inline constexpr Ramp Concrete{29, 16};
inline constexpr Ramp BrickRed{45, 12};
inline constexpr Ramp BrickYellow{57, 8};
inline constexpr Ramp Glass{65, 12};
inline constexpr Ramp Grass{77, 16};
inline constexpr Ramp Water{93, 12};
inline constexpr Ramp Terracotta{105, 10};
inline constexpr Ramp Slate{115, 8};
inline constexpr Ramp Gravel{123, 10};
inline constexpr Ramp Earth{133, 8};
inline constexpr Ramp Wood{141, 8};
inline constexpr Ramp Foliage{149, 10};
inline constexpr Ramp MarkWhite{159, 4};
inline constexpr Ramp MarkYellow{163, 4};
inline constexpr Ramp WindowLight{167, 6};
inline constexpr Ramp Steel{173, 8};
inline constexpr Ramp Plaster{181, 8};
inline constexpr Ramp PaintRed{189, 8};
inline constexpr Ramp PaintBlue{197, 8};
inline constexpr Ramp PaintYellow{205, 8};
inline constexpr Ramp PaintGreen{213, 8};
inline constexpr Ramp PaintWhite{221, 8};
inline constexpr Ramp PaintBlack{229, 8};
inline constexpr Ramp Orange{237, 8};
inline constexpr Ramp Flower{245, 8};
inline constexpr uint8_t TailLight = 253;
inline constexpr uint8_t HeadLight = 254;
inline constexpr uint8_t Beacon = 255;
inline constexpr uint8_t Clear = 0;

// The 256 colours, 6 bits a channel.
std::array<std::array<uint8_t, 3>, 256> MakePalette();

} // namespace t7::sample
