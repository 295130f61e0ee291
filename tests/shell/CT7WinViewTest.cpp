// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CT7WinView.h"

#include "FrameTestSupport.h"
#include "ModalWatcher.h"

#include "core/document/InfoTexts.h"
#include "core/style/MessageSink.h"
#include "fixtures/StyleFixtures.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/cubeedit/CCubePreviewWnd.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CTilesWnd.h"
#include "shell/view/MapGLWindow.h"
#include "shell/view/PreparedGLContext.h"

#include "FakeWindowUi.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Goes through the fixture's own RGB table, so a pixel is compared with the same values that the
// fixture style names, not with a second copy of them.
QColor Colour(StyleFixtures::Colour c) {
    const auto rgb = StyleFixtures::Rgb(c);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// Allows each channel a difference of 2 for rounding on the way through the renderer or the
// screen: 255 against 253 passes, 255 against 252 does not. Alpha is not compared, so opacity
// needs a test of its own.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// Holds one document, its command table and, once MakeView has run, a view with its tool windows.
// The callbacks set in SetUp copy whatever the fake UI receives into infos and messages, where the
// tests read it back.
class ViewTest : public ::testing::Test {
protected:
    // The placements live in persistent settings, so they are cleared here or a window shown by
    // one test would start visible in the next. This runs once per test: a test that calls
    // MakeView twice still finds the placements saved by its first round.
    void SetUp() override {
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        // The fake has already stored the id when this runs, which is why back() is the current
        // one. The test's own onInformation hook runs inside the call, so it sees the view as it
        // is while the text is being offered.
        ui->onInformation = [this] {
            infos.push_back(ui->infos.back());
            if (onInformation)
                onInformation();
        };
        ui->onMessage = [this] {
            messages.push_back(QString::fromStdString(ui->messages.back().text));
            // Reads the mode at the moment of the message, not afterwards. It dereferences view,
            // so a message may only arrive after the view exists.
            editModeAtMessage = view->state.editMode;
        };
        // The document puts its commands into the same table that the view and the tool windows
        // are given later.
        doc.RegisterCommands(commands);
    }

    // A shown view with its tool windows, whose information texts and messages are recorded
    // instead of shown. The view stands in for the main window that owns the tool windows.
    CT7WinView& MakeView(QSize size = {320, 240}) {
        // When a view already exists, call CloseView first. Assigning over it would destroy the
        // old view while the old tool windows, which have it as their parent, are still held by
        // tools.
        view = std::make_unique<CT7WinView>(doc, commands);
        view->resize(size);
        view->show();
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // function has to return a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The placements are read while the tool windows are made, so a test that wants a certain
        // one writes it to the settings before calling MakeView.
        tools = std::make_unique<ToolWindows>(doc, *view, commands, *view);
        return *view;
    }
    // The tool windows go first, as they do with the main window.
    void CloseView() {
        tools.reset();
        view.reset();
    }

    QAction* Action(CommandId id) const { return commands.Action(id); }

    CommandTable commands;
    // Has to be declared before doc, whose initialiser takes this pointer over. It stays usable
    // for as long as doc lives.
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    // Members are destroyed in reverse order, so tools goes before view, and both go before the
    // document and command table they were given by reference. Keep that order when adding
    // members.
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<ToolWindows> tools;
    std::vector<int> infos;
    std::function<void()> onInformation;
    QStringList messages;
    // Holds only the value for the latest message; an earlier one is overwritten.
    std::optional<EditMode> editModeAtMessage;
};

// ---- Keys -----------------------------------------------------------------------------------

struct KeyCase {
    // Also becomes the suffix of the test's name, so it must be unique within the suite and made
    // of letters, digits and underscores.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Expected change of the camera on each axis. Zeros are checked as well, so a key that moves a
    // second axis by mistake fails. Negative dz is upwards.
    float dx, dy, dz;
};

// GoogleTest finds this overload by the argument's namespace and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface, not TestWithParam, because ViewTest already derives from
// ::testing::Test and a second such base would be ambiguous.
class ViewKeyTest : public ViewTest, public ::testing::WithParamInterface<KeyCase> {};

// Takes a copy of the state before the key press and compares against it, so the cases do not
// depend on where the camera starts.
TEST_P(ViewKeyTest, MovesTheCamera) {
    const KeyCase& c = GetParam();
    CT7WinView& v = MakeView();
    const ViewState before = v.state;
    QTest::keyClick(&v, c.key, c.modifiers);
    EXPECT_FLOAT_EQ(v.state.cameraX, before.cameraX + c.dx);
    EXPECT_FLOAT_EQ(v.state.cameraY, before.cameraY + c.dy);
    EXPECT_FLOAT_EQ(v.state.cameraZ, before.cameraZ + c.dz);
}

// Plus and minus count only with the keypad modifier, while an arrow works with or without it,
// since some platforms report the ordinary arrow keys as keypad keys. The rows that expect no
// movement guard the main keyboard's plus, with and without Shift, and its minus.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeyTest,
    ::testing::Values(KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, -1, 0, 0},
                      KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 1, 0, 0},
                      KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 0, -1, 0},
                      KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 0, 1, 0},
                      KeyCase{"KeypadArrow", Qt::Key_Left, Qt::KeypadModifier, -1, 0, 0},
                      KeyCase{"KeypadPlusMovesDown", Qt::Key_Plus, Qt::KeypadModifier, 0, 0, 0.5f},
                      KeyCase{"KeypadMinusMovesUp", Qt::Key_Minus, Qt::KeypadModifier, 0, 0, -0.5f},
                      KeyCase{"MainPlusDoesNothing", Qt::Key_Plus, Qt::NoModifier, 0, 0, 0},
                      KeyCase{"MainShiftPlusDoesNothing", Qt::Key_Plus, Qt::ShiftModifier, 0, 0, 0},
                      KeyCase{"MainMinusDoesNothing", Qt::Key_Minus, Qt::NoModifier, 0, 0, 0},
                      KeyCase{"OtherKeyDoesNothing", Qt::Key_PageUp, Qt::NoModifier, 0, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One real press and two auto-repeats of Right move the camera three steps, from 128 to 131. A
// release that was acted on would give 132.
TEST_F(ViewTest, AutoRepeatCountsAndReleasesDoNothing) {
    CT7WinView& v = MakeView();
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&v, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&v, &release);
    EXPECT_FLOAT_EQ(v.state.cameraX, 131.0f);
}

