// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"
#include "core/map/MapGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace t7 {

// The "T7_MAP" clipboard bytes of a box of cubes: writes them from a selection of the grid and
// reads their header back, checked against the bytes.
class ClipboardBlock {
public:
    static constexpr const char* FormatName = "T7_MAP";
    static constexpr size_t HeaderSize = 12; // nx, ny, nz as signed 32-bit little-endian

    // Extents of a box along x, y and z.
    struct Extents {
        int32_t nx = 0, ny = 0, nz = 0;
        friend bool operator==(const Extents&, const Extents&) = default;
    };

    // The extents of selection; any of them below 1 means the selection is empty.
    static Extents ExtentsOf(const Selection& selection);

    // The byte count of the clipboard data of selection (12 + 8 x nx x ny x nz), or 0 when the
    // selection is empty or does not lie wholly inside the grid.
    static size_t SerialisedSize(const Selection& selection);
    // Writes the header and the cubes of selection, layer by layer, row by row, column by
    // column. Precondition: out.size() == SerialisedSize(selection) > 0.
    static void Serialise(const MapGrid& grid, const Selection& selection, std::span<uint8_t> out);
    // The same into a new buffer; empty when SerialisedSize(selection) is 0.
    static std::vector<uint8_t> Serialise(const MapGrid& grid, const Selection& selection);

    // The extents in the header of data, when the header is there, every extent is at least 1
    // and data holds at least as many cubes as they multiply to (more is allowed and ignored).
    static std::optional<Extents> ReadHeader(std::span<const uint8_t> data);
};

} // namespace t7
