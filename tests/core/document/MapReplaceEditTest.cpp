// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapReplaceEdit.h"

#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"
#include "fixtures/MapFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace t7 {
namespace {

// Builds pairs of random maps, turns each pair into one edit and checks that the edit carries the
// first map to the second and back without loss. Shaped derives its map from a seed, so calling it
// twice with the same arguments gives equal maps; the cases with small differences and the
// empty-edit test depend on that. The style number is 3 throughout, so no edit here covers a
// change of it.
CityMap Shaped(uint32_t seed, int objects, int passThroughBytes) {
    RandomMapShape shape;
    shape.objects = objects;
    shape.cars = objects / 2;
    shape.passThroughBytes = passThroughBytes;
    CityMap map = RandomMap(seed, shape);
    map.styleNumber = 3;
    return map;
}

TEST(ReplaceMapEdit, MakesOneMapTheOtherAndTakesItBackExactly) {
    const struct {
        const char* name;
        CityMap current, next;
    } cases[] = {
        {"FewerObjects", Shaped(1, 20, 37), Shaped(2, 5, 37)},
        {"MoreObjects", Shaped(3, 2, 0), Shaped(4, 30, 90)},
        {"NoObjectsLeft", Shaped(5, 12, 10), Shaped(6, 0, 10)},
        {"OneCubeAndOneRecord", Shaped(7, 10, 37),
         [] {
             CityMap map = Shaped(7, 10, 37);
             // The same seed rebuilds the current map, so this one bit and the rotation below are
             // the only differences.
             map.grid.At(255, 255, 5).lid ^= 1;
             map.objects[4].rotation += 1;
             return map;
         }()},
        {"OnlyTheSections", Shaped(8, 4, 37),
         [] {
             CityMap map = Shaped(8, 4, 37);
             map.passThroughBlock[100] ^= 0xFF;
             map.passThroughRecords.pop_back();
             map.unboundCarModels = {0xEE};
             map.boundCarCount = 4;
             return map;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.current == c.next);
        const MapEdit edit = ReplaceMapEdit(c.current, c.next);
        // An edit holding both grids in full would cost at least twice ByteSize and fail here.
        EXPECT_LT(edit.ByteCost(), MapGrid::ByteSize * 11 / 10) << "about one copy of the grid";
        CityMap map = c.current;
        ASSERT_TRUE(edit.ApplyTo(map));
        EXPECT_EQ(map, c.next);
        ASSERT_TRUE(edit.RevertOn(map));
        EXPECT_EQ(map, c.current);

        // On a map it was not made from it changes nothing.
        CityMap other = c.next;
        EXPECT_FALSE(edit.ApplyTo(other));
        EXPECT_EQ(other, c.next);
    }
}

TEST(ReplaceMapEdit, OfTwoEqualMapsIsEmpty) {
    EXPECT_TRUE(ReplaceMapEdit(Shaped(9, 6, 5), Shaped(9, 6, 5)).IsEmpty());
}

} // namespace
} // namespace t7
