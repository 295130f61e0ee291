// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/BuildUp.h"

#include "core/edit/DigDown.h"
#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace t7 {
namespace {

constexpr uint8_t SideTile = 33;

// Columns along row 0 of different shapes, each a test of its own:
//   x 0: ground in layer 5 only           x 1: blocks in 5 and 3, a hole in 4
//   x 2: blocks in 3 and 2 (no room above the one in 3 within reach)
//   x 3: air                              x 4: a block in layer 1 only
//   x 5: a flat block in layer 5 with sides left blank
//   x 6: a block in layer 0, the uppermost
class ColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid->At(0, 0, 5) = EveryFieldBlock(1);
        grid->At(1, 0, 5) = EveryFieldBlock(2);
        grid->At(1, 0, 3) = EveryFieldBlock(3);
        grid->At(2, 0, 3) = EveryFieldBlock(4);
        grid->At(2, 0, 2) = EveryFieldBlock(5);
        grid->At(4, 0, 1) = EveryFieldBlock(6);
        Block fence;
        fence.SetFlat(true);
        fence.left = 7;
        fence.lid = 8;
        grid->At(5, 0, 5) = fence;
        grid->At(6, 0, 0) = EveryFieldBlock(9);
    }
    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
};

TEST_F(ColumnsTest, BuildUpCopiesEachColumnsUppermostBlockIntoTheCubeAboveIt) {
    struct Copy {
        int x, from; // the block of column x in layer from is copied into the layer above
    };
    struct Case {
        const char* name;
        CubeBox selection;
        std::vector<Copy> copies;
        CubeBox movedTo;
    };
    const Case cases[] = {
        {"reaching down past the selection; the full cube above x 2 stops it",
         {0, 0, 3, 6, 0, 3},
         {{0, 5}, {1, 3}, {5, 5}},
         {0, 0, 2, 6, 0, 2}},
        {"into the hole", {0, 0, 4, 6, 0, 5}, {{0, 5}, {1, 5}, {5, 5}}, {0, 0, 3, 6, 0, 4}},
        {"from layer 0 the selection cannot rise, nor can a block in layer 0",
         {0, 0, 0, 6, 0, 0},
         {{0, 5}, {1, 3}, {2, 2}, {4, 1}, {5, 5}},
         {0, 0, 0, 6, 0, 0}},
        {"a box past the map is cut", {-5, -5, 4, 0, 0, 9}, {{0, 5}}, {-5, -5, 3, 0, 0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<BuildUp::Result> result = BuildUp::Run(*grid, c.selection, SideTile);
        ASSERT_TRUE(result);
        MapGrid expected = *grid;
        for (const Copy& copy : c.copies) {
            Block block = grid->At(copy.x, 0, copy.from);
            for (uint8_t* side : {&block.left, &block.right, &block.top, &block.bottom})
                if (*side == 0)
                    *side = SideTile;
            expected.At(copy.x, 0, copy.from - 1) = block;
        }
        const auto after = EditedMap(*grid, result->edit);
        ASSERT_TRUE(after);
        EXPECT_TRUE(after->grid == expected);
        EXPECT_EQ(result->selection, c.movedTo);
    }
}

TEST_F(ColumnsTest, BuildUpFillsOnlyTheBlankSidesOfTheCopy) {
    const auto result = BuildUp::Run(*grid, {5, 0, 5, 5, 0, 5}, SideTile);
    ASSERT_TRUE(result);
    const auto after = EditedMap(*grid, result->edit);
    ASSERT_TRUE(after);
    Block fence = grid->At(5, 0, 5);
    fence.right = fence.top = fence.bottom = SideTile;
    EXPECT_EQ(after->grid.At(5, 0, 4), fence); // left and lid kept, flat kept, lid not filled
}

TEST_F(ColumnsTest, NothingToBuildOnGivesNoEdit) {
    for (const CubeBox& box : {CubeBox{3, 0, 0, 3, 0, 5}, CubeBox{2, 0, 3, 2, 0, 3},
                               CubeBox{6, 0, 0, 6, 0, 5}, CubeBox{}, CubeBox{300, 0, 0, 310, 5, 5}})
        EXPECT_FALSE(BuildUp::Run(*grid, box, SideTile)) << box.x0 << " " << box.z0;
}

TEST_F(ColumnsTest, DigDownEmptiesEachColumnsUppermostBlockWithinTheSelection) {
    struct Case {
        const char* name;
        CubeBox selection;
        int dug[7]; // the layer of the block column x loses; -1: none
    };
    const Case cases[] = {
        {"every layer", {0, 0, 0, 6, 0, 5}, {5, 3, 2, -1, 1, 5, 0}},
        {"below the hole's top", {0, 0, 4, 6, 0, 5}, {5, 5, -1, -1, -1, 5, -1}},
        {"one layer", {0, 0, 3, 6, 0, 3}, {-1, 3, 3, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MapEdit> edit = DigDown::Run(*grid, c.selection);
        ASSERT_TRUE(edit);
        MapGrid expected = *grid;
        for (int x = 0; x < 7; ++x)
            if (c.dug[x] >= 0)
                expected.At(x, 0, c.dug[x]) = Block{};
        const auto after = EditedMap(*grid, *edit);
        ASSERT_TRUE(after);
        EXPECT_TRUE(after->grid == expected);
    }
    // Digging again goes one block deeper; through every block, then nothing is left.
    auto map = MapWithGrid(*grid);
    int digs = 0;
    while (const auto edit = DigDown::Run(map->grid, {0, 0, 0, 6, 0, 5})) {
        ASSERT_TRUE(edit->ApplyTo(*map));
        ++digs;
    }
    EXPECT_EQ(digs, 2);
    EXPECT_TRUE(map->grid == MapGrid());
    EXPECT_FALSE(DigDown::Run(*grid, {3, 0, 0, 3, 0, 5}));
    EXPECT_FALSE(DigDown::Run(*grid, {0, 0, 4, 0, 0, 4}));
}

} // namespace
} // namespace t7