// ---- Commands through the command table -----------------------------------------------------

TEST_F(ViewTest, CommandsStartEnabledAndCheckedAsTheStateSays) {
    MakeView();
    struct Expect {
        CommandId id;
        bool enabled;
        std::optional<bool> checked; // nullopt: no check mark
    };
    // A row without a check value demands that the action is not checkable at all, which differs
    // from a row with false: that one is checkable but unchecked.
    const Expect table[] = {
        {CommandId::ScrollUp, true, std::nullopt},
        {CommandId::RotateZMinus, true, std::nullopt},
        {CommandId::ResetView, true, std::nullopt},
        {CommandId::ShowAllLayers, true, std::nullopt},
        {CommandId::FilePrint, true, std::nullopt},
        {CommandId::FilePrintPreview, true, std::nullopt},
        {CommandId::Layer0, true, true},
        {CommandId::Layer5, true, true},
        {CommandId::ShowObjects, true, true},
        {CommandId::MapEditMode, true, true},
        {CommandId::ObjectEditMode, true, false},
        {CommandId::RouteEditMode, true, false},
        {CommandId::PaintEditMode, true, false},
        {CommandId::ViewTintSelection, true, true},
        {CommandId::ViewMiniMap, true, false},
        {CommandId::ViewCubeEditor, true, false},
        {CommandId::ViewSelector, true, false},
        {CommandId::ViewTiles, true, false},
        // Cut has no handler and stays greyed; Copy and Paste are always enabled.
        {CommandId::EditCut, false, std::nullopt},
        {CommandId::EditCopy, true, std::nullopt},
        {CommandId::EditPaste, true, std::nullopt},
        // The start-up selection, the whole column at (128, 128), moves along rows and columns
        // but can neither rise nor sink.
        {CommandId::SelectionUp, true, std::nullopt},
        {CommandId::SelectionRight, true, std::nullopt},
        {CommandId::RaiseSelection, false, std::nullopt},
        {CommandId::LowerSelection, false, std::nullopt},
    };
    for (const Expect& e : table) {
        // Adds the command's number to a failure message; without it a failing row could not be
        // told from the others.
        SCOPED_TRACE(int(e.id));
        QAction* action = Action(e.id);
        EXPECT_EQ(action->isEnabled(), e.enabled);
        EXPECT_EQ(action->isCheckable(), e.checked.has_value());
        if (e.checked) {
            EXPECT_EQ(action->isChecked(), *e.checked);
        }
    }
}

// Reads both the state and the mark after a trigger, because the mark has to follow the state
// without the test asking for a refresh. A layer's mark is the inverse of its layerHidden entry.
TEST_F(ViewTest, CheckMarksFollowTriggeredCommands) {
    CT7WinView& v = MakeView();
    Action(CommandId::Layer2)->trigger();
    EXPECT_TRUE(v.state.layerHidden[2]);
    EXPECT_FALSE(Action(CommandId::Layer2)->isChecked());
    EXPECT_TRUE(Action(CommandId::Layer3)->isChecked());
    // With layer 2 already hidden, this hides a second one, so ShowAllLayers must bring back more
    // than the last layer that was switched off.
    Action(CommandId::Layer4)->trigger();
    Action(CommandId::ShowAllLayers)->trigger();
    EXPECT_TRUE(Action(CommandId::Layer2)->isChecked());
    EXPECT_TRUE(Action(CommandId::Layer4)->isChecked());

    Action(CommandId::ShowObjects)->trigger();
    EXPECT_FALSE(v.state.showObjects);
    EXPECT_FALSE(Action(CommandId::ShowObjects)->isChecked());

    Action(CommandId::ObjectEditMode)->trigger();
    EXPECT_EQ(v.state.editMode, EditMode::Object);
    EXPECT_FALSE(Action(CommandId::MapEditMode)->isChecked());
    EXPECT_TRUE(Action(CommandId::ObjectEditMode)->isChecked());
    Action(CommandId::MapEditMode)->trigger();
    EXPECT_EQ(v.state.editMode, EditMode::Map);
    EXPECT_TRUE(Action(CommandId::MapEditMode)->isChecked());
    EXPECT_FALSE(Action(CommandId::ObjectEditMode)->isChecked());

    // Navigation goes through the same table.
    Action(CommandId::DrawFewerCubes)->trigger();
    // One step back from 0 degrees wraps round instead of going negative: 0 - 10 is stored as 350.
    Action(CommandId::RotateYMinus)->trigger();
    EXPECT_EQ(v.state.columnsDrawn, 9);
    EXPECT_FLOAT_EQ(v.state.rotationY, 350.0f);
    Action(CommandId::ResetView)->trigger();
    EXPECT_EQ(v.state.columnsDrawn, 10);
    EXPECT_FLOAT_EQ(v.state.rotationY, 0.0f);
}

// Runs the command twice in a row. The second run starts in route mode already and must still warn
// and keep the mode, and the exact list below also rules out an extra message.
TEST_F(ViewTest, RouteEditModeWarnsEveryTimeThenSetsTheMode) {
    CT7WinView& v = MakeView();
    for (int i = 0; i < 2; ++i) {
        Action(CommandId::RouteEditMode)->trigger();
        EXPECT_EQ(v.state.editMode, EditMode::Route);
        EXPECT_TRUE(Action(CommandId::RouteEditMode)->isChecked());
        EXPECT_FALSE(Action(CommandId::MapEditMode)->isChecked());
    }
    EXPECT_EQ(messages,
              QStringList({QStringLiteral("Erk! Please don't press this button yet..."),
                           QStringLiteral("Erk! Please don't press this button yet...")}));
    EXPECT_EQ(editModeAtMessage,
              EditMode::Route); // the second message came while in route mode already

    // Starting again from map mode is what makes the recorded value telling: in the loop's second
    // round the mode was Route both before and after the message.
    Action(CommandId::MapEditMode)->trigger();
    Action(CommandId::RouteEditMode)->trigger();
    EXPECT_EQ(editModeAtMessage,
              EditMode::Map); // the mode changes only after the message is closed
    EXPECT_TRUE(infos.empty());
}

