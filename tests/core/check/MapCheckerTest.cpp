// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/MapChecker.h"

#include "core/check/CheckMap.h"
#include "core/format/CompressedLayout.h"
#include "core/map/CityMap.h"
#include "fixtures/MapFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Verifies that a MapChecker kept up to date by Recheck agrees with a full CheckMap after every
// edit in a series. The checker runs CheckAll once; after that each edit changes the map and
// returns a Changed, which is all Recheck is told. The edits build on each other, so an entry left
// stale by one can also show up in a later comparison. This style is used for both sides, and its
// limits decide which tiles and objects below are problems.
const StyleSummary Style{60, 100, 40, {1, 2, 3}};

// What an edit changed, as a view update says it.
struct Changed {
    // A default box means no cube changed. Objects have just a flag: an edit says that the list
    // changed, not which records did.
    CubeBox cubes;
    bool objects = false;
};

// Compares both ways of reading the checker, the whole List and single rows through At, with a
// fresh check. The error and warning totals are counted from the fresh list, so totals kept by the
// checker cannot drift unnoticed.
void ExpectSameAsAFullCheck(const MapChecker& checker, const CityMap& map) {
    const std::vector<MapProblem> full = CheckMap(map, Style);
    const std::vector<MapProblem> kept = checker.List();
    ASSERT_EQ(kept.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i)
        ASSERT_EQ(kept[i], full[i]) << i << ": " << kept[i].Line() << " / " << full[i].Line();
    size_t errors = 0;
    for (size_t row = 0; row < checker.Count(); ++row) {
        ASSERT_EQ(checker.At(row), full[row]) << row;
        errors += full[row].IsError();
    }
    EXPECT_EQ(checker.ErrorCount(), errors);
    EXPECT_EQ(checker.WarningCount(), full.size() - errors);
}

// The remainder keeps the slope within 0 to 63 for any tile: 250 gives 58. Tile 61 exceeds only
// the 60 of the style's two counts 60 and 100, while 101 exceeds both.
Block Odd(uint8_t tile) {
    Block b;
    b.SetBlockType(Block::Building);
    b.lid = tile;
    b.left = tile;
    b.SetSlope(tile % 64);
    return b;
}

