// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/EditHistory.h"

#include "core/map/CityMap.h"
#include "fixtures/MapFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t7 {
namespace {

// A history driven over a fixture map: each step is made on the map, then pushed, and the
// map after every step is kept, so that any undo or redo can be checked against the whole map.
class EditHistoryTest : public ::testing::Test {
protected:
    // Changes the lid of cube (i, i, i % 6) and moves object record i % objects.
    MapEdit StepEdit(int i) {
        MapEdit edit;
        edit.ChangeBlocks(map.grid, CubeBox::Cube(i % 256, i / 256, i % 6))[0].lid ^= 0x5A;
        const size_t record = size_t(i) % map.objects.size();
        MapObject moved = map.objects[record];
        moved.x = uint16_t(moved.x + 1);
        edit.ChangeObject(record, map.objects[record], moved);
        return edit;
    }
    // keep: whether to add the map after it to states (a copy of the whole map).
    void Push(EditHistory& history, int i, bool keep = true) {
        MapEdit edit = StepEdit(i);
        ASSERT_TRUE(edit.ApplyTo(map));
        history.Push(std::move(edit), "Step " + std::to_string(i));
        if (keep)
            states.push_back(map);
    }

    CityMap map = RandomMap(11);
    std::vector<CityMap> states{map}; // states[n]: after n steps
};

TEST_F(EditHistoryTest, UndoAndRedoWalkThroughEveryStateInTurn) {
    EditHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Undo(map));
    EXPECT_EQ(map, states[0]);
    for (int i = 0; i < 5; ++i)
        Push(history, i);
    EXPECT_EQ(history.UndoName(), "Step 4");
    EXPECT_EQ(history.RedoName(), "");

    for (size_t n = 5; n-- > 0;) {
        ASSERT_TRUE(history.Undo(map));
        EXPECT_EQ(map, states[n]) << "after undoing to step " << n;
        EXPECT_EQ(history.CurrentStep(), n);
    }
    EXPECT_FALSE(history.Undo(map));
    EXPECT_EQ(history.RedoName(), "Step 0");
    EXPECT_EQ(history.UndoName(), "");

    for (size_t n = 1; n <= 5; ++n) {
        ASSERT_TRUE(history.Redo(map));
        EXPECT_EQ(map, states[n]) << "after redoing to step " << n;
    }
    EXPECT_FALSE(history.Redo(map));
    EXPECT_EQ(map, states[5]);
}

TEST_F(EditHistoryTest, ANewStepAfterUndoDropsTheStepsTakenBack) {
    EditHistory history;
    for (int i = 0; i < 4; ++i)
        Push(history, i);
    ASSERT_TRUE(history.Undo(map));
    ASSERT_TRUE(history.Undo(map));
    states.resize(3);
    Push(history, 20);

    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_FALSE(history.CanRedo());
    for (size_t n = 3; n-- > 0;) {
        ASSERT_TRUE(history.Undo(map));
        EXPECT_EQ(map, states[n]);
    }
}

TEST_F(EditHistoryTest, AnEditThatChangesNothingIsNoStepAndKeepsRedo) {
    EditHistory history;
    Push(history, 0);
    Push(history, 1);
    ASSERT_TRUE(history.Undo(map));
    MapEdit nothing;
    nothing.ChangeBlocks(map.grid, CubeBox{3, 3, 3, 4, 4, 4});
    history.Push(std::move(nothing), "Nothing");
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_EQ(history.UndoName(), "Step 0");
    ASSERT_TRUE(history.Redo(map));
    EXPECT_EQ(map, states[2]);
}

TEST_F(EditHistoryTest, AStepThatDoesNotFitTheMapMovesNothing) {
    EditHistory history;
    Push(history, 0);
    map.grid.At(0, 0, 0).lid ^= 1; // changed behind the history's back
    const CityMap changed = map;
    EXPECT_FALSE(history.Undo(map));
    EXPECT_EQ(map, changed);
    EXPECT_EQ(history.CurrentStep(), 1u);
}

TEST_F(EditHistoryTest, TheOldestStepsDropOutPastTheStepLimit) {
    EditHistory history(10);
    for (int i = 0; i < 13; ++i)
        Push(history, i);
    EXPECT_EQ(history.StepCount(), 10u);
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(history.Undo(map));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(map, states[3]) << "the first three steps are gone";
}

