// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/ToolWindowPlacement.h"

#include "FakeWindowUi.h"
#include "ModalWatcher.h"
#include "WindowManagerFrames.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CFindTilesDlg.h"
#include "shell/view/CMapProblemsWnd.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/CTilesWnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Rectangles in failure messages as "x,y wxh".
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace t7 {
namespace {

// Opens a tool window, lets the fake window manager frame it, and returns where its client area
// stands; the window is closed again (and its placement saved) before it returns.
using Cycle = std::function<std::optional<QRect>(test::WindowManagerFrames&)>;

// One run of the editor's view with a tool window, owned by the view as a stand-in for the main
// window: shown by its command the first time, by its saved placement after that.
Cycle ViewWindowCycle(CommandId command, const std::function<QWidget*(ToolWindows&)>& window) {
    // The command and the accessor are captured by copy, because the cycle is kept in the test's
    // parameter and runs long after the arguments given here are gone.
    return [command, window](test::WindowManagerFrames& frames) -> std::optional<QRect> {
        CommandTable commands;
        CT7WinDoc doc(std::make_unique<test::FakeWindowUi>());
        // Declared outside the inner block so that the result outlives the view and its tool
        // windows. Leaving the block destroys tools first and then view, while doc and commands,
        // which both refer to, are still there.
        std::optional<QRect> placed;
        {
            CT7WinView view(doc, commands);
            view.resize(500, 400);
            view.show();
            if (!QTest::qWaitForWindowExposed(&view))
                return std::nullopt;
            // Made after the view is on screen and as the last object of the block, so it is
            // destroyed before the view that owns its windows.
            ToolWindows tools(doc, view, commands, view);
            QWidget* w = window(tools);
            if (!w->isVisible())
                commands.Action(command)->trigger();
            // Framing comes after exposure, since the fake manager needs a window that is really
            // on screen. If either step fails the result is empty, which the test reports with its
            // round instead of comparing a meaningless rectangle.
            if (!QTest::qWaitForWindowExposed(w) || !frames.Frame(*w))
                return std::nullopt;
            // For a top-level window geometry() leaves the frame out. A position saved with the
            // frame and restored without it, or the other way round, would therefore show as a
            // shift here.
            placed = w->geometry();
        }
        return placed;
    };
}

// The modal counterpart of ViewWindowCycle: exec() blocks until the dialog closes, so measuring
// and closing both happen in the watcher's callback.
std::optional<QRect> TextureDialogCycle(test::WindowManagerFrames& frames) {
    // The list is declared before the dialog that is given it, so it is still there when the
    // dialog is destroyed.
    std::vector<std::unique_ptr<CDibImage32>> images;
    images.reserve(12);
    for (int i = 0; i < 12; ++i)
        images.push_back(std::make_unique<CDibImage32>(64, 64));
    CTextureDlg dialog(images, int(images.size()), CTextureDlg::LidTitle());
    std::optional<QRect> placed;
    // The watcher has to exist before exec() is called, as nothing after that call runs while the
    // dialog is open.
    ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* d) {
        if (QTest::qWaitForWindowExposed(d) && frames.Frame(*d))
            placed = d->geometry();
        // Reached even when exposing or framing failed: without it exec() would not return and the
        // test would hang. placed then stays empty, and the caller fails on that.
        d->reject();
    });
    dialog.exec();
    return placed;
}

struct PlacementCase {
    const char* name;
    // The settings entry below WindowStates. It is read only for the failure message, so a wrong
    // name here would spoil that message but not the comparison.
    const char* entry;
    Cycle cycle;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolWindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    // Removing the group drops every entry below it, so round 0 starts with no saved placement,
    // whatever an earlier test left.
    void SetUp() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }
    void TearDown() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }
};

// Each round saves a placement that the next one restores, so an error of a few pixels adds up: a
// shift of 5 per restore would be 5 off in round 1 and 45 off in round 9.
TEST_P(ToolWindowPlacementTest, ComesBackWhereItWasUnderAWindowManagersFrame) {
    test::WindowManagerFrames frames;
    if (!frames.Available())
        GTEST_SKIP() << "needs an X11 display";
    std::optional<QRect> first;
    for (int round = 0; round < 10; ++round) {
        const std::optional<QRect> placed = GetParam().cycle(frames);
        // An empty result ends the test, because the comparison below dereferences it.
        ASSERT_TRUE(placed) << "round " << round;
        // Round 0 sets the reference and so equals itself. Later rounds compare with it and not
        // with the round before, so that a slow drift can't pass as small steps.
        if (!first)
            first = placed;
        EXPECT_EQ(*placed, *first)
            << "round " << round << ", stored "
            << AppSettings::Open()
                   ->value(QStringLiteral("WindowStates/") + GetParam().entry)
                   .toString()
                   .toStdString();
    }
}

