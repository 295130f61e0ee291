// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/CCubeEditDlg.h"

#include "shell/base/AppSettings.h"
#include "shell/cubeedit/CCubePreviewWnd.h"
#include "shell/document/CT7WinDoc.h"

#include "FakeWindowUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace t7 {
namespace {

// Two blocks at (30..31, 40, 3) that agree on Up, lid rotation and the left tile, and differ in
// flat, block type, slope and lid tile.
class CubeEditDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the stored group before the window is built, so state saved by an earlier run
        // cannot carry over into this one.
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        Block a;
        a.type = Block::DirUp | Block::FlatBit;
        a.SetBlockType(5);
        a.SetSlope(4);
        a.SetLidRotation(3);
        a.left = 7;
        a.lid = 8;
        // Copying a first means only the four values set below can differ. Everything else, such
        // as Up, rotation 3 and left tile 7, agrees by construction.
        Block b = a;
        b.SetFlat(false);
        b.SetBlockType(2);
        b.SetSlope(9);
        b.lid = 9;
        // The grid gets the blocks, while first and second keep copies that later tests compare
        // with to prove the map was not written.
        doc.map.grid.At(30, 40, 3) = first = a;
        doc.map.grid.At(31, 40, 3) = second = b;

        window = std::make_unique<CCubeEditDlg>(doc, nullptr);
        dlg = window.get();
        // Set comes after the window exists and no refresh is called by hand, so every test also
        // relies on the dialog following the selection. The corners are x, y, z twice, both ends
        // included.
        doc.selection.Set({30, 40, 3, 31, 40, 3});
    }

    // Looks a widget up by its object name, so renaming one in the dialog breaks these tests.
    // EXPECT is used because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    template <typename T> T* Child(const char* name) const {
        T* child = dlg->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    QComboBox* List(const char* name) const { return Child<QComboBox>(name); }
    QLineEdit* Slope() const { return Child<QLineEdit>("slope"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    // Returns a reference into the live map, so a read after Apply sees what was written.
    Block& At(int x) { return doc.map.grid.At(x, 40, 3); }

    // Declared before window, because members are destroyed in reverse order and the dialog, built
    // on doc, has to go first.
    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
    std::unique_ptr<CCubeEditDlg> window;
    CCubeEditDlg* dlg = nullptr;
    Block first, second;
};

TEST_F(CubeEditDlgTest, RefreshShowsAgreedValuesAndMixedOnesAsGreyOrUnchanged) {
    EXPECT_EQ(Box("up")->checkState(), Qt::Checked);
    EXPECT_EQ(Box("down")->checkState(), Qt::Unchecked);
    EXPECT_EQ(Box("flat")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(List("blockType")->currentText(), "[Unchanged]");
    // Rotation is held in quarter turns: 3 * 90 = 270.
    EXPECT_EQ(List("lidRotation")->currentText(), "270");
    EXPECT_EQ(List("trafficLight")->currentText(), "0: 000");
    EXPECT_EQ(List("remap")->currentText(), "0");
    EXPECT_EQ(Slope()->text(), "[--]");

    const CCubePreviewWnd& preview = dlg->Preview();
    EXPECT_EQ(preview.workingBlock.Slope(), 0) << "a mixed slope is previewed flat";
    EXPECT_EQ(preview.workingBlock.left, 7);
    // Index 0 is the lid, where 8 and 9 differ. The four sides hold the same tile in both blocks.
    EXPECT_EQ(preview.previewFaceMixed, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}))
        << "only the lid differs";

    // One cube: nothing mixed.
    doc.selection.Set({31, 40, 3, 31, 40, 3});
    EXPECT_EQ(Box("flat")->checkState(), Qt::Unchecked);
    // Block type 2 is the third type counted from Air = 0.
    EXPECT_EQ(List("blockType")->currentText(), "Road");
    EXPECT_EQ(Slope()->text(), "9");
    EXPECT_EQ(dlg->Preview().previewFaceMixed, (std::array<uint8_t, 5>{}));
}