TEST_F(EditHistoryTest, TheDefaultLimitsKeepTwoHundredSmallSteps) {
    EditHistory history;
    for (int i = 0; i < 230; ++i)
        Push(history, i, false);
    EXPECT_EQ(history.StepCount(), EditHistory::DefaultStepLimit);
    EXPECT_GE(EditHistory::DefaultStepLimit, 200u);
    EXPECT_GE(EditHistory::DefaultByteLimit, size_t(256) << 20);
}

TEST_F(EditHistoryTest, TheOldestStepsDropOutPastTheByteLimitButTheNewestStays) {
    // Each step changes a box of 100 x 10 cubes: 8,000 bytes of values.
    auto big = [this](int i) {
        MapEdit edit;
        for (Block& b : edit.ChangeBlocks(map.grid, CubeBox::FromCorner(0, 10 * i, 1, 100, 10, 1)))
            b.lid ^= 0x33;
        return edit;
    };
    MapEdit probe = big(0);
    probe.Pack();
    const size_t stepBytes = probe.ByteCost();

    EditHistory history(200, 3 * stepBytes + stepBytes / 2 + 1024);
    for (int i = 0; i < 6; ++i) {
        MapEdit edit = big(i);
        ASSERT_TRUE(edit.ApplyTo(map));
        history.Push(std::move(edit), "Big");
        states.push_back(map);
    }
    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_LE(history.ByteCost(), 3 * stepBytes + stepBytes / 2 + 1024);
    while (history.Undo(map)) {
    }
    EXPECT_EQ(map, states[3]);

    // A single step larger than the whole limit is still kept, alone.
    EditHistory tight(200, 10);
    for (int i = 0; i < 2; ++i) {
        MapEdit edit = big(i);
        ASSERT_TRUE(edit.ApplyTo(map));
        tight.Push(std::move(edit), "Big");
    }
    EXPECT_EQ(tight.StepCount(), 1u);
    EXPECT_TRUE(tight.CanUndo());
}

TEST_F(EditHistoryTest, TheCleanStepIsFoundAgainByUndoAndRedo) {
    EditHistory history;
    EXPECT_TRUE(history.IsClean()) << "a new history starts clean";
    Push(history, 0);
    Push(history, 1);
    EXPECT_FALSE(history.IsClean());
    history.SetClean(); // saved after two steps
    EXPECT_TRUE(history.IsClean());

    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(history.Undo(map));
        EXPECT_FALSE(history.IsClean());
    }
    ASSERT_TRUE(history.Redo(map));
    EXPECT_FALSE(history.IsClean());
    ASSERT_TRUE(history.Redo(map));
    EXPECT_TRUE(history.IsClean());

    history.ForgetClean();
    EXPECT_FALSE(history.IsClean());
    ASSERT_TRUE(history.Undo(map));
    ASSERT_TRUE(history.Redo(map));
    EXPECT_FALSE(history.IsClean()) << "no step is clean any more";

    history.Clear();
    EXPECT_TRUE(history.IsClean());
    EXPECT_EQ(history.StepCount(), 0u);
    EXPECT_EQ(history.ByteCost(), 0u);
}

TEST_F(EditHistoryTest, TheCleanStepIsLostWhenItIsDroppedOrReplaced) {
    {
        // Saved after step 1, then undone to the start and changed another way.
        EditHistory history;
        Push(history, 0);
        history.SetClean();
        ASSERT_TRUE(history.Undo(map));
        Push(history, 5);
        ASSERT_TRUE(history.Undo(map));
        EXPECT_FALSE(history.IsClean()) << "the saved state cannot be reached again";
    }
    {
        // Saved at the start, then so many steps that the start is forgotten.
        EditHistory history(3);
        for (int i = 0; i < 5; ++i)
            Push(history, i);
        while (history.Undo(map)) {
        }
        EXPECT_FALSE(history.IsClean());
    }
    {
        // Saved after step 3 of 5; two old steps drop out: still the same state.
        EditHistory history(3);
        for (int i = 0; i < 3; ++i)
            Push(history, i);
        history.SetClean();
        const CityMap saved = map;
        Push(history, 3);
        Push(history, 4);
        ASSERT_TRUE(history.Undo(map));
        ASSERT_TRUE(history.Undo(map));
        EXPECT_TRUE(history.IsClean());
        EXPECT_EQ(map, saved);
    }
}

} // namespace
} // namespace t7