// Enters object mode twice with map mode in between. The text must come on the first entry only,
// and while the view is still in map mode.
TEST_F(ViewTest, ObjectEditModeOffersItsTextOncePerRun) {
    CT7WinView& v = MakeView();
    std::optional<EditMode> modeAtText;
    // Captures locals by reference, so it may only fire while this test body is running; every
    // trigger below does so synchronously.
    onInformation = [&] { modeAtText = v.state.editMode; };
    Action(CommandId::ObjectEditMode)->trigger();
    Action(CommandId::MapEditMode)->trigger();
    Action(CommandId::ObjectEditMode)->trigger();
    EXPECT_EQ(infos, std::vector<int>{InfoTexts::ObjectEdit});
    EXPECT_EQ(modeAtText, EditMode::Map);
    EXPECT_EQ(v.state.editMode, EditMode::Object);
}

// ---- Tool windows ---------------------------------------------------------------------------

struct ToolWindowCase {
    const char* name;
    CommandId command;
    int textId; // 0: the window offers none
    // PaintOrder records repaints under this name too, so the lists of expected windows in the
    // paint order test depend on it.
    const char* objectName;
    const char* title;
    // The last part of the settings key; see StateKey.
    const char* stateName;
    // A function rather than a pointer, because the windows belong to a ToolWindows that each
    // MakeView creates afresh.
    std::function<QWidget*(ToolWindows&)> window;
    bool resizable = false;
};

void PrintTo(const ToolWindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Each test of ToolWindowTest runs once for every row, so a new tool window gets the whole set of
// checks by adding a row here.
const ToolWindowCase kToolWindows[] = {
    {"MiniMap", CommandId::ViewMiniMap, InfoTexts::MiniMap, "MiniMap", "Mini Map", "Mini Map",
     [](ToolWindows& tools) -> QWidget* { return tools.MiniMap(); }},
    {"CubeEdit", CommandId::ViewCubeEditor, InfoTexts::CubeEdit, "CubeEdit", "Cube Edit",
     "Cube Edit", [](ToolWindows& tools) -> QWidget* { return tools.CubeEdit(); }},
    {"Selector", CommandId::ViewSelector, InfoTexts::Selector, "Selector", "Selector", "Selector",
     [](ToolWindows& tools) -> QWidget* { return tools.Selector(); }},
    // The tiles wrap with the window's width, so it can be resized.
    {"Tiles", CommandId::ViewTiles, 0, "Tiles", "Tiles", "Tiles",
     [](ToolWindows& tools) -> QWidget* { return tools.Tiles(); }, true},
};

// The information texts a toggle of c offers once.
std::vector<int> OfferedOnce(const ToolWindowCase& c) {
    return c.textId ? std::vector<int>{c.textId} : std::vector<int>{};
}

class ToolWindowTest : public ViewTest, public ::testing::WithParamInterface<ToolWindowCase> {
protected:
    // For the mini map this gives "WindowStates/Mini Map", inside the group that SetUp removes.
    QString StateKey() const {
        return QStringLiteral("WindowStates/") + QString::fromUtf8(GetParam().stateName);
    }
};

// SetUp has cleared the placements, so here a window must start hidden. It must already exist,
// though: the commands only show and hide it.
TEST_P(ToolWindowTest, IsAHiddenToolWindowOfItsOwner) {
    CT7WinView& v = MakeView();
    QWidget* w = GetParam().window(*tools);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QString::fromUtf8(GetParam().objectName));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_EQ(w->parentWidget(), &v);
    EXPECT_FALSE(w->isVisible());
    if (GetParam().resizable) {
        // A fixed size is recognised by equal minimum and maximum sizes; a resizable window must
        // leave a range between them.
        EXPECT_NE(w->minimumSize(), w->maximumSize());
    } else {
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "tool windows are not resizable";
    }
}

// Three toggles show, hide and show the window again, while the list of texts must hold one entry
// at most. The hook reads the visibility during the text, which proves that the text comes before
// the window changes.
TEST_P(ToolWindowTest, ToggleOffersItsTextOnceBeforeTheFirstToggle) {
    MakeView();
    QWidget* w = GetParam().window(*tools);
    std::optional<bool> visibleAtText;
    onInformation = [&] { visibleAtText = w->isVisible(); };
    QAction* action = Action(GetParam().command);
    for (bool expectVisible : {true, false, true}) {
        action->trigger();
        EXPECT_EQ(w->isVisible(), expectVisible);
        EXPECT_EQ(action->isChecked(), expectVisible);
    }
    EXPECT_EQ(infos, OfferedOnce(GetParam()));
    // For a window without a text the hook never runs and visibleAtText stays empty, so there is
    // nothing to compare.
    if (GetParam().textId) {
        EXPECT_EQ(visibleAtText, false);
    }

    // Closed by its own close box or Esc: the mark follows.
    w->close();
    // The third toggle left the window visible and its action checked, so the close above is a
    // real change that did not come through the command.
    EXPECT_FALSE(action->isChecked());
}

// Being restored as visible does not use up the text: it is still offered by the first toggle,
// even though that toggle hides the window.
TEST_P(ToolWindowTest, RestoredVisibleThenFirstToggleShowsTextAndHides) {
    // Written before MakeView so that the window finds it when it is made. The first two numbers
    // are the position and the last is the visibility, 1 for shown.
    AppSettings::Open()->setValue(StateKey(), QStringLiteral("10,20,300,400,1"));
    MakeView();
    QWidget* w = GetParam().window(*tools);
    EXPECT_TRUE(w->isVisible());
    QAction* action = Action(GetParam().command);
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    EXPECT_EQ(infos, OfferedOnce(GetParam()));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(action->isChecked());
}

