// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintFaces.h"

#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace t7 {
namespace {

// Checks the edits that paint one cube face or a run of lids with a tile brush. A paint call reads
// a grid and returns a MapEdit without touching the grid, so the tests apply that edit to a copy
// through After and compare it with a grid painted directly by the brush. Faces that are not
// drawn, lie in a hidden layer or are off the map must give an empty edit.
constexpr PaintFaces::HiddenLayers AllShown{};

// The first two values are the lid's tile and rotation, the last two belong to sides, so painting
// a lid uses 77 and 2 and painting a side uses 66 and true.
const TileBrush Brush{77, 2, 66, true};

// The grid after the edit, which must fit it.
std::unique_ptr<CityMap> After(const MapGrid& grid, const MapEdit& edit) {
    // When the edit does not fit, the plain grid is returned in its place, so callers can still
    // read ->grid and the test fails on a comparison instead of a null pointer.
    auto map = EditedMap(grid, edit);
    EXPECT_TRUE(map) << "the edit does not fit";
    return map ? std::move(map) : MapWithGrid(grid);
}

TEST(PaintFacesTest, AFaceIsPaintedOnlyWhenItIsDrawnInAShownLayer) {
    auto grid = std::make_unique<MapGrid>();
    Block flat = EveryFieldBlock();
    flat.SetFlat(true);
    Block noLid = EveryFieldBlock();
    noLid.lid = 0;
    // Painted with the same brush beforehand, so painting it again would change nothing and must
    // give an empty edit, not an undo step without effect.
    Block painted = EveryFieldBlock();
    Brush.PaintOnto(painted, CubeFace::Lid);
    grid->At(1, 1, 2) = EveryFieldBlock();
    grid->At(2, 1, 2) = flat;
    grid->At(3, 1, 2) = noLid;
    grid->At(4, 1, 2) = painted;
    // The flags are indexed by layer. Hiding layer 2 refuses the very lid that the first case
    // paints, so only the flag can make the difference.
    PaintFaces::HiddenLayers layerTwoHidden{};
    layerTwoHidden[2] = true;

    struct Case {
        const char* name;
        CubeHit face;
        PaintFaces::HiddenLayers hidden;
        bool changes;
    };
    const Case cases[] = {
        {"a lid", {1, 1, 2, CubeFace::Lid}, AllShown, true},
        {"a side", {1, 1, 2, CubeFace::BottomSide}, AllShown, true},
        {"a flat block's left side", {2, 1, 2, CubeFace::LeftSide}, AllShown, true},
        {"a flat block's right side is not drawn", {2, 1, 2, CubeFace::RightSide}, AllShown, false},
        {"nor its bottom", {2, 1, 2, CubeFace::BottomSide}, AllShown, false},
        {"a face without a tile", {3, 1, 2, CubeFace::Lid}, AllShown, false},
        {"air", {5, 1, 2, CubeFace::Lid}, AllShown, false},
        {"a hidden layer", {1, 1, 2, CubeFace::Lid}, layerTwoHidden, false},
        {"outside the map", {256, 1, 2, CubeFace::Lid}, AllShown, false},
        {"below the lowest layer", {1, 1, 6, CubeFace::Lid}, AllShown, false},
        {"a face that already looks so", {4, 1, 2, CubeFace::Lid}, AllShown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapEdit edit = PaintFaces::Face(*grid, c.face, Brush, c.hidden);
        EXPECT_EQ(edit.IsEmpty(), !c.changes);
        if (!c.changes)
            continue;
        // Only the clicked face of one cube is painted in the expected grid, so a change to
        // another face or a neighbour fails the comparison.
        MapGrid expected = *grid;
        Brush.PaintOnto(expected.At(c.face.x, c.face.y, c.face.z), c.face.face);
        EXPECT_TRUE(After(*grid, edit)->grid == expected);
        // The bounds must be exactly the one cube, even though a wider edit could leave the same
        // grid.
        EXPECT_EQ(edit.BlockBounds(), CubeBox::Cube(c.face.x, c.face.y, c.face.z));
    }
}

// A road of lids along row 40 of layer 4 with a gap of air, a cube with sides only, a lid in
// another layer and a flat lid.
class LidLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int x = 10; x <= 40; ++x)
            grid->At(x, 40, 4) = EveryFieldBlock();
        // The gaps sit inside the run from 12 to 19: column 15 is air and 16 has sides but no lid,
        // so both are passed over. Column 17 is flat, and a flat block still draws its lid, so it
        // is painted.
        grid->At(15, 40, 4) = Block{};
        grid->At(16, 40, 4).lid = 0;
        grid->At(17, 40, 4).SetFlat(true);
        // A real lid in layer 3, so a run ending here is refused for its layer and not for want of
        // a face.
        grid->At(20, 40, 3) = EveryFieldBlock();
        // A diagonal of 100 cubes from (100, 100) to (199, 199), away from the road so that the
        // two runs never meet.
        for (int i = 0; i < 100; ++i)
            grid->At(100 + i, 100 + i, 4) = EveryFieldBlock();
    }

    // The grid with the lids of the listed cubes of layer 4 painted.
    MapGrid Painted(std::initializer_list<std::pair<int, int>> cubes) const {
        // Works on a copy, so the fixture's grid stays unpainted and can serve for several
        // expected results.
        MapGrid expected = *grid;
        for (auto [x, y] : cubes)
            Brush.PaintOnto(expected.At(x, y, 4), CubeFace::Lid);
        return expected;
    }

    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
};

