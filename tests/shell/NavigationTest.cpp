// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and key ways around the map, driven through the real main window and view.
#include "FrameTestSupport.h"

#include "core/edit/CameraLens.h"
#include "core/edit/DrawnRegion.h"
#include "core/edit/PointerStatus.h"
#include "fixtures/StyleFixtures.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/CommandTable.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CT7WinView.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

namespace t7 {
namespace {

// Drives the map window with synthetic keys, wheel turns and mouse drags, then checks the view's
// state, the selection and the drawn pixels. The fixture builds a command table, a document with
// the test style and a main frame over both, and a test body starts once that frame is active and
// the view has been given the focus. Input goes through Qt's event delivery to the view or a tool
// window, so shortcuts and focus take part as they do in use. Most expected numbers count from a
// fresh ViewState: camera at 128, 128, height -5, no rotation.
class NavigationTest : public ::testing::Test {
protected:
    // The order matters: the document registers its commands before the frame is built over the
    // same table, and the window has to be exposed and active before the view can take the
    // keyboard. A failed ASSERT returns from SetUp, and gtest then skips the test body.
    void SetUp() override {
        test::ResetSettings();
        commands = std::make_unique<CommandTable>();
        doc = std::make_unique<CT7WinDoc>(std::make_unique<test::ScriptedDocumentUi>());
        // Load reports trouble through a non-empty result, so an empty one means the style is
        // ready for use.
        ASSERT_TRUE(StyleFixtures::Load(doc->style).empty());
        // Lids everywhere on the ground layer, a tower of lids at (128, 118).
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                doc->map.grid.At(x, y, 5).lid = uint8_t(StyleFixtures::LidCyan);
        // Layers count downwards, so this lid on layer 2 lies above the ground lids on layer 5.
        doc->map.grid.At(128, 118, 2).lid = uint8_t(StyleFixtures::LidYellow);
        doc->RegisterCommands(*commands);
        frame = std::make_unique<CMainFrame>(*doc, *commands);
        doc->SetMainWindow(frame.get());
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->activateWindow();
        // Qt matches shortcuts against the active window, so key clicks sent before this point
        // could miss their commands.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        View().setFocus();
    }
    // The frame goes first because it was built on references to the document and the table. The
    // table goes last because the document registered its commands there.
    void TearDown() override {
        // The tests may change the document, and with the flag cleared it counts as having no
        // unsaved changes when the window goes.
        doc->Document().SetModified(false);
        frame.reset();
        doc.reset();
        commands.reset();
    }
    // Usable from the frame's creation in SetUp until TearDown resets it, since it dereferences
    // the frame.
    CT7WinView& View() const { return *frame->View(); }

