#include "core/map/CityMap.h"

#include "fixtures/MapFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace t7 {
namespace {

bool GridIsAllZero(const MapGrid& grid) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(grid.Data());
    return std::all_of(bytes, bytes + MapGrid::ByteSize, [](uint8_t b) { return b == 0; });
}

TEST(CityMap, ClearEmptiesEverythingButTheStyleNumber) {
    CityMap map = RandomMap(7);
    map.styleNumber = 42;
    ASSERT_FALSE(GridIsAllZero(map.grid));
    map.Clear();

    CityMap expected;
    expected.styleNumber = 42;
    EXPECT_EQ(map, expected);
    EXPECT_TRUE(GridIsAllZero(map.grid));
    EXPECT_TRUE(map.objects.empty());
    EXPECT_TRUE(map.passThroughData.empty());
    EXPECT_TRUE(map.passThroughRecords.empty());
}

TEST(CityMap, BindCarsTurnsModelNumbersIntoFirstMatchingIndex) {
    struct Case {
        std::vector<uint8_t> models;
        uint8_t typeOnDisk;
        uint8_t expectedIndex;
    };
    const Case cases[] = {
        {{10, 20, 30}, 10, 0},
        {{10, 20, 30}, 30, 2},
        {{10, 20, 20, 30}, 20, 1}, // the first equal model wins
        {{10, 20, 30}, 99, 0},     // unknown model: the first car
        {{}, 5, 0},                // a style with no cars
        {{0, 7}, 0, 0},
    };
    for (const Case& c : cases) {
        CityMap map;
        MapObject car;
        car.type = c.typeOnDisk;
        car.remap = 0x80 | 3;
        MapObject object;
        object.type = c.typeOnDisk;
        object.remap = 0x7F; // bit 7 clear: never translated
        map.objects = {car, object};
        map.BindCars(c.models);
        EXPECT_EQ(map.objects[0].type, c.expectedIndex) << int(c.typeOnDisk);
        EXPECT_EQ(map.objects[0].remap, 0x83);
        EXPECT_EQ(map.objects[1].type, c.typeOnDisk);
    }
}

} // namespace
} // namespace t7
