// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace t7 {

// The deterministic hash behind every "random" choice of the sample style and city, so the
// demonstration city is the same byte for byte on every machine.
inline uint32_t SampleHash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

} // namespace t7
