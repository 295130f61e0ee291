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
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/CTilesWnd.h"

#include <QSettings>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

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
    return [command, window](test::WindowManagerFrames& frames) -> std::optional<QRect> {
        CommandTable commands;
        CT7WinDoc doc(std::make_unique<test::FakeWindowUi>());
        std::optional<QRect> placed;
        {
            CT7WinView view(doc, commands);
            view.resize(500, 400);
            view.show();
            if (!QTest::qWaitForWindowExposed(&view))
                return std::nullopt;
            ToolWindows tools(doc, view, commands, view);
            QWidget* w = window(tools);
            if (!w->isVisible())
                commands.Action(command)->trigger();
            if (!QTest::qWaitForWindowExposed(w) || !frames.Frame(*w))
                return std::nullopt;
            placed = w->geometry();
        }
        return placed;
    };
}

std::optional<QRect> TextureDialogCycle(test::WindowManagerFrames& frames) {
    std::vector<std::unique_ptr<CDibImage32>> images;
    images.reserve(12);
    for (int i = 0; i < 12; ++i)
        images.push_back(std::make_unique<CDibImage32>(64, 64));
    CTextureDlg dialog(images, int(images.size()));
    std::optional<QRect> placed;
    ModalWatcher<CTextureDlg> watcher([&](CTextureDlg* d) {
        if (QTest::qWaitForWindowExposed(d) && frames.Frame(*d))
            placed = d->geometry();
        d->reject();
    });
    dialog.exec();
    return placed;
}

struct PlacementCase {
    const char* name;
    const char* entry;
    Cycle cycle;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolWindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    void SetUp() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }
    void TearDown() override { AppSettings::Open()->remove(QStringLiteral("WindowStates")); }
};

TEST_P(ToolWindowPlacementTest, ComesBackWhereItWasUnderAWindowManagersFrame) {
    test::WindowManagerFrames frames;
    if (!frames.Available())
        GTEST_SKIP() << "needs an X11 display";
    std::optional<QRect> first;
    for (int round = 0; round < 10; ++round) {
        const std::optional<QRect> placed = GetParam().cycle(frames);
        ASSERT_TRUE(placed) << "round " << round;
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

} // namespace
} // namespace t7