// Each edit is made on the map the ones before it left; after each, checking only what it
// changed gives what checking the whole map gives.
TEST(MapChecker, CheckingWhatChangedMatchesCheckingEverything) {
    RandomMapShape shape;
    shape.distinctBlocks = 300;
    shape.distinctColumns = 800;
    shape.objects = 60;
    shape.cars = 10;
    shape.carModels = 5;
    CityMap map = RandomMap(7, shape);
    // The map is 256 * 64 = 16384 units wide, so an x from 16384 to 16583 puts an object up to 200
    // units outside it. Rows and the 6 * 64 = 384 units of height stay inside.
    for (MapObject& o : map.objects) { // most objects inside the map, some buried
        o.x %= 16384 + 200;
        o.y %= 16384;
        o.z %= 384;
    }
    // Gives the list a duplicate from the start, whose original is record 3.
    map.objects.push_back(map.objects[3]);
    map.BindCars(Style.carModels);

    MapChecker checker;
    checker.CheckAll(map, Style);
    // Guards the test itself: with few problems to begin with, the comparisons would prove little.
    ASSERT_GT(checker.ErrorCount(), 1000u);
    ASSERT_GT(checker.WarningCount(), 1000u);
    ExpectSameAsAFullCheck(checker, map);

    struct Edit {
        const char* name;
        std::function<Changed(CityMap&)> make;
    };
    const Edit edits[] = {
        {"one cube gets problems",
         [](CityMap& m) {
             m.grid.At(17, 30, 2) = Odd(250);
             return Changed{CubeBox::Cube(17, 30, 2)};
         }},
        {"a box is emptied",
         [](CityMap& m) {
             for (int z = 1; z <= 3; ++z)
                 for (int y = 40; y <= 50; ++y)
                     for (int x = 0; x <= 9; ++x)
                         m.grid.At(x, y, z) = Block{};
             // Both corners belong to the box: columns 0 to 9, rows 40 to 50 and layers 1 to 3.
             return Changed{{0, 40, 1, 9, 50, 3}};
         }},
        {"a box said larger than the change, reaching outside the grid",
         [](CityMap& m) {
             m.grid.At(255, 255, 5) = Odd(61);
             m.grid.At(250, 0, 0) = Odd(101);
             // The box may reach past the grid on either side, and may cover cubes that did not
             // change; neither may alter the result.
             return Changed{{240, -10, -1, 300, 300, 9}};
         }},
        {"a building put under an object buries it",
         [](CityMap& m) {
             const MapObject& o = m.objects[5];
             Block wall;
             wall.SetBlockType(Block::Building);
             m.grid.At(o.x / 64, o.y / 64, o.z / 64) = wall;
             // Only the cube is named, with no word of the objects, yet the problems of an object
             // standing in it depend on the block.
             return Changed{CubeBox::Cube(o.x / 64, o.y / 64, o.z / 64)};
         }},
        {"an object added twice",
         [](CityMap& m) {
             MapObject o;
             o.x = 64 * 200 + 3;
             o.y = 64 * 100;
             o.type = 39;
             m.objects.push_back(o);
             m.objects.push_back(o);
             return Changed{{}, true};
         }},
        {"an object taken out, so the later ones move down",
         [](CityMap& m) {
             // Every later record's index drops by one, including the original of the duplicate
             // made above, which moves from 3 to 2. Problems that name objects by index must
             // follow.
             m.objects.erase(m.objects.begin() + 2);
             return Changed{{}, true};
         }},
        {"more distinct blocks than the format holds",
         [](CityMap& m) {
             // Spreads the bits of i over the block's fields so that all 70,000 differ. For i =
             // 69999 (1116F hex): ext 6F, low type bits 1, rotation 1, not flat, lid 3. A layer
             // has 65,536 cubes, so they fill layer 4 and run 4,464 cubes into layer 5.
             for (uint32_t i = 0; i < 70000; ++i) {
                 Block b;
                 b.SetBlockType(Block::Road);
                 b.ext = uint8_t(i);
                 b.type = uint16_t(b.type | ((i >> 8) & 0xF));
                 b.SetLidRotation(int(i >> 12) & 3);
                 b.SetFlat(((i >> 14) & 1) != 0);
                 b.lid = uint8_t(1 + (i >> 15));
                 m.grid.Data()[65536 * 4 + i] = b;
             }
             return Changed{{0, 0, 4, 255, 255, 5}};
         }},
        {"and back below it",
         [](CityMap& m) {
             // The problem of too many blocks belongs to the map and not to a cube, so it must go
             // once the distinct blocks are few again.
             for (size_t i = 0; i < 70000; ++i)
                 m.grid.Data()[65536 * 4 + i] = Block{};
             return Changed{{0, 0, 4, 255, 255, 5}};
         }},
        {"cubes and objects at once",
         [](CityMap& m) {
             m.grid.At(128, 128, 3) = Odd(200);
             m.objects[0].x = 60000;
             return Changed{CubeBox::Cube(128, 128, 3), true};
         }},
        {"the whole grid",
         [](CityMap& m) {
             m.grid.Fill(Odd(70));
             return Changed{CubeBox::WholeGrid()};
         }},
        {"nothing said changed", [](CityMap&) { return Changed{}; }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const Changed changed = edit.make(map);
        // CheckAll is not run again, so whatever Recheck misses stays wrong in the checker.
        checker.Recheck(map, changed.cubes, changed.objects);
        ExpectSameAsAFullCheck(checker, map);
    }
    EXPECT_EQ(checker.At(checker.Count()), MapProblem{}) << "a row past the end is no problem";
}

} // namespace
} // namespace t7
