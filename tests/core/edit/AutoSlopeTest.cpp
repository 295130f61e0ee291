// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/AutoSlope.h"

#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace t7 {
namespace {

using D = AutoSlope::Direction;
using K = AutoSlope::Kind;

// Checks how AutoSlope numbers the cubes of a ramp, which blocks of a selection it changes, and
// how it chooses direction and kind on its own. Compute reads a grid and fills a separate vector
// with the blocks of the box, which SlopeAt then indexes. Layers count downwards, so a block in
// layer 4 lies above the flat ground in layer 5. Ground sets type, rotation, flip and tiles to
// nonzero values, so comparing whole blocks reveals a change outside the slope bits.
Block Ground(uint8_t lid = 7) {
    Block b;
    b.SetBlockType(3);
    b.SetLidRotation(2);
    b.SetFlipLeftRight(true);
    b.lid = lid;
    b.left = b.right = b.top = b.bottom = 5;
    return b;
}

// Flat ground of one block in layer 5 everywhere.
std::unique_ptr<MapGrid> FlatGrid() {
    auto grid = std::make_unique<MapGrid>();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            grid->At(x, y, 5) = Ground();
    return grid;
}

// Both corners belong to the box. They are not sorted, so a first corner past the second gives an
// empty selection.
Selection Box(int x0, int y0, int z0, int x1, int y1, int z1) {
    Selection s;
    s.x0 = x0, s.y0 = y0, s.z0 = z0, s.x1 = x1, s.y1 = y1, s.z1 = z1;
    return s;
}

// The blocks of box (cut to the grid) in layer, row, column order after its Auto Slope edit is
// made on a copy of grid; nothing when there is nothing to slope.
std::optional<std::vector<Block>> Sloped(const MapGrid& grid, const Selection& selected, D d, K k) {
    const std::optional<MapEdit> edit = AutoSlope::Edit(grid, selected, d, k);
    if (!edit)
        return std::nullopt;
    auto map = std::make_unique<CityMap>();
    map->grid = grid;
    EXPECT_TRUE(edit->ApplyTo(*map));
    const Selection box = AutoSlope::ClipToGrid(selected);
    std::vector<Block> blocks;
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                blocks.push_back(map->grid.At(x, y, z));
    return blocks;
}

// The slope of the block at (x, y, z) of box in the blocks Sloped returned.
int SlopeAt(const std::vector<Block>& after, const Selection& box, int x, int y, int z) {
    const int width = box.x1 - box.x0 + 1, depth = box.y1 - box.y0 + 1;
    // x runs fastest, then y, then z. In the box (3,4,2)-(6,4,5) the block (4,4,5) is at (3 * 1 +
    // 0) * 4 + 1 = 13. This holds only for a box inside the map, since Compute cuts others down.
    return after[size_t(((z - box.z0) * depth + (y - box.y0)) * width + (x - box.x0))].Slope();
}

TEST(AutoSlope, SlopeNumbersFollowTheTableByDirectionKindAndPosition) {
    struct Case {
        D direction;
        K kind;
        int position;
        int slope;
    };
    // With North, South, West, East as 0 to 3, two-cube slopes are 1 + 2 * direction + position %
    // 2, eight-cube slopes 9 + 8 * direction + position % 8, and one-cube slopes 41 + direction
    // whatever the position. West at position 3 of eight gives 9 + 16 + 3 = 28; position 8 starts
    // again at 9.
    const Case cases[] = {
        {D::North, K::TwoCubes, 0, 1},    {D::North, K::TwoCubes, 1, 2},
        {D::South, K::TwoCubes, 0, 3},    {D::East, K::TwoCubes, 1, 8},
        {D::North, K::EightCubes, 0, 9},  {D::North, K::EightCubes, 7, 16},
        {D::South, K::EightCubes, 0, 17}, {D::West, K::EightCubes, 3, 28},
        {D::East, K::EightCubes, 7, 40},  {D::North, K::OneCube, 0, 41},
        {D::East, K::OneCube, 5, 44},     {D::North, K::EightCubes, 8, 9},
        {D::West, K::TwoCubes, 3, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSlope::SlopeNumber(c.direction, c.kind, c.position), c.slope)
            << int(c.direction) << " " << int(c.kind) << " " << c.position;
}

TEST(AutoSlope, EachDirectionCountsPositionsFromTheLowEnd) {
    const auto grid = FlatGrid();
    // An eight-cube strip along each axis; the low end lies opposite the rising direction.
    struct Case {
        D direction;
        Selection box;
        int lowX, lowY, stepX, stepY;
    };
    const Case cases[] = {
        {D::North, Box(10, 20, 5, 10, 27, 5), 10, 27, 0, -1},
        {D::South, Box(10, 20, 5, 10, 27, 5), 10, 20, 0, 1},
        {D::West, Box(20, 10, 5, 27, 10, 5), 27, 10, -1, 0},
        {D::East, Box(20, 10, 5, 27, 10, 5), 20, 10, 1, 0},
    };
    for (const Case& c : cases) {
        const auto after = Sloped(*grid, c.box, c.direction, K::EightCubes);
        ASSERT_TRUE(after);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(SlopeAt(*after, c.box, c.lowX + i * c.stepX, c.lowY + i * c.stepY, 5),
                      9 + 8 * int(c.direction) + i)
                << int(c.direction) << " cube " << i;
    }
}

TEST(AutoSlope, OnlyTheSlopeBitsOfTheSurfaceBlockChange) {
    auto grid = FlatGrid();
    Block roof = Ground(9);
    roof.SetSlope(44);
    roof.SetRailway(true);
    grid->At(4, 4, 3) = roof;    // a higher block in one column: it is that column's surface
    grid->At(5, 4, 5) = Block{}; // a column of air: left alone
    const Selection box = Box(3, 4, 2, 6, 4, 5);
    const auto after = Sloped(*grid, box, D::East, K::TwoCubes);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), 4u * 4u);
    for (int z = 2; z <= 5; ++z) {
        for (int x = 3; x <= 6; ++x) {
            Block expected = grid->At(x, 4, z);
            const bool surface = (x == 4 && z == 3) || (x != 4 && x != 5 && z == 5);
            if (surface)
                expected.SetSlope(1 + 2 * 3 + (x - 3) % 2);
            const int width = 4;
            EXPECT_EQ((*after)[size_t((z - 2) * width + (x - 3))], expected) << x << "," << z;
        }
    }
    // The lower block under the raised one keeps its slope.
    EXPECT_EQ(SlopeAt(*after, box, 4, 4, 5), 0);
}

