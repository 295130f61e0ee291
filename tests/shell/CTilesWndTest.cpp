// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CTilesWnd.h"

#include "core/style/MessageSink.h"
#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/document/CT7WinDoc.h"

#include "FakeWindowUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

using F = StyleFixtures;
using Kind = TilePalette::Kind;

// The Tiles window over the fixture style (lid and side tiles 0..5), as after a load.
class TilesWndTest : public ::testing::Test {
protected:
    // The order matters here: the style is loaded and the views are updated before the window
    // exists, so its list starts out with the fixture's tiles. Waiting for exposure lets the
    // layout settle, since the tests click at cell positions and compare them.
    void SetUp() override {
        // Drops whatever an earlier run stored under this key, so no saved state can leak into the
        // cell layout measured below.
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        ASSERT_TRUE(F::Load(doc.style).empty());
        doc.Document().UpdateAllViews();
        window = std::make_unique<CTilesWnd>(doc, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Looks a widget up by its Qt object name and type, at any depth. A miss is recorded with the
    // name but does not stop the test, and null is still returned.
    template <typename T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    CTextureListBox* List() const { return window->List(); }
    // Clicks the cell of tile number tile.
    void ClickTile(int tile) {
        // Tile 0 has no cell, so tile n sits in row n - 1: tile 4 is row 3. The number must be
        // from 1 to the list's count.
        const QModelIndex item = List()->model()->index(tile - 1, 0);
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the list itself.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualRect(item).center());
    }

    // Declared before the window, which refers to it, so that the window is destroyed first.
    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
    std::unique_ptr<CTilesWnd> window;
};

TEST_F(TilesWndTest, ItShowsTheStylesTilesFromOneWithTheirNumbers) {
    EXPECT_EQ(window->windowTitle(), "Tiles");
    EXPECT_TRUE(Child<QRadioButton>("lids")->isChecked());
    // Tile 0 is no face: the cells are tiles 1 to 5.
    ASSERT_EQ(List()->Count(), 5);
    for (int tile = 1; tile <= 5; ++tile)
        EXPECT_EQ(List()->model()->index(tile - 1, 0).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("Tile %1").arg(tile));
    EXPECT_EQ(List()->Selected(), 1);
    EXPECT_EQ(Child<QLabel>("current")->text(), "Tile 1");
    // The cells wrap with the window's width and keep to it.
    const int oneRow = List()->visualRect(List()->model()->index(4, 0)).top();
    // Room for two cells and 60 pixels more, too narrow for five in a row, so the last cell has to
    // move down.
    window->resize(2 * CTilesWnd::CellSide + 60, window->height());
    // Runs the event loop so that the resize reaches the list and its cells are placed again
    // before they are measured.
    QTest::qWait(50);
    EXPECT_GT(List()->visualRect(List()->model()->index(4, 0)).top(), oneRow);
}

TEST_F(TilesWndTest, ClickingATileTurnOrFlipMakesItCurrentForItsKind) {
    ClickTile(F::LidQuadrants);
    EXPECT_EQ(doc.tiles.Brush().lidTile, F::LidQuadrants);
    EXPECT_EQ(Child<QLabel>("current")->text(), "Tile 4");
    Child<QComboBox>("rotation")->setCurrentIndex(3);
    EXPECT_EQ(doc.tiles.Brush().lidRotation, 3);
    EXPECT_FALSE(Child<QCheckBox>("flip")->isVisible()) << "the side flip shows with the sides";

    QTest::mouseClick(Child<QRadioButton>("sides"), Qt::LeftButton);
    EXPECT_EQ(doc.tiles.Get().Shown(), Kind::Sides);
    EXPECT_TRUE(Child<QCheckBox>("flip")->isVisible());
    EXPECT_FALSE(Child<QComboBox>("rotation")->isVisible());
    ClickTile(F::SideGreen);
    QTest::mouseClick(Child<QCheckBox>("flip"), Qt::LeftButton);
    // Choosing a side leaves the lid half of the brush alone: lid tile 4 with rotation 3 is still
    // there beside the flipped side.
    EXPECT_EQ(doc.tiles.Brush(), (TileBrush{F::LidQuadrants, 3, F::SideGreen, true}));
}

TEST_F(TilesWndTest, ItFollowsTheCurrentTilesAndAStyleWithFewerTiles) {
    // The change comes from the document and not from the window's controls; list and rotation box
    // must follow without a view update.
    doc.tiles.Take({F::LidHalfClear, 2, F::SideBlue, false}, Kind::Lids);
    EXPECT_EQ(List()->Selected(), F::LidHalfClear);
    EXPECT_EQ(Child<QComboBox>("rotation")->currentIndex(), 2);

    // A style with lid tiles 0 to 1 only: the current one past them becomes the last.
    StyleBuilder smaller = F::Builder();
    // Keeps lid tiles 0 and 1. As tile 0 has no cell, the list is left with one, and the brush's
    // lid is clamped to 2 - 1 = 1.
    smaller.lidTiles.resize(2); // with the six sides, two whole strips of tiles
    CollectingMessages messages;
    ASSERT_TRUE(doc.style.LoadBytes(smaller.Build(), messages));
    ASSERT_EQ(doc.style.lidTileCount, 2);
    doc.Document().UpdateAllViews();
    EXPECT_EQ(List()->Count(), 1);
    EXPECT_EQ(doc.tiles.Brush().lidTile, 1);
    EXPECT_EQ(List()->Selected(), 1);
}

} // namespace
} // namespace t7
