// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/PaintTool.h"

#include "core/document/CommandIds.h"
#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/CTilesWnd.h"

#include "FakeWindowUi.h"
#include "ViewPoints.h"

#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

using F = StyleFixtures;
using Kind = TilePalette::Kind;

// Checks painting tiles onto block faces with the mouse, through a shown view in Paint Mode. Each
// test starts from the same small scene and the same brush, clicks or drags at points computed
// from map cubes, and compares the whole grid with a copy taken before, so a stray change anywhere
// fails it. Other checks cover undo steps, update signals, the right-button eyedropper and the
// mode's pointer. The fixture has to register the commands before the view can be switched to
// Paint Mode.
constexpr QSize ViewSize{320, 240};
constexpr int BuildingX = 124, BuildingY = 118;
// Lies inside the ground area, so that a click there meets air with painted-looking neighbours all
// around it.
constexpr int HoleX = 131, HoleY = 121;

QPoint LidPoint(int x, int y, int z) {
    return test::LidPoint(ViewSize, x, y, z);
}

// Halfway across the building's east side, which leans out from its lid towards the centre.
QPoint BuildingRightSide() {
    // Layer 0 is the upper one here: the side runs from the lid's height at layer 0 down to that
    // of layer 1, and the average of the two columns falls on the side itself.
    const QPoint top = test::LidPoint(ViewSize, BuildingX, BuildingY, 0, 0.5);
    const QPoint bottom = test::LidPoint(ViewSize, BuildingX, BuildingY, 1, 0.5);
    return QPoint((top.x() + bottom.x()) / 2, top.y());
}

// The start-up view over ground lids on layer 1 (columns 123..132, rows 114..123, a hole at
// (131, 121)) and a one-storey building on layer 0 at (124, 118), in Paint Mode with the cyan
// lid turned once and the blue side flipped as the current tiles.
class PaintModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        ASSERT_TRUE(F::Load(doc.style).empty());
        // Ten by ten cubes less the hole, so 99 ground blocks.
        for (int y = 114; y <= 123; ++y)
            for (int x = 123; x <= 132; ++x)
                if (x != HoleX || y != HoleY) {
                    Block& ground = doc.map.grid.At(x, y, 1);
                    ground.lid = F::LidYellow;
                    ground.left = ground.right = ground.top = ground.bottom = F::SideGrey + 2;
                }
        // The building's lid and side tiles differ from the brush set below, so both painting it
        // and picking from it leave a visible result.
        Block& building = doc.map.grid.At(BuildingX, BuildingY, 0);
        building.lid = F::LidMagenta;
        building.SetLidRotation(2);
        building.left = building.right = building.top = building.bottom = F::SideRed;
        building.SetFlipLeftRight(true);
        // As after a load: the windows take the style's tiles.
        doc.Document().UpdateAllViews();
        ASSERT_TRUE(doc.tiles.Choose(Kind::Lids, F::LidCyan));
        doc.tiles.SetLidRotation(1);
        ASSERT_TRUE(doc.tiles.Choose(Kind::Sides, F::SideBlue));
        doc.tiles.SetSideFlip(true);

        doc.RegisterCommands(commands);
        view = std::make_unique<CT7WinView>(doc, commands);
        view->resize(ViewSize);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_EQ(view->devicePixelRatioF(), 1.0) << "LidPoint assumes logical = device pixels";
        // Goes through the command, as a user would. The assertion after it stops the test if the
        // mode did not change, since the clicks would then mean something else.
        commands.Trigger(CommandId::PaintEditMode);
        ASSERT_EQ(view->state.editMode, EditMode::Paint);
        // Created after the scene and the mode are in place, so that signals sent during the
        // set-up are not counted.
        updates = std::make_unique<QSignalSpy>(&doc, &CT7WinDoc::ViewsNeedUpdate);
        before = doc.map.grid;
    }

    // The grid as before with the lids of the listed cubes painted cyan, turned once.
    MapGrid LidsPainted(std::initializer_list<std::pair<int, int>> cubes, int z = 1) const {
        MapGrid expected = before;
        for (auto [x, y] : cubes) {
            expected.At(x, y, z).lid = F::LidCyan;
            expected.At(x, y, z).SetLidRotation(1);
        }
        return expected;
    }

    // Spreads the moves evenly and ends exactly on the target. With two moves the pointer is
    // reported at the press, halfway and at the end, and nowhere between.
    void Drag(QPoint from, QPoint to, int moves) {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= moves; ++i)
            QTest::mouseMove(view.get(), from + (to - from) * i / moves);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }

    CommandTable commands;
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    // Declared after the document and the command table it refers to, so it is destroyed before
    // them.
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<QSignalSpy> updates;
    MapGrid before;
};

TEST_F(PaintModeTest, ADragPaintsTheLidsItPassesOverAsOneUndoStep) {
    // Two quick moves across eight cubes: the faces between the pointer's places count too.
    Drag(LidPoint(123, 116, 1), LidPoint(130, 116, 1), 2);
    // Eight lids from three reported places: the cubes in between are filled in along the
    // pointer's path.
    EXPECT_TRUE(doc.map.grid == LidsPainted({{123, 116},
                                             {124, 116},
                                             {125, 116},
                                             {126, 116},
                                             {127, 116},
                                             {128, 116},
                                             {129, 116},
                                             {130, 116}}));
    EXPECT_EQ(updates->count(), 1) << "the other windows hear of the drag once, at its end";
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(doc.Document().UndoName(), "Paint");
    // One undo takes back all eight lids, and nothing is left to undo after it.
    ASSERT_TRUE(doc.Document().Undo());
    EXPECT_TRUE(doc.map.grid == before);
    EXPECT_FALSE(doc.Document().CanUndo());
}

