// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckMap.h"

#include "core/check/MapChecker.h"
#include "core/format/CompressedLayout.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/StyleSummary.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Code = MapProblem::Code;

// The fixture style's counts: 6 side tiles, 6 lid tiles, 3 object types, cars of models 3 and 7.
StyleSummary FixtureSummary() {
    return {6, 6, 3, {3, 7}};
}

MapObject Object(uint16_t x, uint16_t y, uint16_t z, uint8_t type, uint8_t remap = 0) {
    MapObject o;
    o.x = x;
    o.y = y;
    o.z = z;
    o.type = type;
    o.remap = remap;
    return o;
}

// A small map with nothing wrong: a road and a building whose tiles the style has, an object on
// the road, one on the roof, one on a flat building block, and a car of model 7 on the road.
// Cars hold model numbers, as read from a file; Bound() binds them.
struct CleanMap {
    CityMap map;

    CleanMap() {
        Block road;
        road.SetBlockType(Block::Road);
        road.lid = 5;
        road.SetSlope(Block::SlopeShapes - 1);
        for (int x = 0; x < 4; ++x)
            map.grid.At(x, 2, 5) = road;
        Block wall;
        wall.SetBlockType(Block::Building);
        wall.left = wall.right = wall.top = wall.bottom = 5;
        wall.lid = 1;
        map.grid.At(6, 6, 5) = wall;
        map.grid.At(6, 6, 4) = wall;
        Block fence = wall;
        fence.SetFlat(true);
        map.grid.At(8, 8, 5) = fence;
        map.objects = {
            Object(64 * 1 + 32, 64 * 2 + 32, 64 * 5, 0),     // on the road, in its cube
            Object(64 * 6 + 32, 64 * 6 + 32, 64 * 4 - 1, 2), // on the roof of (6, 6, 4)
            Object(64 * 8 + 10, 64 * 8 + 10, 64 * 5 + 5, 1), // in a flat building block
            Object(64 * 3, 64 * 2, 64 * 5, 7, 0x80 | 2),     // a car of model 7
        };
    }
    CityMap Bound() const {
        CityMap bound = map;
        bound.BindCars(FixtureSummary().carModels);
        return bound;
    }
};

std::vector<std::string> Lines(const std::vector<MapProblem>& problems) {
    std::vector<std::string> lines;
    for (const MapProblem& p : problems)
        lines.push_back(p.Line());
    return lines;
}

