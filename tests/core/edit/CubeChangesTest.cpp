// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CubeChanges.h"

#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace t7 {
namespace {

// Checks that changed cubes are gathered into the runs of a MapEdit, either a row at a time
// through AddRow or cube by cube through Set calls collected until Edit is called. Both tests
// compare the whole grid that results from the edit with one built by hand, and count the changes,
// so a run that is missing, misplaced or needlessly split is noticed.
TEST(CubeChangesTest, ChangedCubesBecomeRunsSplitAtLongUnchangedStretches) {
    const auto grid = std::make_unique<MapGrid>();
    struct Case {
        const char* name;
        std::vector<int> columns; // of row 3, layer 2, that change
        size_t runs;
    };
    // Changes at 10 and 10 + gap have gap - 1 unchanged cubes between them and share a run; at 10
    // and 11 + gap there are exactly gap, and the run splits.
    const int gap = CubeChanges::JoinGap;
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one cube", {7}, 1},
        {"both ends of the row", {0, 255}, 2},
        {"a gap just short of the limit joins", {10, 10 + gap}, 1},
        {"a gap of the limit splits", {10, 11 + gap}, 2},
        {"three groups", {0, 1, 2, 100, 101, 200}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row starts equal to the empty grid, so only the listed columns count as changed.
        std::array<Block, MapGrid::Width> row{};
        MapGrid expected = *grid;
        for (int x : c.columns) {
            row[size_t(x)] = EveryFieldBlock(uint8_t(x));
            expected.At(x, 3, 2) = row[size_t(x)];
        }
        MapEdit edit;
        CubeChanges::AddRow(edit, *grid, 0, 3, 2, row);
        EXPECT_EQ(edit.ChangeCount(), c.runs);
        const auto after = EditedMap(*grid, edit);
        ASSERT_TRUE(after);
        EXPECT_TRUE(after->grid == expected);
    }
}

TEST(CubeChangesTest, SetCubesMakeOneEditInWhichTheLastValueWins) {
    auto grid = std::make_unique<MapGrid>();
    grid->At(4, 4, 4) = EveryFieldBlock();
    CubeChanges changes(*grid);
    changes.Set(9, 200, 5, EveryFieldBlock(1));
    changes.Set(3, 0, 0, EveryFieldBlock(2));
    changes.Set(9, 200, 5, EveryFieldBlock(3));
    changes.Set(4, 4, 4, EveryFieldBlock()); // as it is: no change
    changes.Set(4, 5, 4, EveryFieldBlock(4));
    const MapEdit edit = changes.Edit();
    MapGrid expected = *grid;
    expected.At(9, 200, 5) = EveryFieldBlock(3);
    expected.At(3, 0, 0) = EveryFieldBlock(2);
    expected.At(4, 5, 4) = EveryFieldBlock(4);
    const auto after = EditedMap(*grid, edit);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->grid == expected);
    // Five Set calls leave three changes: the repeated cube counts once and the unchanged one not
    // at all.
    EXPECT_EQ(edit.ChangeCount(), 3u);
    EXPECT_TRUE(CubeChanges(*grid).Edit().IsEmpty());
}

} // namespace
} // namespace t7
