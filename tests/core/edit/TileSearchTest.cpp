// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileSearch.h"
#include "core/edit/TileFinder.h"

#include "core/map/MapGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace t7 {
namespace {

// Tests that need a tile no cube holds use Wanted + 1, so keep 43 out of the fixture below.
constexpr uint8_t Wanted = 42;

// The left side gets tile 1, so a search of the sides has to compare tile numbers: merely finding
// a side present would give a false match.
Block WithLid(uint8_t lid) {
    Block b;
    b.lid = lid;
    b.left = 1;
    return b;
}

// The block is taken by value and returned changed. Without a second argument it is air with only
// a bottom side; passing WithLid(Wanted) gives a block that matches on both kinds of face.
Block WithSide(uint8_t tile, Block b = {}) {
    b.bottom = tile;
    return b;
}

// Each block is asked about lids, sides and both. The answer for both is true exactly when one of
// the other two is.
TEST(TileSearchTest, ACubeUsesATileOnTheChosenFacesWhetherDrawnOrNot) {
    Block flat = WithSide(Wanted);
    flat.SetFlat(true); // its bottom side is not drawn, but the map holds the tile
    Block both = WithSide(Wanted, WithLid(Wanted));
    struct Case {
        const char* name;
        Block block;
        bool lids, sides, both;
    };
    const Case cases[] = {
        {"lid", WithLid(Wanted), true, false, true},
        {"side", WithSide(Wanted), false, true, true},
        {"flat block's bottom", flat, false, true, true},
        {"lid and side", both, true, true, true},
        {"another tile", WithLid(Wanted + 1), false, false, false},
        {"air", Block{}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileSearch::Uses(c.block, Wanted, TileFaces::Lids), c.lids) << c.name;
        EXPECT_EQ(TileSearch::Uses(c.block, Wanted, TileFaces::Sides), c.sides) << c.name;
        EXPECT_EQ(TileSearch::Uses(c.block, Wanted, TileFaces::Both), c.both) << c.name;
    }
    // Tile 0 is no face: an empty face is never found.
    EXPECT_FALSE(TileSearch::Uses(Block{}, 0, TileFaces::Both));
}

// Three cubes using the tile, in layer, row, column order: (200, 9, 1), (5, 10, 1), (3, 0, 4),
// and one using it on a side only, (100, 100, 2).
class FindTest : public ::testing::Test {
protected:
    // Layer counts first, then row, then column. (200, 9, 1) therefore comes before (5, 10, 1)
    // despite its larger column, because row 9 precedes row 10.
    void SetUp() override {
        grid->At(5, 10, 1) = WithLid(Wanted);
        grid->At(200, 9, 1) = WithLid(Wanted);
        grid->At(3, 0, 4) = WithLid(Wanted);
        grid->At(100, 100, 2) = WithSide(Wanted);
    }
    // Searching lids by default leaves the side-only cube out unless a case asks for sides or
    // both.
    std::optional<CubeBox> Next(const CubeBox& scope, int x, int y, int z,
                                TileFaces faces = TileFaces::Lids) const {
        return TileSearch::FindNext(*grid, Wanted, faces, scope, x, y, z);
    }
    std::unique_ptr<MapGrid> grid = std::make_unique<MapGrid>();
};

// The start position is where the last hit was, so the search begins just after it and looks at
// the start itself only at the end of a full round.
TEST_F(FindTest, FindNextGoesInLayerRowColumnOrderAndWraps) {
    const CubeBox all = CubeBox::WholeGrid();
    struct Case {
        const char* name;
        CubeBox scope;
        int x, y, z;
        TileFaces faces;
        std::optional<CubeBox> found;
    };
    // From (5, 10, 1) a lid search goes on to layer 4, while a search of both kinds stops earlier
    // at (100, 100, 2). In the cut scope the start (50, 50, 5) lies after the only match, so the
    // search wraps inside layers 3 to 5 and returns to (3, 0, 4). A start outside the scope or the
    // map is allowed, and a scope without a match ends in nullopt instead of wrapping for ever.
    const Case cases[] = {
        {"from the start", all, 0, 0, 0, TileFaces::Lids, CubeBox::Cube(200, 9, 1)},
        {"a later column of the same row", all, 150, 9, 1, TileFaces::Lids,
         CubeBox::Cube(200, 9, 1)},
        {"a later row before a column", all, 200, 9, 1, TileFaces::Lids, CubeBox::Cube(5, 10, 1)},
        {"a later layer", all, 5, 10, 1, TileFaces::Lids, CubeBox::Cube(3, 0, 4)},
        {"past the last it wraps", all, 3, 0, 4, TileFaces::Lids, CubeBox::Cube(200, 9, 1)},
        {"sides only", all, 0, 0, 0, TileFaces::Sides, CubeBox::Cube(100, 100, 2)},
        {"both", all, 5, 10, 1, TileFaces::Both, CubeBox::Cube(100, 100, 2)},
        {"the start itself comes last", CubeBox::Cube(5, 10, 1), 5, 10, 1, TileFaces::Lids,
         CubeBox::Cube(5, 10, 1)},
        {"a scope leaves others out",
         {0, 0, 2, 255, 255, 5},
         0,
         0,
         0,
         TileFaces::Lids,
         CubeBox::Cube(3, 0, 4)},
        {"a scope past the map is cut",
         {-10, -10, 3, 300, 300, 9},
         50,
         50,
         5,
         TileFaces::Lids,
         CubeBox::Cube(3, 0, 4)},
        {"a start outside the map", all, -1, -1, -1, TileFaces::Lids, CubeBox::Cube(200, 9, 1)},
        {"none in scope", {0, 0, 5, 255, 255, 5}, 0, 0, 0, TileFaces::Lids, std::nullopt},
        {"an empty scope", CubeBox{}, 0, 0, 0, TileFaces::Lids, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Next(c.scope, c.x, c.y, c.z, c.faces), c.found) << c.name;
    // Tile 43 is nowhere in the grid, so even the whole map with both kinds of face gives no
    // result.
    EXPECT_EQ(TileSearch::FindNext(*grid, Wanted + 1, TileFaces::Both, all, 0, 0, 0), std::nullopt);
}

// The finder remembers the box it searched and the cube it found. As long as the selection passed
// in equals that cube, the remembered box is used; otherwise the selection itself becomes the box.
// Without this memory, selecting a hit would shrink the next search to that single cube.
TEST_F(FindTest, ASearchInTheSelectionKeepsItsBoxWhileTheSelectionIsTheCubeFound) {
    TileFinder finder;
    const CubeBox area{0, 0, 1, 255, 20, 1}; // the two cubes of layer 1
    auto found = finder.FindNext(*grid, Wanted, TileFaces::Lids, true, area);
    // A hit is required here because the following lines dereference it.
    ASSERT_EQ(found, CubeBox::Cube(200, 9, 1));
    EXPECT_EQ(finder.Scope(true, *found), area);
    // Passing the hit back as the selection imitates a caller that selects each cube found.
    found = finder.FindNext(*grid, Wanted, TileFaces::Lids, true, *found);
    ASSERT_EQ(found, CubeBox::Cube(5, 10, 1));
    // It wraps within the box, not into the rest of the map.
    found = finder.FindNext(*grid, Wanted, TileFaces::Lids, true, *found);
    EXPECT_EQ(found, CubeBox::Cube(200, 9, 1));
    // A selection the user made is a new box; the whole map ignores the selection.
    EXPECT_EQ(finder.Scope(true, CubeBox::Cube(3, 0, 4)), CubeBox::Cube(3, 0, 4));
    EXPECT_EQ(finder.Scope(false, CubeBox::Cube(3, 0, 4)), CubeBox::WholeGrid());
    // A selection reaching past the map is cut to column and row 255 and layer 5.
    EXPECT_EQ(finder.Scope(true, {250, 250, 0, 300, 300, 9}), (CubeBox{250, 250, 0, 255, 255, 5}));
    // Nothing found forgets the box.
    EXPECT_EQ(finder.FindNext(*grid, Wanted, TileFaces::Sides, true, area), std::nullopt);
    // The only side match lies in layer 2, outside the area, so the search above failed. The cube
    // that stood for the whole area before now stands for itself alone.
    EXPECT_EQ(finder.Scope(true, CubeBox::Cube(200, 9, 1)), CubeBox::Cube(200, 9, 1));
}

} // namespace
} // namespace t7
