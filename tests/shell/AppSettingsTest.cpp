// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTestSupport.h"

#include "shell/base/AppSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Checks how a window's place is kept in one settings entry, written as left, top, right, bottom
// and a shown flag. Each test starts from reset settings, puts text under the entry either
// directly with Store or through SaveWindowState, then lets RestoreWindowState apply it to a
// window from MakeWindow. That window starts at a position none of the valid entries asks for, so
// an entry that was applied can be told from one that was ignored.
const char* const Entry = "Test Window";

// A top-level window, either resizable or of fixed size 200 x 100, at (50, 60).
std::unique_ptr<QWidget> MakeWindow(bool resizable) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Tool);
    if (resizable)
        window->resize(150, 120);
    else
        window->setFixedSize(200, 100);
    window->move(50, 60);
    return window;
}

void Store(const char* text) {
    AppSettings::Open()->setValue(QString("WindowStates/") + Entry, text);
}

struct RestoreCase {
    const char* name;
    const char* stored;
    bool resizable;
    // Shown before the restore, so that a stored flag of 0 can be seen not to hide it.
    bool visibleBefore;
    QPoint pos;
    QSize size;
    bool visibleAfter;
};

class RestoreWindowState : public ::testing::TestWithParam<RestoreCase> {
protected:
    void SetUp() override { test::ResetSettings(); }
};

TEST_P(RestoreWindowState, PlacesAndShowsTheWindow) {
    const RestoreCase& c = GetParam();
    auto window = MakeWindow(c.resizable);
    if (c.visibleBefore) {
        window->show();
        // The window system places a new window in its own time; waiting for it here keeps that
        // from mixing with the move under test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    Store(c.stored);
    AppSettings::RestoreWindowState(window.get(), Entry);
    // Delivers the move, resize and show events still queued before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(window->pos(), c.pos);
    EXPECT_EQ(window->size(), c.size);
    EXPECT_EQ(window->isVisible(), c.visibleAfter);
}

// The third and fourth numbers are edges, not lengths: 10,20,300,400 gives 300 - 10 = 290 by 400 -
// 20 = 380. A flag of 1 shows the window, while 0 leaves it as it was. Four numbers, other text or
// an empty entry change nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreWindowState,
    ::testing::Values(
        RestoreCase{"FixedMovesKeepsSizeShows",
                    "10,20,300,400,1",
                    false,
                    false,
                    {10, 20},
                    {200, 100},
                    true},
        RestoreCase{
            "ResizableIsAlsoSized", "10,20,300,400,1", true, false, {10, 20}, {290, 380}, true},
        RestoreCase{"HiddenFlagLeavesVisibleWindowVisible",
                    "30,40,330,440,0",
                    true,
                    true,
                    {30, 40},
                    {300, 400},
                    true},
        RestoreCase{"HiddenFlagLeavesHiddenWindowHidden",
                    "30,40,330,440,0",
                    true,
                    false,
                    {30, 40},
                    {300, 400},
                    false},
        RestoreCase{
            "TooFewNumbersIgnored", "10,20,300,400", true, false, {50, 60}, {150, 120}, false},
        RestoreCase{"GarbageIgnored", "left=10", false, false, {50, 60}, {200, 100}, false},
        RestoreCase{"EmptyIgnored", "", true, false, {50, 60}, {150, 120}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Far off the screen to its lower left: moved the least way onto it, sized as stored.
TEST(RestoreWindowStateOffScreen, ComesBackInTheScreensLowerLeftCorner) {
    test::ResetSettings();
    auto window = MakeWindow(true);
    Store("-3000,50000,-2800,50100,0");
    AppSettings::RestoreWindowState(window.get(), Entry);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored height is 50100 - 50000 = 100, so the window's lower edge meets the screen's.
    // QRect::bottom() is one less than top plus height, hence the sum.
    EXPECT_EQ(window->pos(), QPoint(screen.left(), screen.top() + screen.height() - 100));
    EXPECT_EQ(window->size(), QSize(200, 100));
    EXPECT_FALSE(window->isVisible());
}

TEST(SaveWindowState, WritesPlaceSizeAndVisibilityAndRestoresToTheSame) {
    test::ResetSettings();
    for (bool visible : {true, false}) {
        auto window = MakeWindow(true);
        window->resize(240, 130);
        window->move(15, 25);
        if (visible) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        AppSettings::SaveWindowState(window.get(), Entry);
        // Edges again: 15 + 240 = 255 and 25 + 130 = 155.
        EXPECT_EQ(AppSettings::Open()->value(QString("WindowStates/") + Entry).toString(),
                  visible ? "15,25,255,155,1" : "15,25,255,155,0");

        // A fresh hidden window with other geometry, so the match below can only come from the
        // entry.
        auto again = MakeWindow(true);
        AppSettings::RestoreWindowState(again.get(), Entry);
        EXPECT_EQ(again->pos(), QPoint(15, 25));
        EXPECT_EQ(again->size(), QSize(240, 130));
        EXPECT_EQ(again->isVisible(), visible);
    }
}

} // namespace
} // namespace t7
