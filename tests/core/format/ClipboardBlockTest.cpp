// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardBlock.h"

#include "fixtures/ClipboardFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace t7 {
namespace {

// ---- Layout ---------------------------------------------------------------------------------

TEST(ClipboardBlockLayout, BoxIsHeaderThenLayersRowsColumns) {
    const auto grid = MarkedGrid();
    // Both corners belong to the box, so columns 10 to 11, rows 20 to 22 and layers 1 to 2 give 12
    // records of 8 bytes: 96 bytes after a 12-byte header.
    const CubeBox box{10, 20, 1, 11, 22, 2}; // 2 x 3 x 2
    const std::vector<uint8_t> bytes = ClipboardBlock::Serialise(*grid, box);

    ASSERT_EQ(bytes.size(), 12u + 8u * 12u);
    // The header is three 32-bit little-endian numbers: columns, rows, layers.
    const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 12);
    EXPECT_EQ(header, (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));

    // The first record byte for byte: type word little-endian, extension, left, right, top,
    // bottom, lid.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 20),
              (std::vector<uint8_t>{10, 20, 0x81, 10, 20, 1, 0x5A, 10 ^ 20}));

    // Here i counts layers, j rows and k columns, with columns running fastest. The last record, i
    // = 1, j = 2, k = 1, has index (1 * 3 + 2) * 2 + 1 = 11, starts at byte 100 and holds cube
    // (11, 22, 2).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k) {
                Block b;
                std::memcpy(&b, bytes.data() + 12 + 8 * ((i * 3 + j) * 2 + k), sizeof b);
                EXPECT_EQ(b, MarkedBlock(10 + k, 20 + j, 1 + i)) << k << "," << j << "," << i;
            }
}

TEST(ClipboardBlockLayout, WholeGridIsTheGridImage) {
    const auto grid = MarkedGrid();
    // This can be compared in one go because the grid keeps its blocks in the same layer, row,
    // column order.
    const std::vector<uint8_t> bytes = ClipboardBlock::Serialise(*grid, {0, 0, 0, 255, 255, 5});
    ASSERT_EQ(bytes.size(), 12 + MapGrid::ByteSize);
    EXPECT_EQ(std::memcmp(bytes.data() + 12, grid->Data(), MapGrid::ByteSize), 0);
}

TEST(ClipboardBlockLayout, NothingForAnEmptyOrOutsideSelection) {
    const auto grid = MarkedGrid();
    // The first three boxes end before they start on one axis. The next three leave the map and
    // are refused whole, not cut to it. In the last, computing the width first would overflow an
    // int, so the bounds have to be checked before any subtraction.
    const CubeBox cases[] = {
        {5, 5, 0, 4, 5, 0},
        {5, 5, 0, 5, 4, 0},
        {5, 5, 3, 5, 5, 2},
        {-1, 0, 0, 3, 0, 0},
        {250, 0, 0, 256, 0, 0},
        {0, 0, 4, 0, 0, 6},
        {INT_MIN, 0, 0, INT_MAX, 0, 0},
    };
    for (const CubeBox& s : cases) {
        // The size and the data must agree that there is nothing to copy.
        EXPECT_EQ(ClipboardBlock::SerialisedSize(s), 0u)
            << s.x0 << "," << s.y0 << "," << s.z0 << "-" << s.x1 << "," << s.y1 << "," << s.z1;
        EXPECT_TRUE(ClipboardBlock::Serialise(*grid, s).empty());
    }
}

// ---- The header -----------------------------------------------------------------------------

class ClipboardBlockHostile : public ::testing::TestWithParam<HostileClipboardCase> {};

TEST_P(ClipboardBlockHostile, HeaderIsRefused) {
    // A refusal is an empty optional, so no extents reach the caller.
    EXPECT_FALSE(ClipboardBlock::ReadHeader(GetParam().data).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardBlockHostile, ::testing::ValuesIn(HostileClipboardCases()),
                         [](const ::testing::TestParamInfo<HostileClipboardCase>& testInfo) {
                             return testInfo.param.name;
                         });

TEST(ClipboardBlockHeader, LongerDataKeepsTheHeadersExtents) {
    // Two records more than the header names.
    EXPECT_EQ(ClipboardBlock::ReadHeader(ClipboardBytes(1, 1, 1, 3)), CubeBox::Cube(0, 0, 0));
    // Here the 24 records match 3 x 2 x 4 exactly. The header holds sizes but no position, so the
    // box starts at 0, 0, 0.
    EXPECT_EQ(ClipboardBlock::ReadHeader(ClipboardBytes(3, 2, 4, 24)),
              CubeBox::FromCorner(0, 0, 0, 3, 2, 4));
}

} // namespace
} // namespace t7
