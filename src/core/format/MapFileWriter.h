// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class CityMap;
class CompressedLayout;

// Lays out the bytes of a map file of either format from a map held in memory.
class MapFileWriter {
public:
    // The quick-format file of map into out. Car type bytes (car indexes) are written as
    // carModels[index], or 0 when carModels has no such entry. False, with reason, when a
    // section is too large for the header's 32-bit sizes.
    static bool QuickBytes(const CityMap& map, std::span<const uint8_t> carModels,
                           std::vector<uint8_t>& out, std::string* reason = nullptr);

    // The compressed-format file of map into out, from layout built on map.grid. Cars as for
    // QuickBytes. False, with reason, when the layout has more blocks than the format can index
    // or a section is too large.
    static bool CompressedBytes(const CityMap& map, const CompressedLayout& layout,
                                std::span<const uint8_t> carModels, std::vector<uint8_t>& out,
                                std::string* reason = nullptr);
};

} // namespace t7