TEST(AutoSlope, ASelectionLongerThanItsKindRepeatsTheRamp) {
    const auto grid = FlatGrid();
    const Selection box = Box(0, 100, 5, 0, 115, 5);
    const auto after = Sloped(*grid, box, D::North, K::EightCubes);
    ASSERT_TRUE(after);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(SlopeAt(*after, box, 0, 115 - i, 5), 9 + i % 8) << i;
}

TEST(AutoSlope, NothingToSlopeGivesNoEdit) {
    const auto grid = FlatGrid();
    auto air = std::make_unique<MapGrid>();
    // Layers 0..3 hold only air over nothing (the ground lies two layers below); an empty box;
    // a box outside the map; a map of air.
    for (const Selection& box :
         {Box(1, 1, 0, 4, 4, 3), Box(5, 5, 5, 4, 4, 5), Box(300, 300, 0, 310, 310, 5)}) {
        EXPECT_FALSE(AutoSlope::Edit(*grid, box, D::North, K::EightCubes));
        EXPECT_EQ(AutoSlope::RampText(*grid, box).English(), "");
    }
    EXPECT_FALSE(AutoSlope::Edit(*air, Box(0, 0, 0, 255, 255, 5), D::North, K::EightCubes));
}

// A box whose layers are air just above the ground: the ramp rises out of the ground. Each
// column with a block in the box slopes it where it is; a column with ground just below the
// box gets a sloped copy of that ground block; a column with nothing below is left alone.
TEST(AutoSlope, ARampOverAirIsBuiltOnTheGroundBelow) {
    auto grid = FlatGrid();
    Block post = Ground(11);
    post.SetRailway(true);
    grid->At(13, 20, 4) = post;     // a block in the box: sloped in place
    grid->At(14, 20, 5) = Block{};  // a hole in the ground: nothing to build on
    grid->At(15, 20, 3) = Ground(); // a bridge over the box leaves the ramp under it alone
    const Selection box = Box(10, 20, 4, 17, 20, 4);
    const auto after = Sloped(*grid, box, D::East, K::EightCubes);
    ASSERT_TRUE(after);
    for (int x = 10; x <= 17; ++x) {
        SCOPED_TRACE(x);
        Block expected = x == 13 ? post : Ground();
        expected.SetSlope(9 + 8 * 3 + (x - 10));
        if (x == 14)
            expected = Block{};
        EXPECT_EQ((*after)[size_t(x - 10)], expected);
    }
    EXPECT_EQ(AutoSlope::RampText(*grid, box).English(), "The ramp rises from layer 5 to layer 4.");
    // The ground itself is not touched.
    const std::optional<MapEdit> edit = AutoSlope::Edit(*grid, box, D::East, K::EightCubes);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->BlockBounds(), (CubeBox{10, 20, 4, 17, 20, 4}));
}

