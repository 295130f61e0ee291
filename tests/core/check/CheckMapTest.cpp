// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckMap.h"

#include "core/check/MapChecker.h"
#include "core/format/CompressedLayout.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/StyleSummary.h"
#include "fixtures/HostileMaps.h"
#include "fixtures/ProblemFixtures.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace t7 {
namespace {

using Code = MapProblem::Code;
using F = ProblemFixtures;

// Checks which problems CheckMap reports for a map and style, in which order and in what words.
// Maps come from fixtures, are spoiled in a known way, have their cars bound to a list of car
// models and are then checked. This function turns the result into printed lines, so one
// comparison covers code, place and wording, and an extra or missing problem fails it too. The
// last test covers the text that sums up the counts.
std::vector<std::string> Lines(const std::vector<MapProblem>& problems) {
    std::vector<std::string> lines;
    lines.reserve(problems.size());
    for (const MapProblem& p : problems)
        lines.push_back(p.Line());
    return lines;
}

TEST(CheckMap, EachCodeOnAMapWithExactlyThatProblem) {
    for (const F::Case& c : F::Cases()) {
        SCOPED_TRACE(c.name);
        CityMap map = F::Clean();
        c.spoil(map);
        // Binding comes after the spoiling, so it sees the objects as the case left them.
        map.BindCars(F::Style().carModels);
        EXPECT_EQ(Lines(CheckMap(map, F::Style())), c.lines);
    }
}

TEST(CheckMap, TooManyBlocksOnlyPastTheFormatsLimit) {
    EXPECT_TRUE(
        CheckMap(F::WithDistinctBlocks(CompressedLayout::MaxFileBlocks), F::Style()).empty());
    // One block past the limit yields a single problem for the whole map, with the number of
    // distinct blocks as its value, not one problem per surplus block.
    const auto problems =
        CheckMap(F::WithDistinctBlocks(CompressedLayout::MaxFileBlocks + 1), F::Style());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].code, Code::TooManyBlocks);
    EXPECT_EQ(problems[0].place, MapProblem::Place::Map);
    EXPECT_EQ(problems[0].value, CompressedLayout::MaxFileBlocks + 1);
    EXPECT_TRUE(problems[0].IsError());
}

TEST(CheckMap, ListsErrorsFirstThenTheMapThenCubesByLayerRowColumnThenObjects) {
    CityMap map = F::WithDistinctBlocks(CompressedLayout::MaxFileBlocks + 1);
    // Breaks four rules at once against the style below: lid 200 and side 99 lie past its 6 tiles,
    // and slope 50 and block type 6 are unknown. Each cube holding it thus adds two errors and two
    // warnings.
    Block odd;
    odd.lid = 200;
    odd.SetSlope(50);
    odd.SetBlockType(6);
    odd.right = 99;
    map.grid.At(10, 0, 5) = odd;  // later layer
    map.grid.At(200, 3, 4) = odd; // later row
    map.grid.At(100, 3, 4) = odd;
    // Object 0 has type 9 where the style has 3 types. Objects 1 and 2 are equal cars at x 20000,
    // past the map's edge at 256 * 64 = 16384; only the later one counts as the duplicate.
    map.objects = {F::Object(100, 100, 100, 9), F::Object(20000, 100, 100, 0, 0x80 | 1),
                   F::Object(20000, 100, 100, 0, 0x80 | 1)};
    map.BindCars({}); // the car of model 0 has no car in a style without cars

    struct Expected {
        Code code;
        std::string place;
    };
    // Cube 10,0,5 comes after 200,3,4 although its row and column are smaller, because the layer
    // decides first. Within one cube or object the code decides.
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
        // The first ten are errors: one for the map, two for each of three cubes and three for
        // objects. The nine warnings then start again from the cubes.
        EXPECT_EQ(problems[i].IsError(), i < 10);
        if (i > 0) {
            // Before must hold strictly between neighbours, so no two problems tie and the order
            // is fully determined.
            EXPECT_TRUE(MapProblem::Before(problems[i - 1], problems[i]));
        }
    }
    EXPECT_EQ(problems[16].value, 0u) << "the model the car has on disk";
}

// Against a style with nothing in it, every tile and object is missing and the messages say so.
TEST(CheckMap, AnEmptyStyleHasNoTilesObjectsOrCars) {
    CityMap bound = F::Clean();
    bound.BindCars({});
    const auto lines = Lines(CheckMap(bound, StyleSummary{}));
    ASSERT_FALSE(lines.empty());
    // The errors come first, so the list opens with a tile and closes with a warning about a car.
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
    // The overload taking a loaded style must give the same list as the one taking its summary,
    // which holds only if the summary's counts match the fixture's.
    EXPECT_EQ(style.Summary(), F::Style());
    CityMap map = F::Clean();
    map.grid.At(0, 2, 5).lid = 6;
    map.BindCars(F::Style().carModels);
    EXPECT_EQ(CheckMap(map, style), CheckMap(map, F::Style()));
}

// Each copy among records made to collide in a hash, and only each copy, is reported, naming
// the record it copies.
TEST(CheckMap, FindsTheDuplicatesAmongRecordsMadeToCollideInAHash) {
    const CityMap map = HostileMaps::CollidingObjects(200000);
    // Every thousandth record copies the one 500 before it: 999 copies 499, 1999 copies 1499.
    // Equal hashes alone must not count as a copy. The pairs are built in rising order, the order
    // in which the problems are listed.
    std::vector<std::pair<uint32_t, uint32_t>> copies, found; // copy, original
    for (uint32_t i = 999; i < map.objects.size(); i += 1000)
        copies.emplace_back(i, i - 500);
    for (const MapProblem& p : CheckMap(map, F::Style())) {
        if (p.code == Code::DuplicateObject)
            found.emplace_back(p.object, p.value);
    }
    EXPECT_EQ(found, copies);
}

TEST(MapChecker, CountText) {
    // Each count picks its own word form: only 1 is singular, and 0 takes the plural.
    EXPECT_EQ(MapChecker::CountText(0, 0).English(), "0 errors, 0 warnings");
    EXPECT_EQ(MapChecker::CountText(1, 1).English(), "1 error, 1 warning");
    EXPECT_EQ(MapChecker::CountText(2, 1).English(), "2 errors, 1 warning");
    EXPECT_EQ(MapChecker::CountText(1, 12).English(), "1 error, 12 warnings");
}

} // namespace
} // namespace t7
