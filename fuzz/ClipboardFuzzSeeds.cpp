// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small seed inputs for fuzz_clipboard_block, copied out of a grid of varied cubes, and
// checks that each pastes at a one-cube selection near the grid's corner as it is meant to.

#include "core/edit/ClipboardPaste.h"
#include "core/format/ClipboardBlock.h"
#include "core/map/MapGrid.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using t7::ClipboardBlock;

// Only the 8 x 8 columns at the origin are filled, in every layer; the other cubes keep the grid's
// initial state. A box copied out in main must therefore stay within x and y 0 to 7 to carry
// varied records.
t7::MapGrid VariedGrid() {
    t7::MapGrid grid;
    for (int z = 0; z < t7::MapGrid::Layers; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                t7::Block& b = grid.At(x, y, z);
                // Numbers the filled cubes without repeats, so that a record copied from the wrong
                // place shows. Cube (1, 2, 3) gets 1 + 16 + 192 = 209: left 209, right 210, top
                // 211, bottom 212, and lid 627, which wraps to 115.
                const unsigned n = unsigned(x + 8 * y + 64 * z);
                b.type = uint16_t(n * 0x9E37u);
                b.ext = uint8_t(n * 37);
                b.left = uint8_t(n);
                b.right = uint8_t(n + 1);
                b.top = uint8_t(n + 2);
                b.bottom = uint8_t(n + 3);
                b.lid = uint8_t(n * 3);
            }
    return grid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_fuzz_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    const t7::MapGrid grid = VariedGrid();
    const Bytes oneCube = ClipboardBlock::Serialise(grid, {1, 2, 3, 1, 2, 3});
    Bytes longTail = oneCube;
    // Surplus bytes after the records the header calls for must not stop a paste.
    longTail.insert(longTail.end(), 16, 0xA5);
    Bytes cutShort = ClipboardBlock::Serialise(grid, {0, 0, 0, 1, 1, 0});
    // The header still announces 2 x 2 x 1 cubes, but the records now end eight bytes early.
    cutShort.resize(cutShort.size() - 8);
    const Bytes zeroExtent{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

    using Result = t7::ClipboardPaste::Result;
    struct Seed {
        const char* name;
        Bytes bytes;
        Result atCorner; // pasted at a one-cube selection at (250, 3, 4)
    };
    // From x = 250 the eight-wide row would reach x = 257, outside the grid, while the 3 x 2 x 2
    // box ends at (252, 4, 5) and fits.
    const Seed seeds[] = {
        {"one-cube", oneCube, Result::Pasted},
        {"box-3x2x2", ClipboardBlock::Serialise(grid, {2, 1, 0, 4, 2, 1}), Result::Pasted},
        {"wide-8x1x1", ClipboardBlock::Serialise(grid, {0, 5, 2, 7, 5, 2}), Result::WontFit},
        {"long-tail", longTail, Result::Pasted},
        {"cut-short", cutShort, Result::BadData},
        {"zero-extent", zeroExtent, Result::BadData},
    };
    // A mismatch is remembered rather than returned at once, so the remaining seeds are still
    // written and checked.
    int status = 0;
    for (const Seed& seed : seeds) {
        std::ofstream((dir / seed.name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.bytes.data()),
                   std::streamsize(seed.bytes.size()));
        if (t7::ClipboardPaste::Check(seed.bytes, {250, 3, 4, 250, 3, 4}) != seed.atCorner) {
            std::fprintf(stderr, "clipboard_fuzz_seeds: %s: not pasted as meant\n", seed.name);
            status = 1;
        }
    }
    return status;
}
