// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/CubeBox.h"
#include "core/map/MapGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace t7 {

// The "T7_MAP" clipboard bytes of a box of cubes: writes them from a box of the grid and reads
// their header back, checked against the bytes.
class ClipboardBlock {
public:
    static constexpr const char* FormatName = "T7_MAP";
    static constexpr size_t HeaderSize = 12; // nx, ny, nz as signed 32-bit little-endian

    // The byte count of the clipboard data of box (12 + 8 x nx x ny x nz), or 0 when the box is
    // empty or does not lie wholly inside the grid.
    static size_t SerialisedSize(const CubeBox& box);
    // Writes the header and the cubes of box, layer by layer, row by row, column by column.
    // Precondition: out.size() == SerialisedSize(box) > 0.
    static void Serialise(const MapGrid& grid, const CubeBox& box, std::span<uint8_t> out);
    // The same into a new buffer; empty when SerialisedSize(box) is 0.
    static std::vector<uint8_t> Serialise(const MapGrid& grid, const CubeBox& box);

    // The box the cubes of data fill with the first of them at (0, 0, 0), when the header is
    // there, every extent in it is at least 1 and data holds at least as many cubes as they
    // multiply to (more is allowed and ignored). The cubes follow the header in Serialise's
    // order.
    static std::optional<CubeBox> ReadHeader(std::span<const uint8_t> data);
};

} // namespace t7
