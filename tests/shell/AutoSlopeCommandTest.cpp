// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWindowUi.h"

#include "core/document/CommandIds.h"
#include "core/document/MapDocument.h"
#include "core/edit/AutoSlope.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/document/AutoSlopeCommand.h"
#include "shell/document/CT7WinDoc.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace t7 {
namespace {

using D = AutoSlope::Direction;
using K = AutoSlope::Kind;

// Only the block type and the lid are set, so two Ground() blocks compare equal and the other
// fields keep the defaults of Block.
Block Ground() {
    Block b;
    b.SetBlockType(3);
    b.lid = 4;
    return b;
}

// A document whose map has flat ground in layer 5 and a plateau one level up north of row 100,
// its commands, and a fake UI that plays the Auto Slope dialog through its real widgets.
class AutoSlopeCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                doc.map.grid.At(x, y, 5) = Ground();
                if (y < 100)
                    doc.map.grid.At(x, y, 4) = Ground();
            }
        doc.RegisterCommands(commands);
    }

    // Radio button name of each choice in the dialog's layout.
    static const char* Name(D d) {
        return d == D::North ? "north" : d == D::South ? "south" : d == D::West ? "west" : "east";
    }
    static const char* Name(K k) {
        return k == K::OneCube ? "oneCube" : k == K::TwoCubes ? "twoCubes" : "eightCubes";
    }
    static QRadioButton* Button(CAutoSlopeDlg& dialog, const char* name) {
        return dialog.findChild<QRadioButton*>(name);
    }

    CommandTable commands;
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
};

TEST_F(AutoSlopeCommandTest, TheDialogOpensWithTheGuessAndItsChoicesSlopeTheSavedMap) {
    // An eight-row strip just south of the plateau, raised to its level.
    doc.selection.Set({40, 100, 4, 43, 107, 5});
    for (int y = 100; y <= 107; ++y)
        for (int x = 40; x <= 43; ++x)
            doc.map.grid.At(x, y, 4) = Ground();
    const MapGrid before = doc.map.grid;

    bool shown = false;
    ui->autoSlopeDialog = [&](CAutoSlopeDlg& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), "Auto Slope");
        EXPECT_TRUE(Button(dialog, Name(D::North))->isChecked()) << "the plateau lies north";
        EXPECT_TRUE(Button(dialog, Name(K::EightCubes))->isChecked()) << "eight rows";
        // Turning the direction follows with the kind of the other length (4 columns).
        QTest::mouseClick(Button(dialog, Name(D::East)), Qt::LeftButton);
        EXPECT_TRUE(Button(dialog, Name(K::EightCubes))->isChecked());
        QTest::mouseClick(Button(dialog, Name(D::North)), Qt::LeftButton);
        auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    };
    commands.UpdateAll();
    ASSERT_TRUE(commands.Action(CommandId::ToolsAutoSlope)->isEnabled());
    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);
    ASSERT_TRUE(commands.Trigger(CommandId::ToolsAutoSlope));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates.count(), 1);
    // One undo step, which takes the whole ramp back and makes it again.
    EXPECT_EQ(doc.Document().UndoName(), "Auto Slope");
    const MapGrid sloped = doc.map.grid;
    ASSERT_TRUE(doc.Document().Undo());
    EXPECT_TRUE(doc.map.grid == before);
    EXPECT_FALSE(doc.Document().IsModified());
    ASSERT_TRUE(doc.Document().Redo());
    EXPECT_TRUE(doc.map.grid == sloped);

    // Saved and read back: slopes 9..16 from the south end northwards, nothing else changed.
    QTemporaryDir folder;
    const std::string path = folder.filePath("ramp.t7").toStdString();
    ASSERT_TRUE(doc.Document().SaveDocument(path));
    CityMap saved;
    std::string reason;
    ASSERT_TRUE(saved.ReadMapFile(path, &reason)) << reason;
    for (int z = 0; z < 6; ++z)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                Block expected = before.At(x, y, z);
                if (z == 4 && x >= 40 && x <= 43 && y >= 100 && y <= 107)
                    expected.SetSlope(9 + (107 - y));
                ASSERT_EQ(saved.grid.At(x, y, z), expected) << x << "," << y << "," << z;
            }
}

// Over air just above the ground, the ramp builds itself out of sloped copies of the ground, and
// the dialog says which layers it runs between.
TEST_F(AutoSlopeCommandTest, ARampOverAirRisesOutOfTheGroundAndTheDialogSaysWhere) {
    doc.selection.Set({40, 110, 4, 43, 117, 4});
    QString said;
    ui->autoSlopeDialog = [&](CAutoSlopeDlg& dialog) {
        said = dialog.RampText();
        dialog.SetDirection(D::North);
        dialog.SetKind(K::EightCubes);
        return true;
    };
    ASSERT_TRUE(commands.Trigger(CommandId::ToolsAutoSlope));
    EXPECT_EQ(said, "The ramp rises from layer 5 to layer 4.");
    EXPECT_TRUE(ui->messages.empty());
    for (int y = 110; y <= 117; ++y)
        for (int x = 40; x <= 43; ++x) {
            Block expected = Ground();
            expected.SetSlope(9 + (117 - y));
            EXPECT_EQ(doc.map.grid.At(x, y, 4), expected) << x << "," << y;
            EXPECT_EQ(doc.map.grid.At(x, y, 5), Ground());
        }
}

TEST_F(AutoSlopeCommandTest, CancelOrNothingToSlopeChangesNothing) {
    const MapGrid before = doc.map.grid;
    // Cancelled.
    doc.selection.Set({10, 150, 5, 12, 151, 5});
    ui->autoSlopeDialog = [](CAutoSlopeDlg&) { return false; };
    EXPECT_TRUE(commands.Trigger(CommandId::ToolsAutoSlope));
    EXPECT_TRUE(ui->messages.empty());
    // OK over layers of air only.
    doc.selection.Set({10, 150, 0, 12, 151, 3});
    ui->autoSlopeDialog = [](CAutoSlopeDlg&) { return true; };
    EXPECT_TRUE(commands.Trigger(CommandId::ToolsAutoSlope));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "There is nothing to slope in the selection.");
    EXPECT_TRUE(doc.map.grid == before);
    EXPECT_FALSE(doc.Document().IsModified());
}

TEST_F(AutoSlopeCommandTest, GreyedWithoutASelectionInTheMap) {
    for (const Selection& s : {Selection{5, 5, 1, 4, 4, 0}, Selection{300, 300, 0, 310, 310, 5}}) {
        doc.selection.Set(s);
        commands.UpdateAll();
        EXPECT_FALSE(commands.Action(CommandId::ToolsAutoSlope)->isEnabled());
    }
    doc.selection.Set({5, 5, 0, 5, 5, 5});
    EXPECT_TRUE(commands.Action(CommandId::ToolsAutoSlope)->isEnabled());

    // A document that goes takes the command back from a table that stays.
    CommandTable kept;
    {
        CT7WinDoc other(std::make_unique<test::FakeWindowUi>());
        other.RegisterCommands(kept);
        other.selection.Set({5, 5, 0, 5, 5, 5});
        EXPECT_TRUE(kept.Action(CommandId::ToolsAutoSlope)->isEnabled());
    }
    EXPECT_FALSE(kept.Action(CommandId::ToolsAutoSlope)->isEnabled());
}

} // namespace
} // namespace t7
