// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace t7 {

// One sprite record of a style: size and place of the sprite in the sprite page.
struct SpriteInfo {
    static constexpr int MaxDeltas = 20;

    struct Delta {
        uint16_t size = 0;
        uint32_t position = 0;
    };

    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t deltaCount = 0; // as in the file; at most MaxDeltas of them are kept
    uint8_t reserved = 0;
    uint16_t value = 0;
    uint32_t position = 0; // row * 256 + column of the top-left pixel in the sprite page
    std::array<Delta, MaxDeltas> deltas{};
};

} // namespace t7