    // Members are destroyed in reverse order of declaration, so this order gives the same frame,
    // document, table sequence as TearDown.
    std::unique_ptr<CommandTable> commands;
    std::unique_ptr<CT7WinDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// Each key is sent to the view and must change the state by one step: 0.5 in height, 10 degrees of
// turn, one cube of scrolling or selection. A turn back from 0 wraps, so -10 is expected as 350.
TEST_F(NavigationTest, KeysReachTheToolbarsCommands) {
    // The predicate gets both the view state and the selection, because the Shift keys move the
    // selection while the plain ones move the camera. ShiftUpMovesTheSelection checks both: y0
    // goes from 128 to 127 and cameraY stays at 128.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const ViewState&, const Selection&)> changed;
    } cases[] = {
        {"MainEqualsMovesDown",
         Qt::Key_Equal,
         {},
         [](auto& v, auto&) { return v.cameraZ == -4.5f; }},
        {"MainPlusMovesDown", Qt::Key_Plus, Qt::ShiftModifier,
         [](auto& v, auto&) { return v.cameraZ == -4.5f; }},
        {"MainMinusMovesUp", Qt::Key_Minus, {}, [](auto& v, auto&) { return v.cameraZ == -5.5f; }},
        {"KeypadPlusStillOneStep", Qt::Key_Plus, Qt::KeypadModifier,
         [](auto& v, auto&) { return v.cameraZ == -4.5f; }},
        {"BracketTurnsAboutZ",
         Qt::Key_BracketRight,
         {},
         [](auto& v, auto&) { return v.rotationZ == 10.0f; }},
        {"OpenBracketTurnsBack",
         Qt::Key_BracketLeft,
         {},
         [](auto& v, auto&) { return v.rotationZ == 350.0f; }},
        {"PageUpTurnsAboutX",
         Qt::Key_PageUp,
         {},
         [](auto& v, auto&) { return v.rotationX == 10.0f; }},
        {"PageDownTurnsBack",
         Qt::Key_PageDown,
         {},
         [](auto& v, auto&) { return v.rotationX == 350.0f; }},
        {"PeriodTurnsAboutY",
         Qt::Key_Period,
         {},
         [](auto& v, auto&) { return v.rotationY == 10.0f; }},
        {"CommaTurnsBack", Qt::Key_Comma, {}, [](auto& v, auto&) { return v.rotationY == 350.0f; }},
        {"CtrlEqualsDrawsMore", Qt::Key_Equal, Qt::ControlModifier,
         [](auto& v, auto&) { return v.columnsDrawn == 11 && v.rowsDrawn == 11; }},
        {"CtrlMinusDrawsFewer", Qt::Key_Minus, Qt::ControlModifier,
         [](auto& v, auto&) { return v.columnsDrawn == 9; }},
        {"OTogglesObjects", Qt::Key_O, {}, [](auto& v, auto&) { return !v.showObjects; }},
        {"CtrlTwoIsObjectMode", Qt::Key_2, Qt::ControlModifier,
         [](auto& v, auto&) { return v.editMode == EditMode::Object; }},
        {"ShiftUpMovesTheSelection", Qt::Key_Up, Qt::ShiftModifier,
         [](auto& v, auto& s) { return s.y0 == 127 && v.cameraY == 128.0f; }},
        {"ShiftPageDownLowersTheSelection", Qt::Key_PageDown, Qt::ShiftModifier,
         [](auto&, auto& s) { return s.z0 == 3 && s.z1 == 3; }},
        {"UpStillScrolls", Qt::Key_Up, {}, [](auto& v, auto&) { return v.cameraY == 127.0f; }},
    };
    for (const auto& c : cases) {
        // Starting again from defaults keeps the cases independent; otherwise the second height
        // key would begin at -4.5 and miss its expected value.
        View().state = ViewState{};
        // A single cube on layer 2 leaves room to move both up and down, so lowering it gives z0
        // and z1 of 3.
        doc->selection.Set({128, 128, 2, 128, 128, 2});
        QTest::keyClick(&View(), c.key, c.modifiers);
        EXPECT_TRUE(c.changed(View().state, doc->selection.Get())) << c.name;
    }
    // Home resets the view after all that, keeping the camera's place.
    View().state.rotationZ = 40;
    // A place other than the default 128 shows that Home keeps the camera's column instead of
    // resetting it to the starting value.
    View().state.cameraX = 60;
    QTest::keyClick(&View(), Qt::Key_Home);
    EXPECT_EQ(View().state.rotationZ, 0.0f);
    EXPECT_EQ(View().state.cameraX, 60.0f);
}

// Ties three things together for the toolbars: an action's shortcut, the key named at the end of
// its tooltip and its entry in the Navigate menu.
TEST_F(NavigationTest, EveryToolbarOnlyCommandHasAKeyShownInItsTooltipAndTheNavigateMenu) {
    const auto* navigate = frame->findChild<QMenu*>("NavigateMenu");
    ASSERT_NE(navigate, nullptr);
    for (QToolBar* bar : {frame->MainToolBar(), frame->MiscToolBar()})
        for (QAction* action : bar->actions()) {
            // Actions without a shortcut are passed over here, as the main toolbar may hold some.
            // The miscellaneous toolbar is held to the stricter rule in the next loop.
            if (action->isSeparator() || action->shortcuts().isEmpty())
                continue;
            // The first shortcut is the one that the tooltip has to name, in the platform's own
            // spelling. With O as the first shortcut, the tooltip must end in "(O)".
            const QString key = action->shortcuts().first().toString(QKeySequence::NativeText);
            EXPECT_TRUE(action->toolTip().endsWith("(" + key + ")"))
                << action->toolTip().toStdString();
        }
    for (QAction* action : frame->MiscToolBar()->actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_FALSE(action->shortcuts().isEmpty()) << action->objectName().toStdString();
        // The menu must hold the very same QAction, not a second one with equal text, because
        // contains compares pointers.
        EXPECT_TRUE(navigate->actions().contains(action)) << action->objectName().toStdString();
    }
    EXPECT_EQ(commands->Action(CommandId::FileExit)->shortcut(), QKeySequence("Ctrl+Q"));
}

// In the view, Page Up would turn the map about X and minus would raise the camera. With the focus
// in a spin box of the Selector, the same keys must leave the view alone.
TEST_F(NavigationTest, KeysInAToolWindowStayThere) {
    CSelectorDlg* selector = frame->Tools().Selector();
    selector->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
    selector->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(selector));
    auto* endY = selector->findChild<QAbstractSpinBox*>("endY");
    ASSERT_NE(endY, nullptr);
    endY->setFocus();
    // Taken after the focus has moved, so that differences found below come from the two key
    // clicks.
    const ViewState before = View().state;
    const Selection selected = doc->selection.Get();
    QTest::keyClick(endY, Qt::Key_PageUp);
    QTest::keyClick(endY, Qt::Key_Minus);
    EXPECT_EQ(View().state.rotationX, before.rotationX);
    EXPECT_EQ(View().state.cameraZ, before.cameraZ);
    // Page Up belongs to the spin box here: it raises endY by one, which reaches the document's
    // selection, and the minus that follows does not alter that result.
    EXPECT_EQ(doc->selection.Get().y1, selected.y1 + 1);
}

// The round is view, mini-map, Cube Edit, Selector and back to the view, with closed windows left
// out. Shift+F6 goes the other way.
TEST_F(NavigationTest, F6AndShiftF6HandTheKeyboardRoundTheOpenWindows) {
    CT7WinView& v = View();
    ToolWindows& tools = frame->Tools();
    // Cube Edit stays closed and is passed over.
    for (QWidget* tool :
         {static_cast<QWidget*>(tools.MiniMap()), static_cast<QWidget*>(tools.Selector())}) {
        tool->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
    }
    ASSERT_FALSE(tools.CubeEdit()->isVisible());
    // Showing the tools may have moved the activation, so the starting point is set again before
    // the first F6.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    v.setFocus();

    // Each key goes to whatever has the keyboard then, as a user's would.
    auto press = [](Qt::KeyboardModifiers modifiers) {
        // The target is looked up at each press, since the previous one moved the keyboard. When
        // no widget has the focus, the active window receives the key instead.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        // An ASSERT inside a lambda returns from the lambda alone; the test goes on and the next
        // expectActive reports the missing step.
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_F6, modifiers);
    };
    // A tool window counts as active while its owner is, so wait for the window itself.
    auto expectActive = [](QWidget* window, const char* step) {
        // Activation is settled by the window system after the key click has returned, so the
        // check polls rather than comparing once.
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            << step;
    };
    // The view keeps the keyboard in the window it draws into, through its focus proxy.
    auto viewHasKeyboard = [&v] {
        QWidget* focus = QApplication::focusWidget();
        return focus == &v || (focus && v.isAncestorOf(focus));
    };
    press({});
    expectActive(tools.MiniMap(), "F6 from the view");
    press({});
    expectActive(tools.Selector(), "F6 from the mini-map");
    // The Selector's first control takes the keyboard.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "startX");
    press({});
    expectActive(frame.get(), "F6 wraps round to the main window");
    EXPECT_TRUE(viewHasKeyboard());
    press(Qt::ShiftModifier);
    expectActive(tools.Selector(), "Shift+F6 wraps back");
    press(Qt::ShiftModifier);
    expectActive(tools.MiniMap(), "Shift+F6 from the Selector");
    press(Qt::ShiftModifier);
    expectActive(frame.get(), "Shift+F6 from the mini-map");
    EXPECT_TRUE(viewHasKeyboard());