TEST_F(CubeEditDlgTest, ListsCheckBoxesAndTabOrderAreAsLaidOut) {
    EXPECT_EQ(dlg->windowTitle(), "Cube Edit");
    // "[Unchanged]" takes entry 0 of every list, so a value v sits at index v + 1. Road, type 2,
    // is at index 3.
    const std::pair<const char*, QStringList> lists[] = {
        {"lidRotation", {"[Unchanged]", "0", "90", "180", "270"}},
        {"blockType", {"[Unchanged]", "Air", "Water", "Road", "Pavement", "Field", "Building"}},
        {"trafficLight",
         {"[Unchanged]", "0: 000", "1: 001", "2: 010", "3: 011", "4: 100", "5: 101", "6: 110",
          "7: 111"}},
        {"remap", {"[Unchanged]", "0", "1", "2", "3"}},
    };
    for (const auto& [name, entries] : lists) {
        QStringList shown;
        for (int i = 0; i < List(name)->count(); ++i)
            shown << List(name)->itemText(i);
        EXPECT_EQ(shown, entries) << name;
    }

    const char* order[] = {"up",    "down",      "left",          "right",         "lidRotation",
                           "flat",  "blockType", "flipLeftRight", "flipTopBottom", "trafficLight",
                           "slope", "remap",     "railway",       "apply",         "revert"};
    QWidget* w = Child<QWidget>(order[0]);
    // Walks Qt's circular focus chain from the first name, passing over widgets that Tab does not
    // stop at. Stopping at dlg keeps the inner loop from running forever when no widget takes Tab.
    for (const char* name : order) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), name);
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) && w != dlg);
    }
    // The default button is what lets Return in the slope field apply the edits.
    EXPECT_TRUE(Button("apply")->isDefault());
    for (const char* name : {"up", "flat", "flipTopBottom", "railway"})
        EXPECT_TRUE(Box(name)->isTristate()) << name;
}

// Qt's own tristate order is clear, greyed, checked. The dialog's boxes go to checked first, so a
// plain QCheckBox would fail here.
TEST_F(CubeEditDlgTest, ClickingACheckBoxCyclesClearCheckedGreyed) {
    QCheckBox* box = Box("down");
    ASSERT_EQ(box->checkState(), Qt::Unchecked);
    for (Qt::CheckState next : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}) {
        box->click();
        EXPECT_EQ(box->checkState(), next);
    }
}

TEST_F(CubeEditDlgTest, ApplyButtonWritesTheMapMarksItModifiedAndUpdatesViews) {
    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);
    Box("down")->setCheckState(Qt::Checked);
    Box("up")->setCheckState(Qt::PartiallyChecked); // left alone
    List("remap")->setCurrentIndex(3);              // remap 2
    dlg->Preview().workingBlock.lid = 44;
    dlg->Preview().previewFaceMixed[0] = 0; // a lid tile was chosen
    // Cleared last, after the edits, so that the modified flag found below can only come from
    // Apply.
    doc.Document().SetModified(false);

    Button("apply")->click();

    for (Block* b : {&At(30), &At(31)}) {
        EXPECT_TRUE(b->type & Block::DirDown);
        EXPECT_TRUE(b->type & Block::DirUp);
        EXPECT_EQ(b->Remap(), 2);
        EXPECT_EQ(b->lid, 44);
    }
    EXPECT_EQ(At(30).Slope(), 4) << "the mixed slope is left alone";
    EXPECT_EQ(At(31).Slope(), 9);
    EXPECT_EQ(At(29), Block{}) << "outside the selection";
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_GE(updates.count(), 1);

    // The window shows the merged state of the written blocks.
    EXPECT_EQ(Box("down")->checkState(), Qt::Checked);
    // It was grey before the click. Both blocks kept Up, so the refresh after writing shows it as
    // agreed.
    EXPECT_EQ(Box("up")->checkState(), Qt::Checked);
    EXPECT_EQ(Slope()->text(), "[--]");
    // Both lids are now 44, so the merged state has no mixed lid either.
    EXPECT_EQ(dlg->Preview().previewFaceMixed[0], 0);
}

TEST_F(CubeEditDlgTest, ApplyOnAnEmptySelectionStillMarksModified) {
    // The first x, 31, lies beyond the last, 30, so the box holds no cube and the controls show
    // the values of a default block.
    doc.selection.Set({31, 40, 3, 30, 40, 3});
    EXPECT_EQ(List("blockType")->currentText(), "Air");
    EXPECT_EQ(Slope()->text(), "0");
    EXPECT_EQ(Box("up")->checkState(), Qt::Unchecked);

    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);
    doc.Document().SetModified(false);
    List("blockType")->setCurrentIndex(6);
    Button("apply")->click();
    // Index 6 is Building, type 5, which the first block already has. The second, a Road, is the
    // one that would reveal a stray type change.
    EXPECT_EQ(At(30), first);
    EXPECT_EQ(At(31), second);
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_GE(updates.count(), 1);
}

