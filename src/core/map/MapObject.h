// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace t7 {

// One placed object or parked car, 14 bytes in the file layout.
struct MapObject {
    uint16_t x = 0;    // 1/64 cube; column = x / 64
    uint16_t y = 0;    // 1/64 cube; row = y / 64
    uint16_t z = 0;    // 1/64 layer, growing downwards
    uint8_t type = 0;  // object type index; for a car its car index in memory, model number on disk
    uint8_t remap = 0; // bit 7 marks a car (remap + 128); otherwise the object's remap
    uint16_t rotation = 0; // 1024 units per turn, counter-clockwise seen from above
    uint16_t pitch = 0;
    uint16_t roll = 0;

    static constexpr uint8_t CarBit = 0x80;
    bool IsCar() const { return (remap & CarBit) != 0; }

    friend bool operator==(const MapObject&, const MapObject&) = default;
};

static_assert(sizeof(MapObject) == 14);

} // namespace t7