// Goes through two generations of windows: the first saves a position and the shown state, the
// second must come up from that entry and then save itself as hidden.
TEST_P(ToolWindowTest, SavesItsPlacementWhenItGoes) {
    MakeView();
    QWidget* w = GetParam().window(*tools);
    w->move(40, 50);
    w->show();
    CloseView();
    // Only the start and end of the entry are checked, since the numbers between them differ from
    // window to window.
    const QString saved = AppSettings::Open()->value(StateKey()).toString();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("40,50,"))) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral(",1"))) << saved.toStdString();

    // Made again from the entry above: in place and shown. Hidden, it saves 0.
    MakeView();
    QWidget* restored = GetParam().window(*tools);
    ASSERT_TRUE(restored->isVisible());
    EXPECT_EQ(restored->pos(), QPoint(40, 50));
    restored->hide();
    CloseView();
    EXPECT_TRUE(AppSettings::Open()->value(StateKey()).toString().endsWith(QStringLiteral(",0")));
}

// The owner is 900 by 700 to leave room for each of the tool windows inside it.
TEST_P(ToolWindowTest, FirstAppearsInsideItsOwnerClearOfTheMenuBar) {
    // No saved placement: shown the first time, the window stands inside the main window, below
    // its top fifth (menu bar and toolbars), instead of at the screen's corner.
    CT7WinView& v = MakeView(QSize(900, 700));
    // Moves the owner away from the screen's origin, so that a window left at the screen's corner
    // lies outside it and fails.
    v.move(60, 40);
    QWidget* w = GetParam().window(*tools);
    Action(GetParam().command)->trigger();
    ASSERT_TRUE(w->isVisible());
    const QRect owner(v.mapToGlobal(QPoint(0, 0)), v.size());
    // The frame is included, so the title bar as well has to lie inside the owner and clear of its
    // top.
    const QRect placed = w->frameGeometry();
    EXPECT_TRUE(owner.contains(placed)) << placed.x() << "," << placed.y();
    // With a height of 700 the window's frame must start at least 140 pixels below the owner's top
    // edge.
    EXPECT_GE(placed.top(), owner.top() + owner.height() / 5);
}

// Two ways of closing must be told apart. A close after the owner is hidden belongs to quitting
// and keeps the shown state; a close while the owner is visible is the user's choice and is saved
// as hidden.
TEST_P(ToolWindowTest, KeepsItsVisibilityWhenTheApplicationClosesEveryWindow) {
    // Quitting closes the main window, then every window still shown, before the view goes.
    CT7WinView& v = MakeView();
    QWidget* w = GetParam().window(*tools);
    w->show();
    // The owner has to be hidden before the tool window closes; in the other order this would be
    // the second case below.
    v.hide();
    w->close();
    ASSERT_FALSE(w->isVisible());
    CloseView();
    EXPECT_TRUE(AppSettings::Open()->value(StateKey()).toString().endsWith(QStringLiteral(",1")));

    // Closed while the main window stays: hidden for good.
    MakeView();
    // The entry ending in 1 from the first half brings the window up again, so the close that
    // follows acts on a visible window.
    ASSERT_TRUE(GetParam().window(*tools)->isVisible());
    GetParam().window(*tools)->close();
    CloseView();
    EXPECT_TRUE(AppSettings::Open()->value(StateKey()).toString().endsWith(QStringLiteral(",0")));
}

INSTANTIATE_TEST_SUITE_P(Windows, ToolWindowTest, ::testing::ValuesIn(kToolWindows),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The size is checked before and after the window is exposed, because a window manager may change
// it when the window is mapped.
TEST_F(ViewTest, MiniMapClientAreaIs256Square) {
    MakeView();
    CMiniMapWnd* miniMap = tools->MiniMap();
    EXPECT_EQ(miniMap->size(), QSize(256, 256));
    miniMap->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(miniMap));
    EXPECT_EQ(miniMap->size(), QSize(256, 256));
}

// ---- Drawing --------------------------------------------------------------------------------

// A map with coloured lids on layer 0: Yellow at (128, 118), the cube at the centre of the
// start-up view, Magenta at (40, 60), and Cyan on the eight neighbours of each.
class ViewFrameTest : public ViewTest {
protected:
    // The style and the lids are written straight into the document before a view exists, so no
    // update has to be sent for them.
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_TRUE(StyleFixtures::Load(doc.style).empty());
        Surround(128, 118, StyleFixtures::LidYellow);
        Surround(40, 60, StyleFixtures::LidMagenta);
    }

    // The Cyan ring gives the middle lid a border of another colour, which is where CentreSquare
    // stops counting. The position needs a neighbour on every side, so it must not lie on the
    // map's edge.
    void Surround(int x, int y, int lid) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                doc.map.grid.At(x + dx, y + dy, 0).lid =
                    uint8_t(dx == 0 && dy == 0 ? lid : StyleFixtures::LidCyan);
    }

    // Each call grabs a frame anew, so it shows the state at the time of the call. It reads the
    // rendered image; ShownCentre reads the screen instead.
    QColor Centre() {
        const QImage frame = view->Viewport().GrabFrame();
        return frame.pixelColor(frame.width() / 2, frame.height() / 2);
    }

    // Width and height in pixels of the run of the centre pixel's colour through the centre.
    QSize CentreSquare(const QImage& frame) {
        const int cx = frame.width() / 2;
        const int cy = frame.height() / 2;
        const QRgb c = frame.pixel(cx, cy);
        int left = cx, right = cx, top = cy, bottom = cy;
        // Compares exactly, without the tolerance of Near, so the lid has to be drawn in one even
        // colour. The bounds check ends the run at the image's edge if no other colour comes
        // before it.
        while (left > 0 && frame.pixel(left - 1, cy) == c)
            --left;
        while (right + 1 < frame.width() && frame.pixel(right + 1, cy) == c)
            ++right;
        while (top > 0 && frame.pixel(cx, top - 1) == c)
            --top;
        while (bottom + 1 < frame.height() && frame.pixel(cx, bottom + 1) == c)
            ++bottom;
        // Both ends belong to the run, hence the 1: from 10 to 14 is 5 pixels.
        return QSize(right - left + 1, bottom - top + 1);
    }

    // One cube at the lid's depth (15 units from the eye) seen with a 30 degree field of view.
    static double CubePixels(int height) { return height / (2 * 15 * std::tan(M_PI / 12)); }
};