// Spoils one control of each kind and the preview's own state, then expects Revert to read all of
// it back from the selection.
TEST_F(CubeEditDlgTest, RevertRestoresTheMergedStateAndLeavesTheMap) {
    Box("flat")->setCheckState(Qt::Checked);
    List("blockType")->setCurrentIndex(2);
    Slope()->setText("33");
    dlg->Preview().workingBlock.left = 99;
    dlg->Preview().previewFaceMixed[0] = 0;

    Button("revert")->click();

    EXPECT_EQ(Box("flat")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(List("blockType")->currentText(), "[Unchanged]");
    EXPECT_EQ(Slope()->text(), "[--]");
    EXPECT_EQ(dlg->Preview().workingBlock.left, 7);
    EXPECT_EQ(dlg->Preview().previewFaceMixed[0], 1);
    EXPECT_EQ(At(30), first);
    EXPECT_EQ(At(31), second);
}

// The face strip: each button names its face over the selection's tile, or [--] where the tiles
// differ, and picks the face's tile as a right click on the preview does; Apply writes it.
TEST_F(CubeEditDlgTest, TheFaceStripShowsAndPicksEachFacesTile) {
    const auto text = [this](const char* name) { return Child<QToolButton>(name)->text(); };
    EXPECT_EQ(text("lidFace"), "Lid\n[--]");
    EXPECT_EQ(text("leftFace"), "Left\n7");
    EXPECT_EQ(text("topFace"), "Top\n0");
    EXPECT_EQ(text("bottomFace"), "Bottom\n0");
    EXPECT_EQ(text("rightFace"), "Right\n0");

    auto& ui = static_cast<test::FakeWindowUi&>(doc.Ui());
    const WindowUi::TileImages* offered = nullptr;
    // Neither a tile number nor the -1 that means no current tile, so a picker that was never
    // called shows up.
    int current = -2;
    ui.pickTexture = [&](const WindowUi::TileImages& images, int, int now) {
        offered = &images;
        current = now;
        return std::optional<int>(3);
    };
    Child<QToolButton>("lidFace")->click();
    EXPECT_EQ(offered, &doc.style.lidTiles);
    // The lid is mixed, yet the preview's block still carries the first cube's tile, 8, and the
    // picker starts there.
    EXPECT_EQ(current, 8) << "the preview's lid, as a right click on it offers";
    EXPECT_EQ(text("lidFace"), "Lid\n3");
    EXPECT_EQ(dlg->Preview().workingBlock.lid, 3);

    // All Sides: one side tile for the four, the picker starting on none as they differ.
    ui.pickTexture = [&](const WindowUi::TileImages& images, int, int now) {
        offered = &images;
        current = now;
        return std::optional<int>(5);
    };
    Button("allSides")->click();
    EXPECT_EQ(offered, &doc.style.sideTiles);
    // Left is 7 and the other sides are 0, so no single tile can be preselected.
    EXPECT_EQ(current, -1);
    for (const char* name : {"topFace", "bottomFace", "leftFace", "rightFace"})
        EXPECT_TRUE(text(name).endsWith("\n5")) << name;
    EXPECT_EQ(At(30), first) << "nothing is written before Apply";

    Button("apply")->click();
    for (Block* b : {&At(30), &At(31)}) {
        // Picking a tile settled the mixed lid, so both blocks get 3 in place of 8 and 9.
        EXPECT_EQ(b->lid, 3);
        EXPECT_EQ(b->left, 5);
        EXPECT_EQ(b->right, 5);
        EXPECT_EQ(b->top, 5);
        EXPECT_EQ(b->bottom, 5);
    }
    EXPECT_EQ(text("lidFace"), "Lid\n3");

    // A cancelled picker changes nothing.
    ui.pickTexture = [](const WindowUi::TileImages&, int, int) { return std::nullopt; };
    Child<QToolButton>("topFace")->click();
    EXPECT_EQ(text("topFace"), "Top\n5");
}

TEST_F(CubeEditDlgTest, EnterAppliesAndEscapeHides) {
    dlg->show();
    // Focus and key handling need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    dlg->activateWindow();
    Slope()->setFocus();
    Slope()->setText("70");
    // The line edit passes Return on to the dialog, which presses its default button.
    QTest::keyClick(Slope(), Qt::Key_Return);
    // 70 = 64 + 6, and the blocks end up with the remainder, 6. The field then shows the stored
    // slope, not the typed text.
    EXPECT_EQ(At(30).Slope(), 6);
    EXPECT_EQ(At(31).Slope(), 6);
    EXPECT_EQ(Slope()->text(), "6");

    // A QPointer turns null when its object is deleted. The fixture's unique_ptr still owns the
    // dialog, so Escape must not destroy it.
    const QPointer<CCubeEditDlg> kept(dlg);
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(kept.isNull()) << "hidden, not destroyed";
}

} // namespace
} // namespace t7