TEST(CheckMap, EachCodeOnAMapWithExactlyThatProblem) {
    struct Case {
        const char* name;
        std::function<void(CityMap&)> spoil;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing wrong", [](CityMap&) {}, {}},
        {"lid-tile-missing",
         [](CityMap& m) { m.grid.At(2, 2, 5).lid = 6; },
         {"lid-tile-missing: 2,2,5: The style has no lid tile 6: its lid tiles are numbered 0 to "
          "5."}},
        {"side-tile-missing, one problem per face in face order",
         [](CityMap& m) {
             m.grid.At(6, 6, 4).bottom = 255;
             m.grid.At(6, 6, 4).left = 6;
             m.grid.At(6, 6, 5).right = 9;
         },
         {"side-tile-missing: 6,6,4: The style has no side tile 6 for the left face: its side "
          "tiles are numbered 0 to 5.",
          "side-tile-missing: 6,6,4: The style has no side tile 255 for the bottom face: its side "
          "tiles are numbered 0 to 5.",
          "side-tile-missing: 6,6,5: The style has no side tile 9 for the right face: its side "
          "tiles are numbered 0 to 5."}},
        {"a side tile on a cube otherwise empty",
         [](CityMap& m) { m.grid.At(255, 255, 0).top = 6; },
         {"side-tile-missing: 255,255,0: The style has no side tile 6 for the top face: its side "
          "tiles are numbered 0 to 5."}},
        {"object-type-missing",
         [](CityMap& m) { m.objects[2].type = 3; },
         {"object-type-missing: object 2: The style has no object type 3: its object types are "
          "numbered 0 to 2."}},
        {"car-model-missing",
         [](CityMap& m) { m.objects[3].type = 99; },
         {"car-model-missing: object 3: The style has no car of model 99: the car is kept, but "
          "not drawn."}},
        {"object-outside-map by x",
         [](CityMap& m) { m.objects[0].x = 16384; },
         {"object-outside-map: object 0: The object stands outside the map, at 16384,160,320: x "
          "and y must be below 16384 and z below 384."}},
        {"object-outside-map by y, a car",
         [](CityMap& m) { m.objects[3].y = 65535; },
         {"object-outside-map: object 3: The car stands outside the map, at 192,65535,320: x and "
          "y must be below 16384 and z below 384."}},
        {"object-outside-map by z",
         [](CityMap& m) { m.objects[1].z = 384; },
         {"object-outside-map: object 1: The object stands outside the map, at 416,416,384: x "
          "and y must be below 16384 and z below 384."}},
        {"at the map's far edges an object is inside",
         [](CityMap& m) {
             m.objects[0].x = 16383;
             m.objects[0].y = 16383;
             m.objects[0].z = 383;
         },
         {}},
        {"object-buried in a building block",
         [](CityMap& m) { m.objects[1].z = 64 * 4; }, // the roof cube's own top
         {"object-buried: object 1: The object lies inside the building block at 6,6,4."}},
        {"object-buried, a car",
         [](CityMap& m) { m.grid.At(3, 2, 5).SetBlockType(Block::Building); },
         {"object-buried: object 3: The car lies inside the building block at 3,2,5."}},
        {"slope-unknown",
         [](CityMap& m) { m.grid.At(0, 2, 5).SetSlope(Block::SlopeShapes); },
         {"slope-unknown: 0,2,5: Slope 45 has no shape: slopes go up to 44."}},
        {"slope-unknown at the field's top",
         [](CityMap& m) { m.grid.At(9, 9, 1).SetSlope(63); },
         {"slope-unknown: 9,9,1: Slope 63 has no shape: slopes go up to 44."}},
        {"block-type-unknown",
         [](CityMap& m) {
             m.grid.At(1, 2, 5).SetBlockType(6);
             m.grid.At(0, 0, 0).SetBlockType(7);
         },
         {"block-type-unknown: 0,0,0: Block type 7 has no name: block types go up to 5 "
          "(Building).",
          "block-type-unknown: 1,2,5: Block type 6 has no name: block types go up to 5 "
          "(Building)."}},
        {"duplicate-object",
         [](CityMap& m) {
             m.objects.push_back(m.objects[1]);
             m.objects.push_back(m.objects[1]);
         },
         {"duplicate-object: object 4: The object is the same in all 14 bytes as object 1.",
          "duplicate-object: object 5: The object is the same in all 14 bytes as object 1."}},
        {"records that differ in one byte are no duplicates",
         [](CityMap& m) {
             for (size_t byte = 0; byte < sizeof(MapObject); ++byte) {
                 MapObject copy = m.objects[0];
                 reinterpret_cast<uint8_t*>(&copy)[byte] ^= 1;
                 m.objects.push_back(copy);
             }
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CleanMap clean;
        c.spoil(clean.map);
        const CityMap map = clean.Bound();
        EXPECT_EQ(Lines(CheckMap(map, FixtureSummary())), c.expected);
    }
}

// A grid of blocks distinct blocks (at most 131,072), the empty one among them, with nothing
// else wrong: the extension byte, directions, rotation, flat bit and block types 0 to 3 tell
// them apart.
CityMap MapWithDistinctBlocks(size_t blocks) {
    CityMap map;
    for (size_t j = 1; j < blocks; ++j) {
        Block b;
        b.ext = uint8_t(j);
        b.type = uint16_t((j >> 8) & 0xF);
        b.SetLidRotation(int(j >> 12) & 3);
        b.SetFlat(((j >> 14) & 1) != 0);
        b.SetBlockType(int(j >> 15));
        map.grid.Data()[j] = b;
    }
    return map;
}

TEST(CheckMap, TooManyBlocksIsAProblemOfTheWholeMap) {
    EXPECT_EQ(
        Lines(CheckMap(MapWithDistinctBlocks(CompressedLayout::MaxFileBlocks), FixtureSummary())),
        std::vector<std::string>{});
    const auto problems =
        CheckMap(MapWithDistinctBlocks(CompressedLayout::MaxFileBlocks + 1), FixtureSummary());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line(),
              "too-many-blocks: map: The map has 65537 different blocks; the compressed format "
              "can store at most 65536. Save it as a .t7 file instead.");
    EXPECT_EQ(problems[0].place, MapProblem::Place::Map);
    EXPECT_TRUE(problems[0].IsError());
}

TEST(CheckMap, ListsErrorsFirstThenTheMapThenCubesByLayerRowColumnThenObjects) {
    CityMap map = MapWithDistinctBlocks(CompressedLayout::MaxFileBlocks + 1);
    Block odd;
    odd.lid = 200;
    odd.SetSlope(50);
    odd.SetBlockType(6);
    odd.right = 99;
    map.grid.At(10, 0, 5) = odd;  // later layer
    map.grid.At(200, 3, 4) = odd; // later row
    map.grid.At(100, 3, 4) = odd;
    map.objects = {Object(100, 100, 100, 9), Object(20000, 100, 100, 0, 0x80 | 1),
                   Object(20000, 100, 100, 0, 0x80 | 1)};
    map.BindCars({}); // the car of model 0 has no car in a style without cars

    struct Expected {
        Code code;
        std::string place;
    };
    const std::vector<Expected> expected = {
        {Code::TooManyBlocks, "map"},         {Code::LidTileMissing, "100,3,4"},
        {Code::SideTileMissing, "100,3,4"},   {Code::LidTileMissing, "200,3,4"},
        {Code::SideTileMissing, "200,3,4"},   {Code::LidTileMissing, "10,0,5"},
        {Code::SideTileMissing, "10,0,5"},    {Code::ObjectTypeMissing, "object 0"},
        {Code::ObjectOutsideMap, "object 1"}, {Code::ObjectOutsideMap, "object 2"},
        {Code::SlopeUnknown, "100,3,4"},      {Code::BlockTypeUnknown, "100,3,4"},
        {Code::SlopeUnknown, "200,3,4"},      {Code::BlockTypeUnknown, "200,3,4"},
        {Code::SlopeUnknown, "10,0,5"},       {Code::BlockTypeUnknown, "10,0,5"},
        {Code::CarModelMissing, "object 1"},  {Code::CarModelMissing, "object 2"},
        {Code::DuplicateObject, "object 2"},
    };
    const auto problems = CheckMap(map, StyleSummary{6, 6, 3, {}});
    ASSERT_EQ(problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(problems[i].code, expected[i].code) << problems[i].Line();
        EXPECT_EQ(problems[i].PlaceText(), expected[i].place);
        EXPECT_EQ(problems[i].IsError(), i < 10);
        if (i > 0) {
            EXPECT_TRUE(MapProblem::Before(problems[i - 1], problems[i]));
        }
    }
    EXPECT_EQ(problems[16].value, 0u) << "the model the car has on disk";
}

// Against a style with nothing in it, every tile and object is missing and the messages say so.
TEST(CheckMap, AnEmptyStyleHasNoTilesObjectsOrCars) {
    const CityMap map = CleanMap().map;
    CityMap bound = map;
    bound.BindCars({});
    const auto lines = Lines(CheckMap(bound, StyleSummary{}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "lid-tile-missing: 6,6,4: The style has no lid tile 1: it has no lid tiles.");
    EXPECT_EQ(lines.back(), "car-model-missing: object 3: The style has no car of model 7: the "
                            "car is kept, but not drawn.");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "object-type-missing: object 0: The style has no object type 0: it has "
                        "no object types."),
              lines.end());
}

TEST(CheckMap, ALoadedStyleIsCheckedByItsCounts) {
    CZantStyle style;
    ASSERT_TRUE(StyleFixtures::Load(style).empty());
    EXPECT_EQ(style.Summary(), FixtureSummary());
    CleanMap clean;
    clean.map.grid.At(0, 2, 5).lid = 6;
    const CityMap map = clean.Bound();
    EXPECT_EQ(CheckMap(map, style), CheckMap(map, FixtureSummary()));
}

TEST(MapChecker, CountText) {
    EXPECT_EQ(MapChecker::CountText(0, 0), "0 errors, 0 warnings");
    EXPECT_EQ(MapChecker::CountText(1, 1), "1 error, 1 warning");
    EXPECT_EQ(MapChecker::CountText(2, 1), "2 errors, 1 warning");
    EXPECT_EQ(MapChecker::CountText(1, 12), "1 error, 12 warnings");
}

} // namespace
} // namespace t7
