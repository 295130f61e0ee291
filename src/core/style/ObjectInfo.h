// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace t7 {

// One object record of a style, 20 bytes as in the file; only the sprite number is interpreted.
struct ObjectInfo {
    static constexpr int Size = 20;

    std::array<uint8_t, Size> raw{};

    // Sprite number at offset 12: relative to the object class in the file, absolute after loading.
    uint16_t SpriteNumber() const {
        uint16_t v;
        std::memcpy(&v, &raw[12], 2);
        return v;
    }
    void SetSpriteNumber(uint16_t v) { std::memcpy(&raw[12], &v, 2); }
};

} // namespace t7
