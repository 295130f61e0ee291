// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace t7 {

// One car record of a style: the 174 fixed bytes as in the file, then four door slots.
struct CarInfo {
    static constexpr int FixedSize = 174;
    static constexpr int DoorSize = 8;
    static constexpr int MaxDoors = 4;
    static constexpr int MemorySize = FixedSize + DoorSize * MaxDoors; // 206

    std::array<uint8_t, MemorySize> raw{};

    // Sprite number: in the file relative to the car's sprite class, absolute after loading.
    int16_t SpriteNumber() const { return Get16(6); }
    void SetSpriteNumber(int16_t v) { std::memcpy(&raw[6], &v, 2); }
    uint8_t VehicleType() const { return raw[106]; }
    uint8_t ModelNumber() const { return raw[107]; }
    int16_t DoorCount() const { return Get16(172); }

private:
    int16_t Get16(int offset) const {
        int16_t v;
        std::memcpy(&v, &raw[offset], 2);
        return v;
    }
};

} // namespace t7
