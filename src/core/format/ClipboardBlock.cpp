// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardBlock.h"

#include "core/format/ByteIo.h"

#include <cstring>

namespace t7 {

namespace {

// Whether the non-empty box from (x, y, z) with extents e lies wholly inside the grid. 64-bit
// arithmetic, as extents from outside data may be close to the 32-bit limit.
bool InsideGrid(int64_t x, int64_t y, int64_t z, const ClipboardBlock::Extents& e) {
    return x >= 0 && y >= 0 && z >= 0 && x + e.nx <= MapGrid::Width &&
           y + e.ny <= MapGrid::Height && z + e.nz <= MapGrid::Layers;
}

} // namespace

ClipboardBlock::Extents ClipboardBlock::ExtentsOf(const Selection& s) {
    // Computed in 64 bits so that no pair of 32-bit values overflows; clamped back for the
    // caller, who only compares them with each other and with 1.
    auto extent = [](int32_t first, int32_t last) {
        const int64_t n = int64_t(last) - int64_t(first) + 1;
        return int32_t(n < 0 ? 0 : n > INT32_MAX ? INT32_MAX : n);
    };
    return {extent(s.x0, s.x1), extent(s.y0, s.y1), extent(s.z0, s.z1)};
}

size_t ClipboardBlock::SerialisedSize(const Selection& selection) {
    const Extents e = ExtentsOf(selection);
    if (e.nx < 1 || e.ny < 1 || e.nz < 1 ||
        !InsideGrid(selection.x0, selection.y0, selection.z0, e))
        return 0;
    return HeaderSize + sizeof(Block) * size_t(e.nx) * size_t(e.ny) * size_t(e.nz);
}

void ClipboardBlock::Serialise(const MapGrid& grid, const Selection& selection,
                               std::span<uint8_t> out) {
    const Extents e = ExtentsOf(selection);
    ByteWriter::StoreI32(out.data(), e.nx);
    ByteWriter::StoreI32(out.data() + 4, e.ny);
    ByteWriter::StoreI32(out.data() + 8, e.nz);
    uint8_t* at = out.data() + HeaderSize;
    for (int i = 0; i < e.nz; ++i)
        for (int j = 0; j < e.ny; ++j) {
            // A row of the box is contiguous in the grid.
            const Block* row = &grid.At(selection.x0, selection.y0 + j, selection.z0 + i);
            const size_t bytes = sizeof(Block) * size_t(e.nx);
            std::memcpy(at, row, bytes);
            at += bytes;
        }
}

std::vector<uint8_t> ClipboardBlock::Serialise(const MapGrid& grid, const Selection& selection) {
    std::vector<uint8_t> out(SerialisedSize(selection));
    if (!out.empty())
        Serialise(grid, selection, out);
    return out;
}

std::optional<ClipboardBlock::Extents> ClipboardBlock::ReadHeader(std::span<const uint8_t> data) {
    if (data.size() < HeaderSize)
        return std::nullopt;
    ByteReader in(data);
    const Extents e{in.I32(), in.I32(), in.I32()};
    if (e.nx < 1 || e.ny < 1 || e.nz < 1)
        return std::nullopt;
    // nx x ny x nz <= cubes, tested by division so that the product is never formed.
    const uint64_t cubes = (data.size() - HeaderSize) / sizeof(Block);
    if (uint64_t(e.nx) > cubes)
        return std::nullopt;
    const uint64_t perLayer = cubes / uint64_t(e.nx);
    if (uint64_t(e.ny) > perLayer)
        return std::nullopt;
    if (uint64_t(e.nz) > perLayer / uint64_t(e.ny))
        return std::nullopt;
    return e;
}

} // namespace t7
