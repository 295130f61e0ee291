// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/CityMap.h"

#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "fixtures/MapFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace t7 {
namespace {

// The quick file of map with every car's type byte written as it is (model n at index n).
std::vector<uint8_t> IdentityQuickBytes(const CityMap& map) {
    std::vector<uint8_t> models(256);
    for (size_t i = 0; i < models.size(); ++i)
        models[i] = uint8_t(i);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MapFileWriter::QuickBytes(map, models, bytes));
    return bytes;
}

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
        {{10, 20, 30}, 99, 3},     // unknown model: kept, past the style's cars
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

// Cars whose models the style lacks come back from a save exactly as they were read, whatever
// the style holds; the file is byte-identical.
TEST(CityMap, CarsOfModelsTheStyleLacksRoundTripByteForByte) {
    struct Case {
        const char* name;
        std::vector<uint8_t> styleModels;
        size_t unbound;
    };
    const Case cases[] = {
        {"some models missing", {5, 7}, 4},
        {"no cars in the style", {}, 5},
        {"every model there", {7, 99, 200, 0}, 0},
        {"duplicates in the style", {7, 7, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        CityMap map = RandomMap(3);
        map.objects.clear();
        for (uint8_t model : {uint8_t(7), uint8_t(99), uint8_t(200), uint8_t(99), uint8_t(0)}) {
            MapObject car;
            car.type = model;
            car.remap = 0x80 | 2;
            car.x = uint16_t(model * 64);
            map.objects.push_back(car);
        }
        MapObject object; // not a car: its type byte is never a model
        object.type = 250;
        map.objects.push_back(object);

        const std::vector<uint8_t> onDisk = IdentityQuickBytes(map);
        CityMap read;
        ASSERT_TRUE(MapReader::Parse(onDisk, read)) << c.name;
        EXPECT_EQ(read.BindCars(c.styleModels), c.unbound) << c.name;
        std::vector<uint8_t> saved;
        ASSERT_TRUE(
            MapFileWriter::QuickBytes(read, read.CarModelsForWriting(c.styleModels), saved));
        EXPECT_TRUE(saved == onDisk) << c.name;
    }
}

TEST(CityMap, ANewMapForgetsTheKeptModels) {
    CityMap map;
    MapObject car;
    car.type = 99;
    car.remap = 0x80;
    map.objects = {car};
    ASSERT_EQ(map.BindCars(std::vector<uint8_t>{1, 2}), 1u);
    EXPECT_EQ(map.objects[0].type, 2);
    map.Clear();
    EXPECT_TRUE(map.unboundCarModels.empty());
    EXPECT_EQ(map.CarModelsForWriting(std::vector<uint8_t>{1, 2}), (std::vector<uint8_t>{1, 2}));
}

} // namespace
} // namespace t7
