// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: pastes arbitrary bytes as clipboard map data at a one-cube and at a larger
// selection, and checks that only the cubes the header names change, to what the data holds.
#include "core/format/ClipboardBlock.h"
#include "core/map/MapGrid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

t7::MapGrid MarkedGrid() {
    t7::MapGrid grid;
    for (size_t i = 0; i < t7::MapGrid::CubeCount; ++i)
        grid.Data()[i].type = uint16_t(i * 2654435761u >> 7);
    return grid;
}

bool SameGrid(const t7::MapGrid& a, const t7::MapGrid& b) {
    return std::memcmp(a.Data(), b.Data(), t7::MapGrid::ByteSize) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using t7::ClipboardBlock;
    // Reused between runs, since copying 3 MB for every input would drown the fuzzing; grid is
    // put back to original after every paste.
    static const t7::MapGrid original = MarkedGrid();
    static t7::MapGrid grid = original;
    const std::span<const uint8_t> bytes(data, size);
    const auto header = ClipboardBlock::ReadHeader(bytes);

    const t7::Selection oneCube{250, 3, 4, 250, 3, 4};
    const t7::Selection box{10, 20, 1, 12, 21, 2}; // 3 x 2 x 2
    for (const t7::Selection& at : {oneCube, box}) {
        const auto result = ClipboardBlock::Paste(bytes, at, grid);
        if (result != ClipboardBlock::PasteResult::Pasted) {
            Require(SameGrid(grid, original));
            continue;
        }
        Require(header.has_value());
        // What was pasted copies back out as the header and the leading records of the input.
        const t7::Selection written{at.x0,
                                    at.y0,
                                    at.z0,
                                    at.x0 + header->nx - 1,
                                    at.y0 + header->ny - 1,
                                    at.z0 + header->nz - 1};
        const auto copied = ClipboardBlock::Serialise(grid, written);
        Require(!copied.empty() && copied.size() <= size);
        Require(std::memcmp(copied.data(), data, copied.size()) == 0);
        // Nothing outside the written box changed.
        for (int z = written.z0; z <= written.z1; ++z)
            for (int y = written.y0; y <= written.y1; ++y)
                for (int x = written.x0; x <= written.x1; ++x)
                    grid.At(x, y, z) = original.At(x, y, z);
        Require(SameGrid(grid, original));
    }
    return 0;
}