TEST_F(LidLineTest, TheRunBetweenTwoLidsPaintsEveryLidOnIt) {
    const CubeHit from{12, 40, 4, CubeFace::Lid}, to{19, 40, 4, CubeFace::Lid};
    const MapGrid expected = Painted({{12, 40}, {13, 40}, {14, 40}, {17, 40}, {18, 40}, {19, 40}});
    // Either way round; air and the cube without a lid are passed over.
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
        // Both directions start from the same unpainted grid, since the edit goes to a copy.
        const MapEdit edit = PaintFaces::LidLine(*grid, a, b, Brush, AllShown);
        EXPECT_TRUE(After(*grid, edit)->grid == expected) << a.x << " to " << b.x;
    }
    // One lid on its own is a run of one.
    EXPECT_TRUE(After(*grid, PaintFaces::LidLine(*grid, from, from, Brush, AllShown))->grid ==
                Painted({{12, 40}}));
}

TEST_F(LidLineTest, ADiagonalRunHoldsMemoryForItsCubesNotItsBox) {
    const MapEdit edit = PaintFaces::LidLine(*grid, {100, 100, 4, CubeFace::Lid},
                                             {199, 199, 4, CubeFace::Lid}, Brush, AllShown);
    MapGrid expected = *grid;
    for (int i = 0; i < 100; ++i)
        Brush.PaintOnto(expected.At(100 + i, 100 + i, 4), CubeFace::Lid);
    EXPECT_TRUE(After(*grid, edit)->grid == expected);
    // The limit is 25,600 bytes, or 256 for each painted cube. Spread over the 10,000 cubes of the
    // box it would leave about 2.5 bytes a cube.
    EXPECT_LT(edit.ByteCost(), 100 * 256u); // a box of the line would hold 10,000 cubes
}

TEST_F(LidLineTest, OnlyTwoLidsOfOneLayerMakeARun) {
    struct Case {
        const char* name;
        CubeHit from, to;
        PaintFaces::HiddenLayers hidden;
    };
    PaintFaces::HiddenLayers fourHidden{};
    fourHidden[4] = true;
    // Each case spoils one thing about a pair of lids that would otherwise make a run. The refusal
    // is total: the valid end at column 12 is not painted on its own.
    const Case cases[] = {
        {"another layer", {12, 40, 4, CubeFace::Lid}, {20, 40, 3, CubeFace::Lid}, AllShown},
        {"from a side", {12, 40, 4, CubeFace::TopSide}, {19, 40, 4, CubeFace::Lid}, AllShown},
        {"to a side", {12, 40, 4, CubeFace::Lid}, {19, 40, 4, CubeFace::LeftSide}, AllShown},
        {"off the map", {12, 40, 4, CubeFace::Lid}, {300, 40, 4, CubeFace::Lid}, AllShown},
        {"a hidden layer", {12, 40, 4, CubeFace::Lid}, {19, 40, 4, CubeFace::Lid}, fourHidden},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(PaintFaces::LidLine(*grid, c.from, c.to, Brush, c.hidden).IsEmpty()) << c.name;
}

} // namespace
} // namespace t7
