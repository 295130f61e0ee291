// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace t7 {

class CityMap;

// Turns a fuzz input into the bytes of a map file. A compressed file needs a 262,144-byte
// offset table and a quick file a 3 MB grid before any section that can vary, so besides
// passing bytes through unchanged a short input may describe a whole file compactly:
//
//   byte 0 even: the rest is the file itself.
//   byte 0 odd:  the rest is a 28-byte header, a count byte k, then k + 1 units (4-byte offsets
//                for a compressed file, 8-byte blocks for a quick one, chosen by the header's
//                version) repeated to fill the offset table or the grid, then everything else
//                of the file as it is. A short input is used as far as it goes.
class MapFuzzInput {
public:
    static std::vector<uint8_t> Expand(std::span<const uint8_t> input);
    // The same into file, reusing its memory from one input to the next.
    static void ExpandInto(std::span<const uint8_t> input, std::vector<uint8_t>& file);

    // Whether two maps are equal, as CityMap's comparison says, but comparing the grid with one
    // memcmp instead of cube by cube.
    static bool SameMap(const CityMap& a, const CityMap& b);
};

} // namespace t7