// One update is one frame: the platform's own, later request for it paints nothing again.
TEST_F(ViewTest, OneUpdatePaintsOneFrame) {
    MapGLWindow* window = MakeView().Viewport().Window();
    ASSERT_NE(window, nullptr);
    QTest::qWait(50); // whatever showing the view asked for is done
    // Created only after the wait, so the frames caused by showing the view are not counted.
    QSignalSpy painted(window, &MapGLWindow::FramePainted);
    view->Viewport().ScheduleFrame();
    // Returns as soon as the first frame is painted, so a surplus second one could only turn up
    // during the wait that follows.
    ASSERT_TRUE(painted.wait(2000));
    QTest::qWait(50); // well past the platform's idle interval
    EXPECT_EQ(painted.count(), 1);
}

TEST_F(ViewFrameTest, CentreShowsTheLidUnderTheCamera) {
    MakeView();
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Yellow))) << Centre().name().toStdString();

    // The camera stands ten rows below the cube it looks at: row 60 gives a camera Y of 70.
    view->JumpTo(40, 60);
    EXPECT_FLOAT_EQ(view->state.cameraX, 40.0f);
    EXPECT_FLOAT_EQ(view->state.cameraY, 70.0f);
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Magenta))) << Centre().name().toStdString();

    // Hiding the layer leaves only the cleared background.
    Action(CommandId::Layer0)->trigger();
    // Compared exactly, because a cleared background involves no texture or blending that could
    // shift the value.
    EXPECT_EQ(Centre(), QColor(Qt::black));
}

TEST_F(ViewFrameTest, FrameIsOpaqueEverywhereSoNothingShowsThroughIt) {
    // Under a compositor every pixel's alpha reaches the screen: the empty black around the map
    // and the drawn lids alike must be opaque, and the surface asks for no alpha at all.
    EXPECT_EQ(QSurfaceFormat::defaultFormat().alphaBufferSize(), 0);
    MakeView();
    view->Viewport().GrabFrame(); // draws a frame
    // glReadPixels reads from whichever context is current, so the window's own must be made
    // current after the frame is drawn.
    view->Viewport().Window()->makeCurrent();
    // glReadPixels counts device pixels, so on a scaled display the widget's logical size would
    // miss the far corner and the centre.
    const int w = int(view->width() * view->devicePixelRatioF());
    const int h = int(view->height() * view->devicePixelRatioF());
    // Two opposite corners for the empty surroundings and the centre for a lid. OpenGL counts rows
    // from the bottom, which makes no difference to this choice of points.
    for (QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, h / 2)}) {
        // Starts with alpha 0, so a read that delivers nothing fails the check below.
        GLubyte rgba[4] = {0, 0, 0, 0};
        // A surface without alpha bits reads back as fully opaque, 255.
        glReadPixels(p.x(), p.y(), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        EXPECT_EQ(rgba[3], 255) << p.x() << "," << p.y();
    }
    view->Viewport().Window()->doneCurrent();
}