TEST_F(PaintModeTest, ADragThatStartsOnASidePaintsOnlySidesLookingTheSameWay) {
    // From the building's east side over the ground's lids: nothing but that side changes.
    Drag(BuildingRightSide(), LidPoint(128, 118, 1), 3);
    // The face under the press decides what the drag may paint. The lids it crosses on the way to
    // (128, 118) face another way and keep their tiles.
    MapGrid expected = before;
    Block& side = expected.At(BuildingX, BuildingY, 0);
    side.right = F::SideBlue;
    side.SetFlipLeftRight(true);
    EXPECT_TRUE(doc.map.grid == expected);
}

TEST_F(PaintModeTest, ShiftPaintsTheRunOfLidsFromTheLastOnePainted) {
    // A plain click paints one lid and also sets where the next Shift click starts its run. From
    // column 123 to 128 that makes six lids, of which the first is already painted.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, LidPoint(123, 120, 1));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, LidPoint(128, 120, 1));
    EXPECT_TRUE(
        doc.map.grid ==
        LidsPainted({{123, 120}, {124, 120}, {125, 120}, {126, 120}, {127, 120}, {128, 120}}));
    // The click and the run are two steps.
    ASSERT_TRUE(doc.Document().Undo());
    EXPECT_TRUE(doc.map.grid == LidsPainted({{123, 120}}));
}

TEST_F(PaintModeTest, HiddenLayersAirAndOtherModesAreNeverPainted) {
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, LidPoint(HoleX, HoleY, 1));
    // The command toggles. The first trigger hides the ground's layer for one click, and the
    // second brings it back, so that the last click is stopped by the mode alone.
    commands.Trigger(CommandId::Layer1);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, LidPoint(126, 116, 1));
    commands.Trigger(CommandId::Layer1);
    commands.Trigger(CommandId::MapEditMode);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, LidPoint(126, 116, 1));
    EXPECT_TRUE(doc.map.grid == before);
    EXPECT_FALSE(doc.Document().CanUndo());
    // Clicks that paint nothing must not announce a change or leave an empty undo step either.
    EXPECT_EQ(updates->count(), 0);
}

TEST_F(PaintModeTest, TheEyedropperTakesTheFacesTileAndTheTilesWindowShowsIt) {
    CTilesWnd tiles(doc, nullptr);
    QSignalSpy said(view.get(), &CT7WinView::StatusMessage);
    // The right button copies the face's tile into the brush together with its rotation, here 2 in
    // place of the brush's 1.
    QTest::mouseClick(view.get(), Qt::RightButton, {}, LidPoint(BuildingX, BuildingY, 0));
    EXPECT_EQ(doc.tiles.Brush().lidTile, F::LidMagenta);
    EXPECT_EQ(doc.tiles.Brush().lidRotation, 2);
    EXPECT_EQ(tiles.List()->Selected(), F::LidMagenta);
    ASSERT_EQ(said.count(), 1);
    // takeFirst also removes the message, so the next count starts from zero again.
    EXPECT_EQ(said.takeFirst().at(0).toString(), "Picked lid tile 3");

    QTest::mouseClick(view.get(), Qt::RightButton, {}, BuildingRightSide());
    EXPECT_EQ(doc.tiles.Brush().sideTile, F::SideRed);
    EXPECT_TRUE(doc.tiles.Brush().sideFlip);
    // Picking a side also switches the palette to sides, and the tiles window follows with its
    // radio button and its selection.
    EXPECT_EQ(doc.tiles.Get().Shown(), Kind::Sides);
    EXPECT_TRUE(tiles.findChild<QRadioButton*>("sides")->isChecked());
    EXPECT_EQ(tiles.List()->Selected(), F::SideRed);
    ASSERT_EQ(said.count(), 1);
    EXPECT_EQ(said.takeFirst().at(0).toString(), "Picked side tile 1");

    // Over nothing, nothing is picked; the map never changes.
    QTest::mouseClick(view.get(), Qt::RightButton, {}, LidPoint(HoleX, HoleY, 1));
    EXPECT_EQ(said.count(), 0);
    EXPECT_TRUE(doc.map.grid == before);
}

TEST_F(PaintModeTest, ThePointerIsABrushInPaintModeOnly) {
    // BitmapCursor is the shape Qt reports for a cursor made from an image, which is how the brush
    // is told from the standard pointers.
    EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
    commands.Trigger(CommandId::ObjectEditMode);
    EXPECT_NE(view->cursor().shape(), Qt::BitmapCursor);
    commands.Trigger(CommandId::PaintEditMode);
    EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(commands.Action(CommandId::PaintEditMode)->isChecked());
    EXPECT_FALSE(commands.Action(CommandId::MapEditMode)->isChecked());
}

} // namespace
} // namespace t7
