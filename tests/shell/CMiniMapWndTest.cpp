// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CMiniMapWnd.h"

#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include "FakeWindowUi.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

using F = StyleFixtures;

// Gives an opaque QColor, which compares equal to what pixelColor returns for a pixel of that
// colour.
QColor Colour(F::Colour c) {
    const auto rgb = F::Rgb(c);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

class MiniMapWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops stored window states so that nothing saved by an earlier run affects the windows
        // made here.
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        ASSERT_TRUE(F::Load(doc.style).empty());
    }

    CMiniMapWnd& MakeView() {
        view = std::make_unique<CT7WinView>(doc, commands);
        view->resize(320, 240);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The view stands in for the main window that owns the tool windows.
        miniMapWindow = std::make_unique<CMiniMapWnd>(doc, *view, view.get());
        miniMapWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(miniMapWindow.get()));
        return *miniMapWindow;
    }

    QImage Shown() { return miniMapWindow->grab().toImage(); }

    // A mouse event as the window system delivers it, with the buttons held after it.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(miniMapWindow->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(miniMapWindow.get(), &event);
    }

    CommandTable commands;
    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<CMiniMapWnd> miniMapWindow;
};

TEST_F(MiniMapWndTest, IsAFixedToolWindowWithoutCloseBox) {
    CMiniMapWnd& miniMap = MakeView();
    EXPECT_EQ(miniMap.windowTitle(), QStringLiteral("Mini Map"));
    EXPECT_TRUE(miniMap.isWindow());
    EXPECT_EQ(miniMap.windowType(), Qt::Tool);
    EXPECT_FALSE(miniMap.windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes fix the window at 256 by 256, one pixel for each map column
    // and row from 0 to 255.
    EXPECT_EQ(miniMap.minimumSize(), QSize(256, 256));
    EXPECT_EQ(miniMap.maximumSize(), QSize(256, 256));
    EXPECT_EQ(miniMap.parentWidget(), view.get());
}

// The picture is built at creation and again at every update of the views, and shown as it is
// stored: column x, row y at client pixel (x, y).
TEST_F(MiniMapWndTest, ShowsTheLidsAfterEachUpdateOfTheViews) {
    // Three corners in three colours reveal a mirrored or transposed picture: with columns and
    // rows swapped, cyan and magenta would change places.
    doc.map.grid.At(0, 0, 5).lid = F::LidYellow;
    doc.map.grid.At(255, 0, 5).lid = F::LidCyan;
    doc.map.grid.At(0, 255, 5).lid = F::LidMagenta;
    doc.map.grid.At(100, 40, 2).lid = F::LidCyan; // roof
    // Same column and row as the lid at level 2. The picture must show cyan from level 2, not
    // yellow from level 5, so the lower level number wins.
    doc.map.grid.At(100, 40, 5).lid = F::LidYellow;
    MakeView();

    QImage shot = Shown();
    ASSERT_EQ(shot.size(), QSize(256, 256));
    EXPECT_EQ(shot.pixelColor(0, 0), Colour(F::Yellow));
    EXPECT_EQ(shot.pixelColor(255, 0), Colour(F::Cyan));
    EXPECT_EQ(shot.pixelColor(0, 255), Colour(F::Magenta));
    EXPECT_EQ(shot.pixelColor(100, 40), Colour(F::Cyan));
    // The transposed position of (100, 40) has no lid and must stay black.
    EXPECT_EQ(shot.pixelColor(40, 100), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(255, 255), QColor(Qt::black));

    // An edit shows only after the views are updated.
    doc.map.grid.At(100, 40, 2).lid = 0;
    doc.map.grid.At(100, 40, 5).lid = 0;
    doc.map.grid.At(7, 9, 4).lid = F::LidMagenta;
    // Still cyan although both lids are gone from the map: drawing uses the stored picture and
    // does not read the map again.
    EXPECT_EQ(Shown().pixelColor(100, 40), Colour(F::Cyan));
    doc.Document().UpdateAllViews();
    shot = Shown();
    EXPECT_EQ(shot.pixelColor(100, 40), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(7, 9), Colour(F::Magenta));
    // An untouched lid must survive the rebuild, so the update may not just add the changed cells
    // to an empty picture.
    EXPECT_EQ(shot.pixelColor(0, 0), Colour(F::Yellow));
}

TEST_F(MiniMapWndTest, ClickAtTheTopLeftCentresColumnAndRowZero) {
    MakeView();
    // Set by hand to make the expected camera a plain number: the camera's Y is the centred row
    // plus the rows drawn, here 0 + 14 = 14.
    view->state.rowsDrawn = 14;
    // QTest takes the point (0, 0) to mean the widget's centre: send the events directly.
    Send(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(view->state.cameraX, 0.0f);
    EXPECT_FLOAT_EQ(view->state.cameraY, 14.0f);
}

// Presses and moves in order, each with the map column and row the view is centred on after it.
TEST_F(MiniMapWndTest, LeftDragJumpsAlongInsideThePicture) {
    MakeView();
    // Needed to turn a row into a camera position: after the press at (10, 20) the camera is
    // expected at X 10 and Y 20 + rows.
    const int rows = view->state.rowsDrawn;
    struct Step {
        std::string name;
        QEvent::Type type;
        QPoint at;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        QPoint centre; // expected map column and row in the middle of the view
    };
    // The order matters, since a step that must do nothing is expected to keep the centre of the
    // step before it. The right button and a move without a button leave (128, 128). Column 256
    // and row -1 are the first ones outside the picture, so those moves are ignored and not
    // clamped: (256, 100) keeps (255, 255) instead of giving (255, 100). Coming back to (5, 6)
    // with the button still held resumes the jumps without a new press.
    const std::vector<Step> steps = {
        {"right press",
         QEvent::MouseButtonPress,
         {70, 80},
         Qt::RightButton,
         Qt::RightButton,
         {128, 128}},
        {"right drag", QEvent::MouseMove, {71, 81}, Qt::NoButton, Qt::RightButton, {128, 128}},
        {"right release",
         QEvent::MouseButtonRelease,
         {71, 81},
         Qt::RightButton,
         Qt::NoButton,
         {128, 128}},
        {"move without button",
         QEvent::MouseMove,
         {50, 50},
         Qt::NoButton,
         Qt::NoButton,
         {128, 128}},
        {"left press",
         QEvent::MouseButtonPress,
         {10, 20},
         Qt::LeftButton,
         Qt::LeftButton,
         {10, 20}},
        {"drag", QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::LeftButton, {30, 40}},
        {"drag to the far corner",
         QEvent::MouseMove,
         {255, 255},
         Qt::NoButton,
         Qt::LeftButton,
         {255, 255}},
        {"drag past the right edge",
         QEvent::MouseMove,
         {256, 100},
         Qt::NoButton,
         Qt::LeftButton,
         {255, 255}},
        {"drag above the top",
         QEvent::MouseMove,
         {100, -1},
         Qt::NoButton,
         Qt::LeftButton,
         {255, 255}},
        {"drag back inside", QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::LeftButton, {5, 6}},
        {"release", QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton, {5, 6}},
        {"move after release", QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::NoButton, {5, 6}},
    };
    // Start away from every point the steps visit.
    view->JumpTo(128, 128);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Send(s.type, s.at, s.button, s.held);
        EXPECT_FLOAT_EQ(view->state.cameraX, float(s.centre.x()));
        // Rows are offset by the rows drawn, columns are not.
        EXPECT_FLOAT_EQ(view->state.cameraY, float(s.centre.y() + rows));
    }
}

} // namespace
} // namespace t7