TEST(AutoSlope, TheRampTextNamesTheLayersItRunsBetween) {
    auto grid = FlatGrid();
    for (int x = 30; x < 40; ++x)
        grid->At(x, 30, 3) = Ground(); // a wall two storeys high at row 30
    struct Case {
        Selection box;
        const char* text;
    };
    const Case cases[] = {
        {Box(10, 10, 4, 12, 12, 4), "The ramp rises from layer 5 to layer 4."},
        {Box(10, 10, 0, 12, 12, 4), "The ramp rises from layer 5 to layer 4."},
        {Box(10, 10, 5, 12, 12, 5), "The ramp rises from the floor of the map to layer 5."},
        {Box(30, 30, 3, 31, 30, 5), "The ramp rises from layer 4 to layer 3."},
        {Box(28, 30, 3, 31, 30, 5), "The ramp rises from the floor of the map to layer 3."},
        {Box(28, 30, 3, 31, 30, 4), "The ramp rises from layer 5 to layer 3."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSlope::RampText(*grid, c.box).English(), c.text)
            << c.box.x0 << " " << c.box.z0;
}

TEST(AutoSlope, ABoxReachingPastTheMapIsCutToIt) {
    const auto grid = FlatGrid();
    const Selection box = Box(250, -3, 4, 260, 1, 9);
    const std::optional<MapEdit> edit = AutoSlope::Edit(*grid, box, D::South, K::TwoCubes);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->BlockBounds(), (CubeBox{250, 0, 4, 255, 1, 5}));
}

TEST(AutoSlope, DefaultKindComesFromTheLengthAlongTheDirection) {
    struct Case {
        Selection box;
        D direction;
        K kind;
    };
    // North and South measure the box along y, West and East along x. The box 2 wide and 8 deep
    // therefore gives TwoCubes for East. Lengths of 5 and 16 give EightCubes, just as 8 does.
    const Case cases[] = {
        {Box(0, 0, 0, 5, 0, 5), D::North, K::OneCube},
        {Box(0, 0, 0, 5, 1, 5), D::South, K::TwoCubes},
        {Box(0, 0, 0, 5, 7, 5), D::North, K::EightCubes},
        {Box(0, 0, 0, 1, 7, 5), D::East, K::TwoCubes},
        {Box(0, 0, 0, 0, 7, 5), D::West, K::OneCube},
        {Box(0, 0, 0, 4, 4, 5), D::North, K::EightCubes},
        {Box(0, 0, 0, 15, 4, 5), D::East, K::EightCubes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSlope::DefaultKind(c.box, c.direction), c.kind)
            << c.box.x1 << "," << c.box.y1 << " " << int(c.direction);
}

TEST(AutoSlope, GuessesTheSideWhereTheGroundIsOneLevelHigher) {
    // A plateau one level up (layer 4) on one side of an eight-cube strip raised to its level,
    // or with the strip left at the lower ground level.
    struct Case {
        const char* name;
        D plateauSide;
        bool stripRaised;
    };
    const Case cases[] = {
        {"north raised", D::North, true}, {"south raised", D::South, true},
        {"west raised", D::West, true},   {"east raised", D::East, true},
        {"north low", D::North, false},   {"east low", D::East, false},
    };
    for (const Case& c : cases) {
        auto grid = FlatGrid();
        const bool rows = c.plateauSide == D::North || c.plateauSide == D::South;
        const Selection box = rows ? Box(100, 100, 0, 103, 107, 5) : Box(100, 100, 0, 107, 103, 5);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const bool plateau = (c.plateauSide == D::North && y < box.y0) ||
                                     (c.plateauSide == D::South && y > box.y1) ||
                                     (c.plateauSide == D::West && x < box.x0) ||
                                     (c.plateauSide == D::East && x > box.x1);
                const bool strip = box.Contains(x, y, 4) && c.stripRaised;
                if (plateau || strip)
                    grid->At(x, y, 4) = Ground();
            }
        }
        EXPECT_EQ(AutoSlope::GuessDirection(*grid, box), c.plateauSide) << c.name;
    }
    // A strip of air over the ground at the map's north edge, the plateau south of it: with no
    // ground beyond the edge to compare, the ground the ramp is built on tells.
    auto edge = FlatGrid();
    for (int y = 8; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            edge->At(x, y, 4) = Ground();
    EXPECT_EQ(AutoSlope::GuessDirection(*edge, Box(10, 0, 4, 13, 7, 4)), D::South);
    // Flat all round: nothing tells, so north.
    EXPECT_EQ(AutoSlope::GuessDirection(*FlatGrid(), Box(10, 10, 0, 12, 12, 5)), D::North);
}

} // namespace
} // namespace t7
