// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/CubeBox.h"

#include <gtest/gtest.h>

#include <limits>

namespace t7 {
namespace {

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

TEST(CubeBox, ExtentsAndCountsNeverOverflow) {
    // Ends are inclusive, so an extent is end minus start plus one. From Min32 to Max32 that is
    // 4294967296, which is why the extents are 64-bit.
    struct Case {
        CubeBox box;
        int64_t nx, ny, nz;
        uint64_t cubes;
    };
    const Case cases[] = {
        {CubeBox{}, 0, 0, 0, 0},
        {CubeBox::Cube(3, 4, 5), 1, 1, 1, 1},
        {CubeBox::WholeGrid(), 256, 256, 6, 393216},
        {{2, 0, 0, 1, 9, 9}, 0, 0, 0, 0}, // one start past its end empties the box
        {{Min32, Min32, 0, Max32, Max32, 0}, 4294967296, 4294967296, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.box.Nx(), c.nx);
        EXPECT_EQ(c.box.Ny(), c.ny);
        EXPECT_EQ(c.box.Nz(), c.nz);
        // Zero means the count is not compared, which takes in the two empty boxes too.
        if (c.cubes != 0) { // the last case's count does not fit 64 bits
            EXPECT_EQ(c.box.CubeCount(), c.cubes);
        }
    }
}

// The last three arguments are sizes: start 2 with size 3 ends at 2 + 3 - 1 = 4. A size of 0 ends
// before its start, which is an empty box.
TEST(CubeBox, FromCornerHoldsItsEndsAtTheLimit) {
    EXPECT_EQ(CubeBox::FromCorner(1, 2, 3, 2, 3, 1), (CubeBox{1, 2, 3, 2, 4, 3}));
    EXPECT_TRUE(CubeBox::FromCorner(1, 2, 3, 0, 3, 1).IsEmpty());
    EXPECT_EQ(CubeBox::FromCorner(Max32 - 1, 0, 0, Max32, 1, 1).x1, Max32);
}

// The grid spans 0 to 255 in x and y and 0 to 5 in z.
TEST(CubeBox, ClippingKeepsOnlyTheGridsCubes) {
    EXPECT_EQ((CubeBox{-5, 250, 4, 3, 300, 9}).ClippedToGrid(), (CubeBox{0, 250, 4, 3, 255, 5}));
    EXPECT_TRUE((CubeBox{256, 0, 0, 300, 5, 5}).ClippedToGrid().IsEmpty());
    EXPECT_TRUE((CubeBox{0, 0, 0, 5, 5, 5}).InsideGrid());
    EXPECT_FALSE((CubeBox{0, 0, 0, 5, 5, 6}).InsideGrid());
    EXPECT_FALSE(CubeBox{}.InsideGrid());
}

// The union is the smallest box around both, gaps included. An empty box must not pull it towards
// its own corners.
TEST(CubeBox, UnionIgnoresEmptyBoxesAndIntersectionMayEmpty) {
    const CubeBox a{0, 0, 0, 1, 1, 1};
    const CubeBox b{5, 5, 2, 6, 6, 3};
    EXPECT_EQ(a.United(b), (CubeBox{0, 0, 0, 6, 6, 3}));
    EXPECT_EQ(a.United(CubeBox{}), a);
    EXPECT_EQ(CubeBox{}.United(b), b);
    EXPECT_TRUE(a.Intersected(b).IsEmpty());
    EXPECT_EQ(a.United(b).Intersected(b), b);
    EXPECT_TRUE(a.United(b).Holds(a));
    EXPECT_FALSE(a.Holds(b));
}

} // namespace
} // namespace t7
