// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/ColumnCommands.h"

#include "core/document/CommandIds.h"
#include "core/edit/BuildUp.h"
#include "core/edit/DigDown.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"

#include "FakeWindowUi.h"

#include <QAction>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

// A 4 x 4 patch of ground in layer 5 at (10..13, 20..23) whose blocks have a lid and a wall on
// their left only, selected; the current side tile is 4.
class ColumnCommandsTest : public ::testing::Test {
protected:
    // Right, top and bottom are left at 0, the blank walls that Build Up has to fill, while left
    // is 1 so that a wall that is kept can be told from one that is filled.
    void SetUp() override {
        for (int y = 20; y <= 23; ++y)
            for (int x = 10; x <= 13; ++x) {
                Block& ground = doc.map.grid.At(x, y, 5);
                ground.SetBlockType(3);
                ground.lid = 2;
                ground.left = 1;
            }
        // The counts go in before the choice, so that side tile 4 lies within 0 to 7 when it is
        // chosen.
        doc.tiles.SetTileCounts(8, 8);
        ASSERT_TRUE(doc.tiles.Choose(TilePalette::Kind::Sides, 4));
        doc.RegisterCommands(commands);
        // Both corners belong to the box: x from 10 to 13 is four cubes, and z from 5 to 5 is one
        // layer.
        doc.selection.Set({10, 20, 5, 13, 23, 5});
    }
    // The cast holds because doc is constructed with a FakeWindowUi below.
    test::FakeWindowUi& Ui() { return static_cast<test::FakeWindowUi&>(doc.Ui()); }

    CommandTable commands;
    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
};

TEST_F(ColumnCommandsTest, BuildUpRaisesTheAreaAStoreyWithNoBlankWallAndFollowsWithTheSelection) {
    ASSERT_TRUE(commands.Action(CommandId::EditBuildUp)->isEnabled());
    commands.Trigger(CommandId::EditBuildUp);
    for (int y = 20; y <= 23; ++y)
        for (int x = 10; x <= 13; ++x) {
            // Layers count downwards, so the storey above ground layer 5 is layer 4.
            const Block& storey = doc.map.grid.At(x, y, 4);
            EXPECT_EQ(storey.lid, 2);
            EXPECT_EQ(storey.left, 1);
            EXPECT_EQ(storey.right, 4) << "a blank wall takes the current side tile";
            EXPECT_EQ(storey.top, 4);
            EXPECT_EQ(storey.bottom, 4);
            EXPECT_EQ(storey.BlockType(), 3);
            // Only the new storey gets the side tile; the blank right wall of the block below it
            // remains 0.
            EXPECT_EQ(doc.map.grid.At(x, y, 5).right, 0) << "the ground itself stays";
        }
    // The selection moves up with the storey, from layer 5 to 4, which is what lets the same
    // command run again and build on layer 3.
    EXPECT_EQ(doc.selection.Get(), (Selection{10, 20, 4, 13, 23, 4}));
    EXPECT_EQ(doc.Document().UndoName(), "Build Up");

    // Again on the new storey, then dig both away.
    commands.Trigger(CommandId::EditBuildUp);
    EXPECT_EQ(doc.map.grid.At(12, 22, 3).lid, 2);
    EXPECT_EQ(doc.selection.Get(), (Selection{10, 20, 3, 13, 23, 3}));
    // Digging is given the whole height, layers 0 to 5, and has to find the top of each column by
    // itself.
    doc.selection.Set({10, 20, 0, 13, 23, 5});
    commands.Trigger(CommandId::EditDigDown);
    EXPECT_EQ(doc.Document().UndoName(), "Dig Down");
    // One dig takes one block off the column: at (12, 22) layer 3 becomes empty and layer 4
    // remains.
    EXPECT_TRUE(doc.map.grid.At(12, 22, 3).IsEmpty());
    EXPECT_FALSE(doc.map.grid.At(12, 22, 4).IsEmpty());
    EXPECT_TRUE(Ui().messages.empty());
}

TEST_F(ColumnCommandsTest, NothingToBuildOnOrDigSaysSoAndChangesNothing) {
    doc.selection.Set({100, 100, 0, 103, 103, 5}); // air
    // A full copy, so that a change anywhere in the grid shows, not just one inside the selection.
    const MapGrid before = doc.map.grid;
    commands.Trigger(CommandId::EditBuildUp);
    commands.Trigger(CommandId::EditDigDown);
    // Each command reports exactly once. This has to be an ASSERT, as the lines below index both
    // messages.
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0].text, BuildUp::NothingToBuildOn);
    EXPECT_EQ(Ui().messages[1].text, DigDown::NothingToDig);
    EXPECT_EQ(Ui().messages[0].icon, DocumentUi::Icon::Information);
    EXPECT_TRUE(doc.map.grid == before);
    // A command that changed nothing must not leave an undo step either.
    EXPECT_FALSE(doc.Document().CanUndo());

    // An empty selection greys both.
    doc.selection.Set({5, 5, 5, 4, 4, 4});
    commands.UpdateAll();
    EXPECT_FALSE(commands.Action(CommandId::EditBuildUp)->isEnabled());
    EXPECT_FALSE(commands.Action(CommandId::EditDigDown)->isEnabled());
}

} // namespace
} // namespace t7
