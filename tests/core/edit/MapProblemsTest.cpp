// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/MapProblems.h"

#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "fixtures/ProblemFixtures.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t7 {
namespace {

using F = ProblemFixtures;

// The clean fixture map with a cube whose lid the style lacks, an object outside the map, a
// duplicate of object 1 and a car buried in a building, bound to the fixture style.
class MapProblemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StyleFixtures::Load(style).empty());
        map = F::Clean();
        map.grid.At(0, 2, 5).lid = 6;
        map.objects[0].x = 20000;
        map.objects.push_back(map.objects[1]);
        map.grid.At(3, 2, 5).SetBlockType(Block::Building);
        map.BindCars(style.CarModelNumbers());
        problems.BringUpToDate(map, style);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (size_t row = 0; row < problems.RowCount(); ++row)
            lines.push_back(problems.Checker().At(row).Line());
        return lines;
    }
    // Applies edit as the document does and tells the problems of it.
    void Make(const MapEdit& edit) {
        ASSERT_FALSE(edit.IsEmpty());
        ASSERT_TRUE(edit.ApplyTo(map));
        problems.Note(ViewUpdate::Of(edit));
    }

    CZantStyle style;
    CityMap map;
    MapProblems problems;
};

TEST_F(MapProblemsTest, RowsJumpsAndFixes) {
    ASSERT_EQ(Lines(), (std::vector<std::string>{
                           "lid-tile-missing: 0,2,5: The style has no lid tile 6: its lid tiles "
                           "are numbered 0 to 5.",
                           "object-outside-map: object 0: The object stands outside the map, at "
                           "20000,160,320: x and y must be below 16384 and z below 384.",
                           "object-buried: object 3: The car lies inside the building block at "
                           "3,2,5.",
                           "duplicate-object: object 4: The object is the same in all 14 bytes as "
                           "object 1.",
                       }));
    EXPECT_EQ(problems.CountText().English(), "2 errors, 2 warnings");

    const struct {
        size_t row;
        CubeBox select;
        int column, rowOfMap;
        bool objectMode, fix;
    } cases[] = {
        {0, CubeBox::Cube(0, 2, 5), 0, 2, false, false},
        {1, CubeBox(), 255, 2, true, true}, // outside the map: its nearest column
        {2, CubeBox(), 3, 2, true, false},
        {3, CubeBox(), 6, 6, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto jump = problems.JumpFor(c.row, map);
        ASSERT_TRUE(jump);
        EXPECT_EQ(jump->select, c.select);
        EXPECT_EQ(jump->column, c.column);
        EXPECT_EQ(jump->row, c.rowOfMap);
        EXPECT_EQ(jump->objectMode, c.objectMode);
        EXPECT_EQ(problems.CanFix(c.row), c.fix);
        EXPECT_EQ(problems.FixEdit(c.row, map).IsEmpty(), !c.fix);
    }
    EXPECT_FALSE(problems.JumpFor(4, map));
    EXPECT_FALSE(problems.CanFix(4));

    // Fixing the duplicate deletes it; fixing the object outside deletes that one.
    Make(problems.FixEdit(3, map));
    ASSERT_EQ(map.objects.size(), 4u);
    EXPECT_TRUE(problems.IsStale());
    problems.BringUpToDate(map, style);
    EXPECT_FALSE(problems.IsStale());
    Make(problems.FixEdit(1, map));
    problems.BringUpToDate(map, style);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "lid-tile-missing: 0,2,5: The style has no lid tile 6: its lid tiles "
                           "are numbered 0 to 5.",
                           "object-buried: object 2: The car lies inside the building block at "
                           "3,2,5.",
                       }));
}

TEST_F(MapProblemsTest, FollowsEditsAndALoadAndGivesNoStaleFix) {
    // Two edits noted before the list is brought up to date: both are checked.
    MapEdit lid;
    lid.ChangeBlocks(map.grid, CubeBox::Cube(0, 2, 5))[0].lid = 1;
    Make(lid);
    MapEdit move;
    MapObject back = map.objects[0];
    back.x = 100;
    move.ChangeObject(0, map.objects[0], back);
    Make(move);
    // Until then the fix of the row that is gone is not made.
    EXPECT_TRUE(problems.FixEdit(1, map).IsEmpty());
    problems.BringUpToDate(map, style);
    EXPECT_EQ(problems.CountText().English(), "0 errors, 2 warnings");

    // A load replaces everything, whatever box it names.
    map = F::Clean();
    map.BindCars(style.CarModelNumbers());
    problems.Note(ViewUpdate::Everything());
    problems.BringUpToDate(map, style);
    EXPECT_EQ(problems.RowCount(), 0u);
    EXPECT_EQ(problems.CountText().English(), "No problems found.");
    // Nothing noted: nothing checked, even when the map changed behind the list's back.
    map.grid.At(1, 1, 1).SetSlope(60);
    problems.BringUpToDate(map, style);
    EXPECT_EQ(problems.RowCount(), 0u);
}

} // namespace
} // namespace t7