    // Cube Edit opened joins the round after the mini-map.
    tools.CubeEdit()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools.CubeEdit()));
    // Opening Cube Edit can take the activation, and the round must start from the view for its
    // first stop to be the mini-map.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    v.setFocus();
    press({});
    expectActive(tools.MiniMap(), "F6 with Cube Edit open");
    press({});
    expectActive(tools.CubeEdit(), "F6 from the mini-map to Cube Edit");
}

// A notch is 120 in Qt's angle units and moves the camera by 0.5. Parts of a notch are carried
// over until they add up to a whole one.
TEST_F(NavigationTest, WheelNotchesAreMoveSteps) {
    auto wheel = [&](int delta) {
        const QPointF at(View().width() / 2.0, View().height() / 2.0);
        // The pixel delta is left empty, so the movement is carried by the angle delta alone.
        QWheelEvent event(at, View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    };
    wheel(120);
    EXPECT_FLOAT_EQ(View().state.cameraZ, -4.5f);
    // Three notches back: -4.5 - 3 * 0.5 = -6.
    wheel(-360);
    EXPECT_FLOAT_EQ(View().state.cameraZ, -6.0f);
    // Half a notch moves nothing yet. The next 60 completes 120, and the camera goes from -6 to
    // -5.5.
    wheel(60);
    EXPECT_FLOAT_EQ(View().state.cameraZ, -6.0f);
    wheel(60);
    EXPECT_FLOAT_EQ(View().state.cameraZ, -5.5f);
}

// A plain middle drag pans the map with the pointer, while the same drag with Shift turns it by
// half a degree per pixel.
TEST_F(NavigationTest, MiddleDragKeepsTheCubeUnderThePointerAndShiftTurns) {
    CT7WinView& v = View();
    const QPoint from(v.width() / 2, v.height() / 2);
    const QPoint to = from + QPoint(-130, 90);
    // Picked before the drag, as the camera moves during it and the same point would then give
    // another cube.
    const std::optional<CubeHit> start = v.Viewport().PickCube(from);
    ASSERT_TRUE(start);
    QTest::mousePress(&v, Qt::MiddleButton, {}, from);
    // Ten moves of (-13, 9) pixels each, so that the drag has to add up small movements as a real
    // one does.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(&v, from + (to - from) * i / 10);
    QTest::mouseRelease(&v, Qt::MiddleButton, {}, to);
    const std::optional<CubeHit> end = v.Viewport().PickCube(to);
    ASSERT_TRUE(end);
    // The camera moves in whole cubes: the cube is under the pointer to within one.
    EXPECT_LE(std::abs(end->x - start->x), 1) << start->x << " -> " << end->x;
    EXPECT_LE(std::abs(end->y - start->y), 1) << start->y << " -> " << end->y;
    EXPECT_NE(v.state.cameraX, 128.0f);
    // The selection at the start is the whole column at 128, 128, layers 0 to 5.
    EXPECT_EQ(doc->selection.Get(), (Selection{128, 128, 0, 128, 128, 5})) << "no selection change";

    QTest::mousePress(&v, Qt::MiddleButton, Qt::ShiftModifier, from);
    QTest::mouseMove(&v, from + QPoint(40, -20));
    QTest::mouseRelease(&v, Qt::MiddleButton, Qt::ShiftModifier, from + QPoint(40, -20));
    // 40 pixels to the right give 20 degrees about Z; 20 pixels upwards give -10 about X, which is
    // stored as 350.
    EXPECT_FLOAT_EQ(v.state.rotationZ, 20.0f);
    EXPECT_FLOAT_EQ(v.state.rotationX, 350.0f);
    QTest::keyClick(&v, Qt::Key_Home);
    EXPECT_FLOAT_EQ(v.state.rotationZ, 0.0f);
    EXPECT_FLOAT_EQ(v.state.rotationX, 0.0f);
}

// A 160-pixel turn drag either way keeps the map upright under the eye: down from looking
// straight down it tips nothing over, up it tilts the map's far side up the screen.
TEST_F(NavigationTest, TurnDragsNeverTipTheMapOverTheEye) {
    CT7WinView& v = View();
    const QPoint from(v.width() / 2, v.height() / 2);
    auto turnDrag = [&](int dy) {
        QTest::mousePress(&v, Qt::MiddleButton, Qt::ShiftModifier, from);
        // Steps of dy / 16 test the limit on the way as well as at the end of the drag.
        for (int i = 1; i <= 16; ++i)
            QTest::mouseMove(&v, from + QPoint(0, dy * i / 16));
        QTest::mouseRelease(&v, Qt::MiddleButton, Qt::ShiftModifier, from + QPoint(0, dy));
    };
    turnDrag(160);
    // 160 pixels down would be +80 degrees, but the drag stops at 0. The limit is the drag's own:
    // the Page Up key is expected to reach 10 from the same start.
    EXPECT_FLOAT_EQ(v.state.rotationX, 0.0f);
    turnDrag(-60);
    // 60 pixels up are 30 degrees, counted from 0 and not from the +80 that was held back.
    EXPECT_FLOAT_EQ(v.state.rotationX, 330.0f);
    // Enough of the ground drawn to reach the middle of the tilted view.
    v.state.columnsDrawn = v.state.rowsDrawn = 80;
    // Tilted so, a cube nearer the eye lies lower on the screen than one further away.
    const std::optional<CubeHit> lower = v.Viewport().PickCube(from + QPoint(0, 40));
    const std::optional<CubeHit> upper = v.Viewport().PickCube(from - QPoint(0, 40));
    ASSERT_TRUE(lower && upper);
    EXPECT_GT(lower->y, upper->y) << "the eye looks north: the rows further south lie lower";
    turnDrag(-100);
    EXPECT_FLOAT_EQ(v.state.rotationX, 280.0f);
    // 80 more degrees from 280 would end at 200, beyond edge-on, so the drag stops close to 270.
    // The tolerance leaves room for a stop just short of it, which MapFacing above 0 requires.
    turnDrag(-160);
    EXPECT_NEAR(v.state.rotationX, 270.0f, 0.1f);
    EXPECT_GT(CameraLens::MapFacing(v.state), 0.0);
}

TEST_F(NavigationTest, StatusBarNamesTheCubeUnderThePointer) {
    CT7WinView& v = View();
    const QPoint at(v.width() / 2, v.height() / 2);
    QTest::mouseMove(&v, at);
    // The pane is filled while events are handled, so the test waits for its text instead of
    // reading it at once.
    QTRY_VERIFY(!frame->PointerPane()->text().isEmpty());
    const std::optional<CubeHit> hit = v.Viewport().PickCube(at);
    ASSERT_TRUE(hit);
    EXPECT_EQ(
        frame->PointerPane()->text().toStdString(),
        PointerStatus::CubeText(hit->x, hit->y, hit->z, doc->map.grid.At(hit->x, hit->y, hit->z))
            .English());
    // Checks the wording separately from CubeText, which the comparison above uses on the expected
    // side. The layer is a single digit and the block type a single word.
    EXPECT_TRUE(std::regex_match(frame->PointerPane()->text().toStdString(),
                                 std::regex(R"(x \d+, y \d+, z \d: \w+, lid \d+, slope \d+)")));
}

TEST_F(NavigationTest, AViewOffTheMapSaysSoAndTheMiniMapOutlinesTheView) {
    CT7WinView& v = View();
    EXPECT_FALSE(v.Viewport().ShowsNothingToDraw());
    // The camera starts with 128 columns to its right, so 300 steps are enough to leave the map.
    for (int i = 0; i < 300; ++i)
        commands->Trigger(CommandId::ScrollRight);
    ASSERT_TRUE(v.Viewport().ShowsNothingToDraw());
    const QImage frameImage = v.Viewport().GrabFrame();
    int light = 0;
    // Counts pixels brighter than mid-grey. With nothing to draw the frame is black, so more than
    // 20 of them mean that the message was painted.
    for (int y = 0; y < frameImage.height(); ++y)
        for (int x = 0; x < frameImage.width(); ++x)
            light += qGray(frameImage.pixel(x, y)) > 128;
    EXPECT_GT(light, 20) << "a line of text over the black";
    // The frame meant for printing leaves the message out, so its centre stays black.
    EXPECT_EQ(
        v.Viewport().PrintableFrame().pixelColor(frameImage.width() / 2, frameImage.height() / 2),
        QColor(Qt::black))
        << "not on paper";

    v.JumpTo(40, 60);
    EXPECT_FALSE(v.Viewport().ShowsNothingToDraw());
    CMiniMapWnd* mini = frame->Tools().MiniMap();
    mini->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mini));
    // Scaled to 256 x 256, one pixel of the picture stands for one map column and row, and map
    // coordinates can be used directly as pixel positions.
    const QImage shot = mini->grab().toImage().scaled(256, 256);
    const DrawnRegion::Extent drawn = DrawnRegion::InMap(v.state);
    EXPECT_EQ(shot.pixel(drawn.firstColumn, drawn.firstRow), CMiniMapWnd::RegionColour);
    // The end values lie one past the last column and row drawn, hence the -1 for the outline's
    // far corner.
    EXPECT_EQ(shot.pixel(drawn.endColumn - 1, drawn.endRow - 1), CMiniMapWnd::RegionColour);
    // The selection (the column at 128, 128) is framed just outside its columns.
    EXPECT_EQ(shot.pixel(127, 127), CMiniMapWnd::SelectionColour);
    // The frame's corners are at 127 and 129, one pixel off the selected column on either side, so
    // the column itself keeps its own colour.
    EXPECT_EQ(shot.pixel(129, 129), CMiniMapWnd::SelectionColour);
    EXPECT_NE(shot.pixel(128, 128), CMiniMapWnd::SelectionColour);
}

} // namespace
} // namespace t7
