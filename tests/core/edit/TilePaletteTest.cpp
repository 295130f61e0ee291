// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TilePalette.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

using Kind = TilePalette::Kind;

// The cases run in order on one palette, so each choice meets the state the earlier ones left.
TEST(TilePaletteTest, OnlyTheStylesTilesCanBeCurrent) {
    TilePalette palette;
    palette.SetTileCounts(21, 300); // lid tiles 1..20 and tile 0, side tiles 1..299
    struct Case {
        Kind kind;
        int tile;
        bool chosen;
    };
    // A count includes tile 0, so 21 lid tiles allow 20 but not 21. Side tile 256 is refused
    // although the count is 300, because 255 is the largest number a block's tile byte holds.
    const Case cases[] = {
        {Kind::Lids, 20, true},   {Kind::Lids, 21, false},   {Kind::Lids, 0, false},
        {Kind::Sides, 255, true}, {Kind::Sides, 256, false}, {Kind::Sides, -3, false},
    };
    for (const Case& c : cases) {
        // The copy is taken before the call so that a refused choice can be compared with the
        // entire brush, not just with its tile.
        const TileBrush before = palette.Brush();
        EXPECT_EQ(palette.Choose(c.kind, c.tile), c.chosen) << c.tile;
        if (c.chosen) {
            EXPECT_EQ(palette.Current(c.kind), c.tile);
        } else {
            EXPECT_EQ(palette.Brush(), before) << c.tile;
        }
    }
    // The last accepted choices outlive the refusals that followed them.
    EXPECT_EQ(palette.Brush().lidTile, 20);
    EXPECT_EQ(palette.Brush().sideTile, 255);
}

TEST(TilePaletteTest, ANewStyleKeepsTheCurrentTilesAmongItsOwn) {
    TilePalette palette;
    palette.SetTileCounts(50, 50);
    EXPECT_TRUE(palette.Choose(Kind::Lids, 40));
    EXPECT_TRUE(palette.Choose(Kind::Sides, 10));
    // Lid tile 40 no longer exists among 31 tiles and drops to the last one, 31 - 1 = 30. Side
    // tile 10 is still in range and stays.
    palette.SetTileCounts(31, 31);
    EXPECT_EQ(palette.Current(Kind::Lids), 30);
    EXPECT_EQ(palette.Current(Kind::Sides), 10);
    EXPECT_EQ(palette.Count(Kind::Lids), 31);
    // A style without tiles (or with tile 0 alone) leaves them alone: there is nothing to paint
    // with either way.
    palette.SetTileCounts(1, -1);
    EXPECT_EQ(palette.Current(Kind::Lids), 30);
    // A negative count is kept as 0, not as -1.
    EXPECT_EQ(palette.Count(Kind::Sides), 0);
    EXPECT_FALSE(palette.Choose(Kind::Sides, 1));
}

TEST(TilePaletteTest, TurnsAndThePickedBrush) {
    TilePalette palette;
    // Turns wrap modulo 4 in both directions: 5 becomes 1 and -1 becomes 3.
    for (const auto& [given, kept] : {std::pair{5, 1}, std::pair{-1, 3}, std::pair{3, 3}}) {
        palette.SetLidRotation(given);
        EXPECT_EQ(palette.Brush().lidRotation, kept) << given;
    }
    palette.SetSideFlip(true);
    EXPECT_TRUE(palette.Brush().sideFlip);
    // The palette holds rotation 3 and a set flip at this point, so a field that Take failed to
    // copy would show.
    palette.Take({9, 2, 7, false}, Kind::Sides);
    EXPECT_EQ(palette.Brush(), (TileBrush{9, 2, 7, false}));
    EXPECT_EQ(palette.Shown(), Kind::Sides);
}

} // namespace
} // namespace t7