// The colour at the centre of what the view's window shows on screen.
QColor ShownCentre(MapGLWindow& window) {
    // Takes the picture from the screen and not from the renderer, so it also proves that the
    // frame was really presented.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

TEST_F(ViewFrameTest, AContextHandedToTheWindowDrawsItsFramesOrIsReplaced) {
    // One made and warmed up on a thread of its own is the window's from the first frame on; one
    // that cannot draw gives way to the window's own.
    struct Case {
        const char* name;
        bool prepared;
    };
    for (const Case& c : {Case{"made beside", true}, Case{"never made", false}}) {
        std::unique_ptr<QOpenGLContext> context;
        if (c.prepared) {
            // Lives only in this block. The context taken from it must go on working after it is
            // gone.
            PreparedGLContext prepared;
            ASSERT_TRUE(prepared.Made());
            prepared.WarmUp(&doc.style);
            context = prepared.Take();
            ASSERT_NE(context, nullptr);
            // Qt lets a context be made current only in the thread it belongs to, so it must have
            // been moved to this one by now.
            EXPECT_EQ(context->thread(), QThread::currentThread());
        } else {
            // A context on which create() was never called is not valid and cannot be made
            // current.
            context = std::make_unique<QOpenGLContext>();
        }
        // Kept only for comparing addresses, since ownership moves to the window below.
        QOpenGLContext* const handed = context.get();
        // Built by hand instead of through MakeView, because the context has to be handed over
        // before the view is first shown.
        view = std::make_unique<CT7WinView>(doc, commands);
        MapGLWindow& window = *view->Viewport().Window();
        window.AdoptContext(std::move(context));
        QSignalSpy swapped(&window, &MapGLWindow::frameSwapped);
        view->resize(320, 240);
        view->show();
        ASSERT_TRUE(swapped.wait(5000)) << c.name;
        EXPECT_TRUE(window.isValid()) << c.name;
        // Without a prepared context only a valid window and the right picture are required; the
        // handed context may be gone, so its address means nothing.
        if (c.prepared) {
            EXPECT_EQ(window.context(), handed);
        }
        EXPECT_TRUE(Near(ShownCentre(window), Colour(StyleFixtures::Yellow)))
            << c.name << " " << ShownCentre(window).name().toStdString();
        // No tool windows were made here, so the view can go alone. It goes before the next round
        // builds another on the same command table.
        view.reset();
    }
}

TEST_F(ViewFrameTest, AWindowAwaitingItsContextPaintsOnlyOnceItIsHandedOver) {
    // Shown before the thread is done, the window makes no context of its own and paints
    // nothing; the context comes from the event loop, and the frame skipped follows. A context
    // that cannot come (none handed over) gives way to the window's own.
    for (const bool prepared : {true, false}) {
        PreparedGLContext context;
        context.WarmUp(&doc.style);
        ASSERT_TRUE(context.Made());
        view = std::make_unique<CT7WinView>(doc, commands);
        MapGLWindow& window = *view->Viewport().Window();
        // Must come before show(): a window shown without it would make its own context at once.
        window.AwaitContext();
        QSignalSpy swapped(&window, &MapGLWindow::frameSwapped);
        view->resize(320, 240);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Leaves time for a frame that should not come; without this wait the count of 0 would
        // prove little.
        QTest::qWait(50);
        EXPECT_EQ(swapped.count(), 0) << prepared;
        EXPECT_EQ(window.context(), nullptr) << prepared;

        QOpenGLContext* handed = nullptr;
        // Runs from the event loop during the wait below, so the locals it captures by reference
        // are still alive. In the second round it takes the context and drops it, and the window
        // is handed a null pointer.
        context.WhenReady([&] {
            std::unique_ptr<QOpenGLContext> taken = context.Take();
            if (!prepared)
                taken.reset();
            handed = taken.get();
            window.AdoptContext(std::move(taken));
        });
        ASSERT_TRUE(swapped.wait(5000)) << prepared;
        EXPECT_TRUE(window.isValid()) << prepared;
        if (prepared) {
            EXPECT_EQ(window.context(), handed);
        }
        EXPECT_TRUE(Near(ShownCentre(window), Colour(StyleFixtures::Yellow)))
            << prepared << " " << ShownCentre(window).name().toStdString();
        view.reset();
    }
}

TEST_F(ViewFrameTest, FramesShowTheMapAgainOnANativeWindowMadeAgain) {
    // The context outlives the native window, and with it the uploaded tiles.
    MakeView();
    MapGLWindow& window = *view->Viewport().Window();
    ASSERT_TRUE(Near(Centre(), Colour(StyleFixtures::Yellow)));
    QOpenGLContext* const context = window.context();
    view->hide();
    // Releases the native window while the Qt objects stay. The check that follows makes sure that
    // the map's own window lost its handle too; otherwise nothing would be made again.
    view->windowHandle()->destroy();
    ASSERT_EQ(window.handle(), nullptr);
    QSignalSpy swapped(&window, &MapGLWindow::frameSwapped);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // The frame may have been swapped while the exposure was awaited. Waiting alone would then ask
    // for a second frame that need not come, so the count is looked at first.
    ASSERT_TRUE(swapped.count() > 0 || swapped.wait(5000));
    EXPECT_EQ(window.context(), context);
    EXPECT_TRUE(Near(ShownCentre(window), Colour(StyleFixtures::Yellow)))
        << ShownCentre(window).name().toStdString();
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Yellow)));
}

TEST_F(ViewFrameTest, ReloadedStyleIsDrawnAfterTheViewsAreUpdated) {
    MakeView();
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Yellow)));

    // The same fixture style with one tile changed: the map keeps its lid numbers and only the
    // picture behind the yellow one turns green.
    StyleBuilder builder = StyleFixtures::Builder();
    builder.lidTiles[StyleFixtures::LidYellow] = StyleFixtures::SolidTile(StyleFixtures::Green);
    CollectingMessages styleMessages;
    doc.style.LoadBytes(builder.Build(), styleMessages);
    // The style was changed in place, behind the view's back, and this call is what tells the view
    // to draw from the new one.
    doc.Document().UpdateAllViews();
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Green))) << Centre().name().toStdString();
}

