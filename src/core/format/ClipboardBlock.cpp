// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardBlock.h"

#include "core/format/ByteIo.h"

#include <cstring>

namespace t7 {

// Flattens a box of grid cubes into a header and raw Block copies, and checks such a header before
// its extents are used. The size computed here decides whether the allocating Serialise copies at
// all, so a box outside the grid gives an empty buffer.
size_t ClipboardBlock::SerialisedSize(const CubeBox& box) {
    if (!box.InsideGrid())
        return 0;
    return HeaderSize + sizeof(Block) * size_t(box.CubeCount());
}

void ClipboardBlock::Serialise(const MapGrid& grid, const CubeBox& box, std::span<uint8_t> out) {
    ByteWriter::StoreI32(out.data(), int32_t(box.Nx()));
    ByteWriter::StoreI32(out.data() + 4, int32_t(box.Ny()));
    ByteWriter::StoreI32(out.data() + 8, int32_t(box.Nz()));
    uint8_t* at = out.data() + HeaderSize;
    const size_t bytes = sizeof(Block) * size_t(box.Nx());
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y) {
            // A row of the box is contiguous in the grid.
            std::memcpy(at, &grid.At(box.x0, y, z), bytes);
            at += bytes;
        }
}

std::vector<uint8_t> ClipboardBlock::Serialise(const MapGrid& grid, const CubeBox& box) {
    std::vector<uint8_t> out(SerialisedSize(box));
    if (!out.empty())
        Serialise(grid, box, out);
    return out;
}

std::optional<CubeBox> ClipboardBlock::ReadHeader(std::span<const uint8_t> data) {
    // Shorter data would wrap the unsigned subtraction below into a huge cube count.
    if (data.size() < HeaderSize)
        return std::nullopt;
    ByteReader in(data);
    const int32_t nx = in.I32(), ny = in.I32(), nz = in.I32();
    // A zero extent would divide by zero below.
    if (nx < 1 || ny < 1 || nz < 1)
        return std::nullopt;
    // nx x ny x nz <= cubes, tested by division so that the product is never formed.
    const uint64_t cubes = (data.size() - HeaderSize) / sizeof(Block);
    if (uint64_t(nx) > cubes)
        return std::nullopt;
    // Rounding down loses nothing for whole extents: with 10 cubes and a 3 x 2 x 2 header,
    // perLayer is 3, and 3 / 2 gives 1, so nz = 2 is refused.
    const uint64_t perLayer = cubes / uint64_t(nx);
    if (uint64_t(ny) > perLayer)
        return std::nullopt;
    if (uint64_t(nz) > perLayer / uint64_t(ny))
        return std::nullopt;
    return CubeBox::FromCorner(0, 0, 0, nx, ny, nz);
}

} // namespace t7
