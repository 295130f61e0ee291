// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: pastes arbitrary bytes as clipboard map data at a one-cube and at a larger
// selection the way the editor does (the paste's edit, packed and applied to the map), and checks
// that only the cubes the header names change, to what the data holds, and that the edit takes
// the map back exactly.
#include "core/edit/ClipboardPaste.h"
#include "core/format/ClipboardBlock.h"
#include "core/map/CityMap.h"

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

t7::CityMap MarkedMap() {
    t7::CityMap map;
    for (size_t i = 0; i < t7::MapGrid::CubeCount; ++i)
        map.grid.Data()[i].type = uint16_t(i * 2654435761u >> 7);
    return map;
}

bool SameGrid(const t7::MapGrid& a, const t7::MapGrid& b) {
    return std::memcmp(a.Data(), b.Data(), t7::MapGrid::ByteSize) == 0;
}

// Whether a and b hold the same cubes outside box (which lies inside the grid), row by row.
bool SameOutside(const t7::MapGrid& a, const t7::MapGrid& b, const t7::CubeBox& box) {
    const auto same = [&](int x0, int x1, int y, int z) {
        return x0 > x1 || std::memcmp(&a.At(x0, y, z), &b.At(x0, y, z),
                                      sizeof(t7::Block) * size_t(x1 - x0 + 1)) == 0;
    };
    for (int z = 0; z < t7::MapGrid::Layers; ++z)
        for (int y = 0; y < t7::MapGrid::Height; ++y) {
            const int last = t7::MapGrid::Width - 1;
            if (!box.Contains(box.x0, y, z)) {
                if (!same(0, last, y, z))
                    return false;
            } else if (!same(0, box.x0 - 1, y, z) || !same(box.x1 + 1, last, y, z)) {
                return false;
            }
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using t7::ClipboardBlock;
    using t7::ClipboardPaste;
    // Reused between runs, since copying 3 MB for every input would drown the fuzzing; the edit
    // puts map back to original after every paste.
    static const t7::CityMap original = MarkedMap();
    static t7::CityMap map = original;
    const std::span<const uint8_t> bytes(data, size);
    const auto header = ClipboardBlock::ReadHeader(bytes);

    const t7::CubeBox oneCube = t7::CubeBox::Cube(250, 3, 4);
    const t7::CubeBox box{10, 20, 1, 12, 21, 2}; // 3 x 2 x 2
    for (const t7::CubeBox& at : {oneCube, box}) {
        const ClipboardPaste::Result result = ClipboardPaste::Check(bytes, at);
        t7::MapEdit edit = ClipboardPaste::Edit(bytes, at, map.grid);
        if (result != ClipboardPaste::Result::Pasted) {
            Require(edit.IsEmpty());
            continue;
        }
        Require(header.has_value());
        edit.Pack();
        Require(edit.ApplyTo(map));
        // What was pasted copies back out as the header and the leading records of the input.
        const t7::CubeBox written =
            t7::CubeBox::FromCorner(at.x0, at.y0, at.z0, header->Nx(), header->Ny(), header->Nz());
        const auto copied = ClipboardBlock::Serialise(map.grid, written);
        Require(!copied.empty() && copied.size() <= size);
        Require(std::memcmp(copied.data(), data, copied.size()) == 0);
        // Nothing outside the written box changed, and the edit takes it all back.
        Require(SameOutside(map.grid, original.grid, written));
        Require(edit.RevertOn(map));
        Require(SameGrid(map.grid, original.grid));
    }
    return 0;
}