// The view keeps its faces and textures between frames: after an edit through the Cube Edit
// window the next frame must show the edit exactly as a view that never drew before.
TEST_F(ViewFrameTest, AnAppliedEditShowsInTheNextFrameAsAFreshViewDrawsIt) {
    // Compares two frames of the same document, pixel by pixel: one from a view that drew before
    // and after the edit, one from a view made after it.
    MakeView();
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Yellow)));

    CCubeEditDlg& dialog = *tools->CubeEdit();
    struct Edit {
        const char* name;
        float rotationX; // 340 brings sides in sight
        // Both corners belong to the box: 127 to 129, 117 to 119 and layers 0 to 1 make 3 x 3 x 2
        // = 18 cubes, while equal corners make one.
        Selection box;
        std::function<void()> set;
    };
    const Edit edits[] = {
        {"one lid",
         0,
         {128, 118, 0, 128, 118, 0},
         [&] {
             // The face's value and its mixed mark are set together, entry 0 for the lid; the
             // second edit does the same for the left side.
             dialog.Preview().workingBlock.lid = uint8_t(StyleFixtures::LidMagenta);
             dialog.Preview().previewFaceMixed[0] = 0;
         }},
        {"a box of flat cubes with sides",
         340,
         {127, 117, 0, 129, 119, 1},
         [&] {
             dialog.findChild<QCheckBox*>(QStringLiteral("flat"))->setCheckState(Qt::Checked);
             dialog.Preview().workingBlock.left = uint8_t(StyleFixtures::SideRed);
             dialog.Preview().previewFaceMixed[size_t(CubeFace::LeftSide)] = 0;
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Set before the first frame, so that the frames before and after the edit differ by the
        // edit alone.
        view->state.rotationX = edit.rotationX;
        doc.selection.Set(edit.box);
        view->Viewport().GrabFrame(); // a frame before the edit
        edit.set();
        dialog.findChild<QPushButton*>(QStringLiteral("apply"))->click();
        const QImage kept = view->Viewport().GrabFrame();

        // The second view gets a table of its own, so its commands do not replace those of the
        // view under test.
        CommandTable otherCommands;
        CT7WinView fresh(doc, otherCommands);
        // The camera, the rotation and, below, the size must match, or the images would differ for
        // reasons other than the edit.
        fresh.state = view->state;
        fresh.resize(view->size());
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        EXPECT_TRUE(kept == fresh.Viewport().GrabFrame());
    }
    // Looks straight down again and moves the selection off the edited cubes, so that nothing
    // drawn for the box changes the colour at the centre. The magenta lid of the first edit must
    // have survived the second.
    view->state.rotationX = 0;
    doc.selection.Set({});
    EXPECT_TRUE(Near(Centre(), Colour(StyleFixtures::Magenta))) << Centre().name().toStdString();
}

// The order in which the map view's frame and the tool windows' repaints reach the screen: the
// names of the windows, "view" for a frame of the map view.
class PaintOrder : public QObject {
public:
    // The connection has this object as its context, so it ends with it and cannot append to a
    // list that is gone.
    PaintOrder(CT7WinView& view, const std::vector<QWidget*>& windows) : m_windows(windows) {
        connect(view.Viewport().Window(), &MapGLWindow::FramePainted, this,
                [this] { painted.push_back("view"); });
        // A filter on the application sees the events of all widgets in this thread, so the tool
        // windows' children need no filters of their own.
        qApp->installEventFilter(this);
    }
    ~PaintOrder() override { qApp->removeEventFilter(this); }

    bool Saw(const std::string& name) const {
        return std::find(painted.begin(), painted.end(), name) != painted.end();
    }

    std::vector<std::string> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // The paint events of child widgets count for the window that contains them, so one
        // repaint can add the same name several times. The map's frames do not come this way but
        // through FramePainted.
        if (event->type() == QEvent::Paint && widget)
            for (const QWidget* window : m_windows)
                if (widget->window() == window)
                    painted.push_back(window->objectName().toStdString());
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }

private:
    std::vector<QWidget*> m_windows;
};

// After an edit or a new selection the view's frame is asked for before the tool windows that
// follow the same change ask for their repaints, so it reaches the screen first.
TEST_F(ViewFrameTest, TheViewPaintsBeforeTheToolWindowsThatFollowTheSameChange) {
    MakeView();
    for (QWidget* window : tools->Windows()) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    view->activateWindow();
    // Selects the single cube that the first case edits, before recording starts.
    doc.selection.Set({128, 118, 0, 128, 118, 0});
    CCubeEditDlg& cubeEdit = *tools->CubeEdit();
    const struct {
        const char* name;
        std::function<void()> change;
        // These windows must repaint; others may do so as well without failing the test, as long
        // as the view is first.
        std::vector<std::string> following; // the windows that repaint for it
    } cases[] = {
        {"an edit through Cube Edit",
         [&] {
             cubeEdit.Preview().workingBlock.lid = uint8_t(StyleFixtures::LidMagenta);
             cubeEdit.Preview().previewFaceMixed[0] = 0;
             cubeEdit.Apply();
         },
         {"MiniMap"}},
        {"a new selection",
         [&] {
             doc.selection.Set({40, 60, 0, 40, 60, 0});
         },
         {"CubeEdit", "Selector"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::qWait(100); // every repaint asked for before is done
        // A new recorder for each case, made after the wait, so the list starts empty and its
        // first entry belongs to this change.
        PaintOrder order(*view, tools->Windows());
        c.change();
        // Keeps the event loop running until the view and all the expected windows have painted,
        // in whatever order; the order is judged afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return order.Saw("view") &&
                   std::all_of(c.following.begin(), c.following.end(),
                               [&](const std::string& name) { return order.Saw(name); });
        }));
        // The list cannot be empty here, since the wait above saw "view" in it.
        EXPECT_EQ(order.painted.front(), "view");
    }
}

// Opening a map drawn with another style uploads that style's pictures.
TEST_F(ViewFrameTest, OpeningAMapWithAnotherStyleDrawsItsPictures) {
    // Two folders, because both style files carry the same name, STYLE003.gry, and each map needs
    // its own beside it.
    QTemporaryDir folders[2];
    CityMap map = doc.map;
    // Both maps name the same style number, so a view that decided by the number whether to upload
    // again would keep the wrong pictures.
    map.styleNumber = 3;
    StyleBuilder styles[2] = {StyleFixtures::Builder(), StyleFixtures::Builder()};
    styles[1].lidTiles[StyleFixtures::LidYellow] = StyleFixtures::SolidTile(StyleFixtures::Green);
    std::string paths[2];
    for (int i = 0; i < 2; ++i) {
        paths[i] = QDir(folders[i].path()).filePath(QStringLiteral("city.t7")).toStdString();
        ASSERT_TRUE(styles[i].WriteFile(
            QDir(folders[i].path()).filePath(QStringLiteral("STYLE003.gry")).toStdString()));
        // Loaded only to obtain the car model numbers that writing the map requires; doc is not
        // touched.
        CZantStyle loaded;
        CollectingMessages styleMessages;
        ASSERT_TRUE(loaded.LoadBytes(styles[i].Build(), styleMessages));
        ASSERT_TRUE(map.WriteQuick(paths[i], loaded.CarModelNumbers()));
    }
    MakeView();
    for (const auto& [path, colour] :
         {std::pair{paths[0], StyleFixtures::Yellow}, std::pair{paths[1], StyleFixtures::Green},
          std::pair{paths[0], StyleFixtures::Yellow}}) {
        // The same view stays open through all three maps. Going back to the first one shows that
        // a style is also replaced by one that was drawn earlier.
        ASSERT_TRUE(doc.Document().OpenFile(path));
        EXPECT_TRUE(Near(Centre(), Colour(colour))) << Centre().name().toStdString();
    }
}

