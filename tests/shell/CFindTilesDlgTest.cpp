// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CFindTilesDlg.h"

#include "shell/base/AppSettings.h"
#include "shell/document/CT7WinDoc.h"

#include "FakeWindowUi.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {

// Drives the find-and-replace window for tiles through its own buttons and number fields, then
// reads the outcome from the document it works on. The fixture plants four faces with tile 12 and
// starts with the selection before them all; Find Next moves that selection, so the order of
// clicks within a test matters. Replacements are checked in the map, in the undo state and in the
// message the window shows. A failed comparison of selections prints both corners through this
// function.
static void PrintTo(const Selection& s, std::ostream* os) {
    *os << "(" << s.x0 << ", " << s.y0 << ", " << s.z0 << ")-(" << s.x1 << ", " << s.y1 << ", "
        << s.z1 << ")";
}

namespace {

constexpr uint8_t Wanted = 12, Other = 40;

// Lid tile 12 on (20, 5, 2), (3, 6, 2) and (7, 7, 4); side tile 12 on the top of (9, 9, 1); and
// the dialog on that map, shown.
class FindTilesDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        for (auto [x, y, z] : {std::tuple{20, 5, 2}, {3, 6, 2}, {7, 7, 4}})
            doc.map.grid.At(x, y, z).lid = Wanted;
        doc.map.grid.At(9, 9, 1).top = Wanted;
        // The cube needs a lid other than 12, so that a search limited to lids skips it and a
        // replacement has to leave its lid alone.
        doc.map.grid.At(9, 9, 1).lid = 1;
        dialog = std::make_unique<CFindTilesDlg>(doc, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        Spin("findTile")->setValue(Wanted);
        Spin("replaceTile")->setValue(Other);
        // Cube (0, 0, 0) comes before all four tiles in search order, so the first Find Next finds
        // the lowest one.
        doc.selection.Set({0, 0, 0, 0, 0, 0});
    }
    template <typename T> T* Child(const char* name) const {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QSpinBox* Spin(const char* name) const { return Child<QSpinBox>(name); }
    void Click(const char* name) {
        QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton);
    }
    QString Said() const { return dialog->Message()->text(); }

    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
    // Declared after doc so that it is destroyed first: the dialog was built on that document.
    std::unique_ptr<CFindTilesDlg> dialog;
};

TEST_F(FindTilesDlgTest, FindNextSelectsEachCubeInLayerRowColumnOrderAndWraps) {
    EXPECT_FALSE(dialog->isModal());
    QSignalSpy jumps(dialog.get(), &CFindTilesDlg::JumpRequested);
    // Layer decides first, then row, then column: (20, 5, 2) precedes (3, 6, 2) because row 5
    // comes before row 6. The last entry repeats the first to show the wrap.
    const Selection expected[] = {Selection{9, 9, 1, 9, 9, 1}, Selection{20, 5, 2, 20, 5, 2},
                                  Selection{3, 6, 2, 3, 6, 2}, Selection{7, 7, 4, 7, 7, 4},
                                  Selection{9, 9, 1, 9, 9, 1}};
    for (const Selection& cube : expected) {
        Click("findNext");
        EXPECT_EQ(doc.selection.Get(), cube);
        ASSERT_FALSE(jumps.isEmpty());
        const QList<QVariant> jump = jumps.takeFirst();
        EXPECT_EQ(jump.at(0).toInt(), cube.x0);
        EXPECT_EQ(jump.at(1).toInt(), cube.y0);
    }
    // Lids only: the side tile is passed over.
    Click("lids");
    // From (8, 8, 1) the next match over all faces would be the top of (9, 9, 1).
    doc.selection.Set({8, 8, 1, 8, 8, 1});
    Click("findNext");
    EXPECT_EQ(doc.selection.Get(), (Selection{20, 5, 2, 20, 5, 2}));
    EXPECT_EQ(Said(), "");

    Spin("findTile")->setValue(99);
    Click("findNext");
    EXPECT_EQ(Said(), "Tile 99 is not used here.");
    EXPECT_EQ(doc.selection.Get(), (Selection{20, 5, 2, 20, 5, 2}));
    EXPECT_FALSE(doc.Document().IsModified());
}

TEST_F(FindTilesDlgTest, ASearchInTheSelectionStaysInsideTheBoxItStartedIn) {
    Click("inSelection");
    doc.selection.Set({0, 0, 2, 255, 255, 2}); // the two lids of layer 2
    Click("findNext");
    EXPECT_EQ(doc.selection.Get(), (Selection{20, 5, 2, 20, 5, 2}));
    // The selection is now a single cube, yet the search still covers the whole of layer 2 chosen
    // before the first click.
    Click("findNext");
    EXPECT_EQ(doc.selection.Get(), (Selection{3, 6, 2, 3, 6, 2}));
    Click("findNext");
    EXPECT_EQ(doc.selection.Get(), (Selection{20, 5, 2, 20, 5, 2})) << "wraps within the box";
    // Replace All in that box, although the selection is now one of its cubes.
    Click("replaceAll");
    EXPECT_EQ(Said(), "2 faces changed in 2 cubes.");
    EXPECT_EQ(doc.map.grid.At(20, 5, 2).lid, Other);
    EXPECT_EQ(doc.map.grid.At(3, 6, 2).lid, Other);
    EXPECT_EQ(doc.map.grid.At(7, 7, 4).lid, Wanted);
}

TEST_F(FindTilesDlgTest, ReplaceAllIsOneUndoStepAndSaysWhatChanged) {
    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);
    const MapGrid before = doc.map.grid;
    Click("replaceAll");
    EXPECT_EQ(Said(), "4 faces changed in 4 cubes.");
    EXPECT_EQ(doc.map.grid.At(9, 9, 1).top, Other);
    EXPECT_EQ(doc.map.grid.At(9, 9, 1).lid, 1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(doc.Document().UndoName(), "Replace Tiles");
    ASSERT_TRUE(doc.Document().Undo());
    EXPECT_TRUE(doc.map.grid == before);

    // Nothing to replace: no step, and the window says why.
    Click("sides");
    // Tile 1 is in the map as the lid of (9, 9, 1), but with only sides searched it counts as
    // unused.
    Spin("findTile")->setValue(1);
    Click("replaceAll");
    EXPECT_EQ(Said(), "Tile 1 is not used here.");
    Spin("findTile")->setValue(Other);
    Click("replaceAll");
    EXPECT_EQ(Said(), "Nothing to replace: the tiles are the same.");
    // The undo above emptied the history, so a step added by either refused replacement would show
    // here.
    EXPECT_FALSE(doc.Document().CanUndo());
}

TEST_F(FindTilesDlgTest, TheTileNumbersRunFromOneTo255AndCloseHides) {
    for (const char* name : {"findTile", "replaceTile"}) {
        EXPECT_EQ(Spin(name)->minimum(), 1) << name;
        EXPECT_EQ(Spin(name)->maximum(), 255) << name;
    }
    Click("close");
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
} // namespace t7
