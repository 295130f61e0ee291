// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintGestures.h"

#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace t7 {
namespace {

// Drives the paint tool as a pointer would: Press starts a stroke, Move extends it and Release
// ends it, while the last lid painted is kept as the start of a Shift run. Press and Move only
// return edits, so the fixture's Make applies each one to the map before the next call reads the
// grid. Pick, the eyedropper, works apart from strokes and fills a brush from the face under the
// pointer.
constexpr PaintFaces::HiddenLayers AllShown{};
const TileBrush Brush{77, 2, 66, true};

CubeHit Lid(int x, int y, int z = 4) {
    return {x, y, z, CubeFace::Lid};
}

// A road of 30 lids along row 5 of layer 4, and a wall of sides at (40, 5, 3).
class PaintGesturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int x = 0; x < 30; ++x)
            map->grid.At(x, 5, 4) = EveryFieldBlock();
        map->grid.At(40, 5, 3) = EveryFieldBlock();
    }
    // Makes edit on the map, which it must fit.
    void Make(const MapEdit& edit) { ASSERT_TRUE(edit.ApplyTo(*map)); }
    // Looks at the lid tile alone, so a painted side does not show here. It relies on the fixture
    // block's own lid not being 77.
    bool Painted(int x, int y = 5, int z = 4) const { return map->grid.At(x, y, z).lid == 77; }

    std::unique_ptr<CityMap> map = std::make_unique<CityMap>();
    PaintGestures tool;
};

TEST_F(PaintGesturesTest, ADragPaintsTheFacesOfItsFirstKindUntilRelease) {
    // Pressed over nothing, the stroke takes the kind of the first face it meets.
    Make(tool.Press(map->grid, std::nullopt, false, Brush, AllShown));
    EXPECT_TRUE(tool.Stroking());
    Make(tool.Move(map->grid, Lid(3, 5), Brush, AllShown));
    // The stroke took the lid kind at column 3, so this side is refused. Make still applies the
    // result, so an edit that changes nothing must apply without failing.
    Make(tool.Move(map->grid, {40, 5, 3, CubeFace::TopSide}, Brush, AllShown)); // not a lid
    Make(tool.Move(map->grid, Lid(4, 5), Brush, AllShown));
    tool.Release();
    EXPECT_FALSE(tool.Stroking());
    EXPECT_TRUE(tool.Move(map->grid, Lid(5, 5), Brush, AllShown).IsEmpty()); // after release
    EXPECT_TRUE(Painted(3) && Painted(4));
    EXPECT_FALSE(Painted(5));
    EXPECT_EQ(map->grid.At(40, 5, 3).top, EveryFieldBlock().top);
    // The last lid outlives Release, and neither the refused side nor the move after release
    // replaces it.
    EXPECT_EQ(tool.LastLid(), Lid(4, 5));
}

TEST_F(PaintGesturesTest, ShiftPaintsTheRunOfLidsFromTheLastLidPainted) {
    struct Case {
        const char* name;
        CubeHit clicked;
        std::vector<int> painted; // columns of row 5 painted after the first click at 2
    };
    // The first click is at column 2, so a Shift click at 9 paints 2 to 9 and one at 0 paints 0 to
    // 2. The last two cases list column 2 alone because the face they click is not a lid of layer
    // 4, which is what the loop reads.
    const Case cases[] = {
        {"a run along the road", Lid(9, 5), {2, 3, 4, 5, 6, 7, 8, 9}},
        {"backwards", Lid(0, 5), {0, 1, 2}},
        {"another layer paints the one lid", Lid(40, 5, 3), {2}},
        {"a side paints the one side", {5, 5, 4, CubeFace::LeftSide}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map = std::make_unique<CityMap>();
        // GoogleTest runs SetUp once per test, so it is called by hand to refill the new map for
        // each case. The tool is replaced too, or its last lid would carry over from the case
        // before.
        SetUp();
        tool = PaintGestures();
        Make(tool.Press(map->grid, Lid(2, 5), false, Brush, AllShown));
        tool.Release();
        Make(tool.Press(map->grid, c.clicked, true, Brush, AllShown));
        tool.Release();
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(Painted(x),
                      std::find(c.painted.begin(), c.painted.end(), x) != c.painted.end())
                << x;
    }
    // Shift with nothing painted yet is a plain click.
    PaintGestures fresh;
    map = std::make_unique<CityMap>();
    SetUp();
    Make(fresh.Press(map->grid, Lid(7, 5), true, Brush, AllShown));
    EXPECT_TRUE(Painted(7));
    EXPECT_FALSE(Painted(6));
}

TEST_F(PaintGesturesTest, TheEyedropperTakesADrawnFacesTileAndSaysWhich) {
    Block lid = EveryFieldBlock(20); // lid 24, top 22
    lid.SetLidRotation(3);
    map->grid.At(50, 50, 2) = lid;
    PaintFaces::HiddenLayers twoHidden{};
    twoHidden[2] = true;
    TileBrush brush;
    EXPECT_EQ(PaintGestures::Pick(map->grid, Lid(50, 50, 2), AllShown, brush)->English(),
              "Picked lid tile 24");
    // A lid pick sets the tile and rotation and leaves the side's values at their defaults, 1 and
    // false. The side pick below does the reverse and keeps 24 and 3.
    EXPECT_EQ(brush, (TileBrush{24, 3, 1, false}));
    EXPECT_EQ(
        PaintGestures::Pick(map->grid, {50, 50, 2, CubeFace::TopSide}, AllShown, brush)->English(),
        "Picked side tile 22");
    EXPECT_EQ(brush, (TileBrush{24, 3, 22, true}));
    const TileBrush before = brush;
    EXPECT_EQ(PaintGestures::Pick(map->grid, Lid(51, 50, 2), AllShown, brush), std::nullopt);
    EXPECT_EQ(PaintGestures::Pick(map->grid, Lid(50, 50, 2), twoHidden, brush), std::nullopt);
    // A pick on air or in a hidden layer returns no message and must leave the brush as it was.
    EXPECT_EQ(brush, before);
}

} // namespace
} // namespace t7