// Goes from a wide view to a tall one and then to a very wide one. The cube's height must follow
// the frame's height alone, and its width must equal that height.
TEST_F(ViewFrameTest, ResizeKeepsCubesSquareAndTheFieldOfViewVertical) {
    MakeView({400, 200});

    // Another context made current last must neither receive the projection nor stop the
    // view's from changing.
    QOffscreenSurface surface;
    // A context needs a surface to be made current, and this one belongs to no window, so the view
    // stays undisturbed.
    surface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    for (QSize size : {QSize(200, 400), QSize(401, 150)}) {
        ASSERT_TRUE(other.makeCurrent(&surface));
        view->resize(size);
        // The window system may resize with a delay, so the size is polled before a frame is
        // taken.
        QTRY_COMPARE(view->size(), size);
        const QImage frame = view->Viewport().GrabFrame();
        // The frame comes in device pixels: at a ratio of 2, a view of 200 by 400 gives an image
        // of 400 by 800.
        ASSERT_EQ(frame.size(), size * view->devicePixelRatioF());
        const QSize square = CentreSquare(frame);
        // With a frame 400 pixels high, CubePixels gives 400 / (30 x 0.268), about 50 pixels; with
        // 150 it gives about 19. The slack of 2 covers edges that fall between pixels.
        EXPECT_NEAR(square.height(), CubePixels(frame.height()), 2.0) << size.width();
        EXPECT_NEAR(square.width(), square.height(), 2.0) << size.width();

        ASSERT_TRUE(other.makeCurrent(&surface));
        GLdouble projection[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        // Indices 0, 5, 10 and 15 are the diagonal of a 4 x 4 matrix, so this expects the identity
        // that a new context starts with. Anything else means that the view's projection went into
        // the wrong context.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(projection[i], i % 5 == 0 ? 1.0 : 0.0) << i;
        other.doneCurrent();
    }
}

// ---- Printing -------------------------------------------------------------------------------

TEST_F(ViewTest, PrintedFrameKeepsItsBlackBackground) {
    CT7WinView& v = MakeView({200, 150}); // an empty map: black all over but for the outline
    QPrinter printer;
    QPrintPreviewWidget preview(&printer);
    // The preview asks for its pages through this signal, so the same PrintFrame that serves a
    // printer draws into the preview.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
        MapViewport::PrintFrame(*target, v.Viewport().PrintableFrame());
    });
    preview.resize(400, 500);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Generates the pages anew, and handling the pending events afterwards lets the widget lay
    // them out before it is grabbed.
    preview.updatePreview();
    QApplication::processEvents();
    const QImage shot = preview.grab().toImage();
    // The frame is centred on the page, and the page in the widget.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));
}

TEST_F(ViewTest, PrintAndPrintPreviewRunThroughTheDocumentsDialogs) {
    MakeView();
    Action(CommandId::FilePrint)->trigger();
    Action(CommandId::FilePrintPreview)->trigger();
    // One entry for each dialog, in order: false for printing, true for the preview.
    EXPECT_EQ(ui->prints, (std::vector<bool>{false, true}));
    EXPECT_EQ(ui->printJobs, (std::vector<std::string>{"T7Win", "T7Win"}))
        << "a new map has no file name";
}

TEST_F(ViewTest, PrintJobIsNamedAfterTheMap) {
    QTemporaryDir dir;
    // The style is written along with the map because opening a map needs one to load.
    const QString path = test::WriteMapWithStyle(dir.path(), "harbour.t7");
    MakeView();
    ASSERT_TRUE(doc.Document().OpenFile(PathText::FromQt(path)));
    ASSERT_TRUE(commands.Trigger(CommandId::FilePrint));
    // Only the file name, without the temporary folder it lies in.
    EXPECT_EQ(ui->printJobs.back(), "harbour.t7");
}

// frame is the size of the source picture, page the area offered on the paper, and expected the
// part of it that the picture must cover.
struct PageCase {
    const char* name;
    QSize frame;
    QRect page;
    QRect expected;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

// PaintFrame is static and needs only a painter, so these cases run without a document or a view.
class PrintPageTest : public ::testing::TestWithParam<PageCase> {};

// The smaller of the two scale factors wins and the space left over is halved. WideFrame: 40 x 20
// in 100 x 100 scales by 2.5 to 100 x 50, and half of the remaining 50 puts its top at 1 + 25 =
// 26. LargeFrameShrinks: 800 x 400 in 100 x 80 scales by 0.125 to 100 x 50, with its top at 10 +
// 15 = 25.
TEST_P(PrintPageTest, FrameFillsThePageKeepingItsAspect) {
    const PageCase& c = GetParam();
    QImage frame(c.frame, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // Larger than the page areas, which start at 1 or more, so a pixel just outside the picture
    // still lies in this image.
    QImage page(120, 120, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&page);
        MapViewport::PaintFrame(painter, c.page, frame);
    }
    const QRect r = c.expected;
    for (QPoint inside : {r.topLeft(), r.bottomRight(), r.center()})
        EXPECT_EQ(page.pixelColor(inside), QColor(Qt::red)) << inside.x() << "," << inside.y();
    // One step diagonally beyond two opposite corners must still be white. QRect's bottomRight()
    // is the last pixel inside: for WideFrame it is (100, 75), so (101, 76) is tested.
    for (QPoint outside : {r.topLeft() - QPoint(1, 1), r.bottomRight() + QPoint(1, 1)})
        EXPECT_EQ(page.pixelColor(outside), QColor(Qt::white)) << outside.x() << "," << outside.y();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintPageTest,
    ::testing::Values(PageCase{"WideFrame", {40, 20}, {1, 1, 100, 100}, {1, 26, 100, 50}},
                      PageCase{"TallFrame", {20, 40}, {1, 1, 100, 100}, {26, 1, 50, 100}},
                      PageCase{"SmallFrameGrows", {4, 3}, {10, 10, 80, 100}, {10, 30, 80, 60}},
                      PageCase{
                          "LargeFrameShrinks", {800, 400}, {10, 10, 100, 80}, {10, 25, 100, 50}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace t7