// The name becomes part of the test's name, where GoogleTest allows no spaces. That is why it is
// given apart from the entry, as with MiniMap and "Mini Map".
INSTANTIATE_TEST_SUITE_P(
    Windows, ToolWindowPlacementTest,
    ::testing::Values(PlacementCase{"TextureDialog", "Texture Dialog", TextureDialogCycle},
                      PlacementCase{"MiniMap", "Mini Map",
                                    ViewWindowCycle(CommandId::ViewMiniMap,
                                                    [](ToolWindows& tools) -> QWidget* {
                                                        return tools.MiniMap();
                                                    })},
                      PlacementCase{"CubeEdit", "Cube Edit",
                                    ViewWindowCycle(CommandId::ViewCubeEditor,
                                                    [](ToolWindows& tools) -> QWidget* {
                                                        return tools.CubeEdit();
                                                    })},
                      PlacementCase{"Selector", "Selector",
                                    ViewWindowCycle(CommandId::ViewSelector,
                                                    [](ToolWindows& tools) -> QWidget* {
                                                        return tools.Selector();
                                                    })},
                      PlacementCase{"Tiles", "Tiles",
                                    ViewWindowCycle(CommandId::ViewTiles,
                                                    [](ToolWindows& tools) -> QWidget* {
                                                        return tools.Tiles();
                                                    })}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The four tool windows of the view, each made (not shown) by its accessor.
struct ToolCase {
    const char* name;
    const char* entry;
    std::function<QWidget*(ToolWindows&)> window;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

// The entries come from the window classes' own constants, since these tests write and read the
// stored placements themselves and must use the key the window uses.
const ToolCase ToolCases[] = {
    {"MiniMap", CMiniMapWnd::PlacementName, [](ToolWindows& t) -> QWidget* { return t.MiniMap(); }},
    {"CubeEdit", CCubeEditDlg::PlacementName,
     [](ToolWindows& t) -> QWidget* { return t.CubeEdit(); }},
    {"Selector", CSelectorDlg::PlacementName,
     [](ToolWindows& t) -> QWidget* { return t.Selector(); }},
    {"MapProblems", CMapProblemsWnd::PlacementName,
     [](ToolWindows& t) -> QWidget* { return t.Problems(); }},
    {"Tiles", CTilesWnd::PlacementName, [](ToolWindows& t) -> QWidget* { return t.Tiles(); }},
    {"FindTiles", CFindTilesDlg::PlacementName,
     [](ToolWindows& t) -> QWidget* { return t.FindTiles(); }},
};

class ToolWindowRunTest : public ::testing::TestWithParam<ToolCase> {
protected:
    void SetUp() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }
    void TearDown() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }

    // For the entry "Mini Map" this gives "WindowStates/Mini Map", a key inside the group that
    // SetUp and TearDown remove.
    static QString Key(const char* entry) {
        return QStringLiteral("WindowStates/") + QString::fromLatin1(entry);
    }
    // Gives an invalid QVariant when there is no entry, which lets a test tell "nothing saved"
    // from a saved but empty text.
    static QVariant Stored(const char* entry) { return AppSettings::Open()->value(Key(entry)); }

    // One run of the view with its tool windows; during is called with the one under test.
    static void Run(const ToolCase& c, const std::function<void(QWidget&)>& during) {
        CommandTable commands;
        CT7WinDoc doc(std::make_unique<test::FakeWindowUi>());
        CT7WinView view(doc, commands);
        view.resize(500, 400);
        view.show();
        // A failure here leaves only Run, and during is not called. A caller that needs its result
        // has to check for it afterwards.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ToolWindows tools(doc, view, commands, view);
        // The accessor makes the window here, and tools takes it down when Run returns. What the
        // window saves on closing can therefore be checked only after Run.
        during(*c.window(tools));
    }
};

// A window made but never shown in a run leaves the placement it had, or none.
TEST_P(ToolWindowRunTest, AWindowNotShownKeepsThePlacementItHad) {
    const ToolCase& c = GetParam();
    // First run, with no entry: making and destroying the hidden window must not create one.
    Run(c, [](QWidget& window) { EXPECT_FALSE(window.isVisible()); });
    EXPECT_FALSE(Stored(c.entry).isValid()) << Stored(c.entry).toString().toStdString();

    // Second run, with an entry: left, top, right and bottom, then 0 for a window that was not
    // showing. The window has to stay hidden and the text has to come back unchanged.
    AppSettings::Open()->setValue(Key(c.entry), QStringLiteral("300,200,556,456,0"));
    Run(c, [](QWidget& window) { EXPECT_FALSE(window.isVisible()); });
    EXPECT_EQ(Stored(c.entry).toString(), QStringLiteral("300,200,556,456,0"));
}

// A placement whose title bar lies above the screen, as never-shown windows used to save, comes
// back with the title bar on the screen.
TEST_P(ToolWindowRunTest, APlacementOutOfReachComesBackOnScreen) {
    const ToolCase& c = GetParam();
    test::WindowManagerFrames frames;
    if (!frames.Available())
        GTEST_SKIP() << "needs an X11 display";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The client area is put exactly at the screen's top left corner, which leaves the title bar
    // above the edge if it is restored as stored. The final 1 makes the window show itself, so no
    // command is triggered below.
    AppSettings::Open()->setValue(Key(c.entry), QStringLiteral("%1,%2,%3,%4,1")
                                                    .arg(screen.left())
                                                    .arg(screen.top())
                                                    .arg(screen.left() + 256)
                                                    .arg(screen.top() + 256));
    std::optional<QRect> frame;
    Run(c, [&](QWidget& window) {
        // frameGeometry() includes the frame, unlike the geometry() compared in the placement
        // test, because here the title bar is what must be reachable.
        if (QTest::qWaitForWindowExposed(&window) && frames.Frame(window))
            frame = window.frameGeometry();
    });
    ASSERT_TRUE(frame);
    // The whole title bar within the screen's height, and enough of its width to take hold of.
    EXPECT_GE(frame->top(), screen.top()) << frame->x() << "," << frame->y();
    EXPECT_LE(frame->top() + test::WindowManagerFrames::TitleBar, screen.bottom());
    // The width shared by frame and screen. On a screen from 0 to 1279 a frame starting at 1200
    // and running past the right edge shares 79 and passes; one starting at 1240 shares 39 and
    // fails. A frame wholly off to one side gives a negative number.
    EXPECT_GE(std::min(frame->right(), screen.right()) - std::max(frame->left(), screen.left()),
              48);
}

INSTANTIATE_TEST_SUITE_P(Windows, ToolWindowRunTest, ::testing::ValuesIn(ToolCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace t7
