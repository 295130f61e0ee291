// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileReplace.h"

#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

// EveryFieldBlock(n) numbers its left, right, top, bottom and lid tiles n to n + 4, so its
// argument decides which face holds tile 12: 10 puts it on the top, 9 on the bottom, 8 on the lid.
// No cube of the fixture holds 99, so a 99 in a result can only come from the replacement.
constexpr uint8_t From = 12, To = 99;

// Cubes using tile 12 on different faces: (1, 1, 1) on its top side (EveryFieldBlock(10)), (2, 1,
// 1) on its lid (EveryFieldBlock(8)), (3, 1, 1) on its lid and bottom, a flat block (4, 1, 1)
// on its hidden bottom, and (200, 200, 5) far away on its top.
class TileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid->At(1, 1, 1) = EveryFieldBlock(10);
        grid->At(2, 1, 1) = EveryFieldBlock(8);
        // Argument 8 gives lid 12 and bottom 11. Overwriting the bottom makes this the one cube
        // with two matching faces, which sets the face and cube counts apart.
        Block lidAndBottom = EveryFieldBlock(8);
        lidAndBottom.bottom = From;
        grid->At(3, 1, 1) = lidAndBottom;
        Block flat = EveryFieldBlock(9); // bottom 12
        flat.SetFlat(true);
        grid->At(4, 1, 1) = flat;
        grid->At(200, 200, 5) = EveryFieldBlock(10);
    }

    // grid with tile From replaced on the listed bytes of cube (x, 1, 1).
    MapGrid Replaced(std::initializer_list<std::pair<int, uint8_t Block::*>> faces) const {
        // The expected map starts as a full copy, so the comparison also covers every cube that
        // should stay as it is.
        MapGrid expected = *grid;
        for (auto [x, byte] : faces) {
            // An x of 200 stands for the far cube, whose row and layer differ from those of the
            // other four.
            Block& b = x == 200 ? expected.At(200, 200, 5) : expected.At(x, 1, 1);
            // This checks the table itself: a listed face that does not hold tile 12 would make
            // the expected map wrong.
            EXPECT_EQ(b.*byte, From);
            b.*byte = To;
        }
        return expected;
    }

    // The test framework builds a new fixture for each test, so every test starts from its own
    // freshly filled grid.
    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
};

TEST_F(TileReplaceTest, OnlyTheTileBytesOfTheChosenFacesChange) {
    const CubeBox all = CubeBox::WholeGrid();
    struct Case {
        const char* name;
        TileFaces faces;
        CubeBox box;
        size_t faceCount, cubeCount;
        MapGrid expected;
    };
    // Boxes include both ends. {2, 0, 0, 3, 5, 5} takes in cubes 2 and 3 and so three faces: two
    // lids and one bottom. The box that starts at 150 is cut to 255 and layer 5, which still holds
    // (200, 200, 5).
    const Case cases[] = {
        {"lids", TileFaces::Lids, all, 2, 2, Replaced({{2, &Block::lid}, {3, &Block::lid}})},
        {"sides, hidden ones too", TileFaces::Sides, all, 4, 4,
         Replaced(
             {{1, &Block::top}, {3, &Block::bottom}, {4, &Block::bottom}, {200, &Block::top}})},
        {"both", TileFaces::Both, all, 6, 5,
         Replaced({{1, &Block::top},
                   {2, &Block::lid},
                   {3, &Block::lid},
                   {3, &Block::bottom},
                   {4, &Block::bottom},
                   {200, &Block::top}})},
        {"a box",
         TileFaces::Both,
         {2, 0, 0, 3, 5, 5},
         3,
         2,
         Replaced({{2, &Block::lid}, {3, &Block::lid}, {3, &Block::bottom}})},
        {"a box past the map is cut to it",
         TileFaces::Sides,
         {150, 150, 3, 400, 400, 9},
         1,
         1,
         Replaced({{200, &Block::top}})},
        {"a box that misses", TileFaces::Both, {10, 10, 0, 20, 20, 5}, 0, 0, *grid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on the same grid, so the change must stay in the returned edit. Were the
        // grid itself altered, the lids replaced in the first case would be missing from the
        // counts of the third.
        const TileReplace::Result result = TileReplace::Run(*grid, From, To, c.faces, c.box);
        EXPECT_EQ(result.faces, c.faceCount);
        EXPECT_EQ(result.cubes, c.cubeCount);
        EXPECT_EQ(result.edit.IsEmpty(), c.faceCount == 0);
        const auto after = EditedMap(*grid, result.edit);
        // The test has to stop here on failure, since the next line dereferences the result.
        ASSERT_TRUE(after);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole maps.
        EXPECT_TRUE(after->grid == c.expected);
    }
}

TEST_F(TileReplaceTest, ATileReplacedByItselfOrNoTileChangesNothing) {
    // The second pair asks for tile 0, which counts as no face even though air cubes are full of
    // zero bytes.
    for (const auto& [from, to] : {std::pair<uint8_t, uint8_t>{From, From}, {0, To}}) {
        const TileReplace::Result result =
            TileReplace::Run(*grid, from, to, TileFaces::Both, CubeBox::WholeGrid());
        EXPECT_TRUE(result.edit.IsEmpty());
        EXPECT_EQ(result.faces, 0u);
        EXPECT_EQ(result.cubes, 0u);
    }
}

// A whole-map replace of a few scattered cubes holds a few cubes' worth of memory, not rows.
TEST_F(TileReplaceTest, TheEditHoldsMemoryInProportionToTheCubesChanged) {
    auto scattered = std::make_unique<MapGrid>();
    // The factors 37 and 91 are odd, so neither coordinate repeats modulo 256 in 40 steps: the
    // cubes are distinct and each lies in a row of its own.
    for (int i = 0; i < 40; ++i)
        scattered->At((i * 37) % 256, (i * 91) % 256, i % 6) = EveryFieldBlock(8);
    const TileReplace::Result result =
        TileReplace::Run(*scattered, From, To, TileFaces::Both, CubeBox::WholeGrid());
    EXPECT_EQ(result.cubes, 40u);
    // The limit is 10,240 bytes, or 256 for each cube. Storing a full row of 256 eight-byte blocks
    // for each cube would take 2,048 bytes apiece, 81,920 in all.
    EXPECT_LT(result.edit.ByteCost(), 40 * 256u);
}

// Each number picks its own singular or plural, and zero takes the plural.
TEST(TileReplaceText, CountsReadAsASentence) {
    EXPECT_EQ(TileReplace::CountText(6, 5).English(), "6 faces changed in 5 cubes");
    EXPECT_EQ(TileReplace::CountText(1, 1).English(), "1 face changed in 1 cube");
    EXPECT_EQ(TileReplace::CountText(0, 0).English(), "0 faces changed in 0 cubes");
}

} // namespace
} // namespace t7
