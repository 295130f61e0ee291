// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CObjectEditor.h"

#include "core/edit/CameraLens.h"
#include "core/edit/MapRegion.h"
#include "core/edit/ObjectList.h"
#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include "FakeWindowUi.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Drives the object editor through its right-button menu (Add, Properties, Delete) and its
// left-button drag, which moves, turns or raises a map record. The fixture answers picking, menu
// and dialogs from plain members, so a test sets those first, then sends a mouse event straight to
// the editor and compares the records, the modified flag and the count of update signals. Records
// share one fixed height, rotation, pitch and roll, so expected values can be written as literals.
// The last test drops this editor and works through the view's own, with real picking in the drawn
// scene.
MapObject Record(uint8_t type, uint8_t remap, uint16_t x = 1000) {
    MapObject o;
    o.x = x;
    o.y = 2000;
    o.z = 100;
    o.type = type;
    o.remap = remap;
    o.rotation = 256;
    o.pitch = 11;
    o.roll = 12;
    return o;
}

// A shown view and, beside the one it owns, an editor on a command table of its own whose
// picking, menu and dialogs the test answers.
class ObjectEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removed before the view is made, so that no window state stored by an earlier run is
        // there to be read.
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        ASSERT_TRUE(StyleFixtures::Load(doc.style).empty());
        view = std::make_unique<CT7WinView>(doc, viewCommands);
        view->resize(320, 240);
        // In the middle of the screen, so that the drags stay clear of its edges.
        view->move(view->screen()->geometry().center() - QPoint(160, 120));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Counts the document's signal, not repaints, so a test can tell an edit announced to the
        // views from one that has so far stayed inside the editor.
        QObject::connect(&doc, &CT7WinDoc::ViewsNeedUpdate, [this] { ++updates; });

        editor = std::make_unique<CObjectEditor>(doc, view->Viewport(), commands);
        // Both hooks ignore the point they are given and read the members at the time of the call,
        // so a test can change what lies under the pointer between two events.
        editor->SetPickHooks(
            [this](QPoint) { return objectHit < 0 ? std::nullopt : std::optional<int>(objectHit); },
            [this](QPoint) { return cubeHit; });
        // Runs inside the editor's mouse release. It records the items and their enabled state
        // before triggering the choice, since the chosen command may change the records and with
        // them what is enabled.
        ui->popUpMenu = [this](QMenu& menu, QPoint) {
            menuShown = true;
            menuItems.clear();
            for (QAction* action : menu.actions())
                menuItems << (action->isSeparator() ? QString() : action->text());
            // True when both Add commands are enabled; objectEnabled below pairs Properties and
            // Delete in the same way.
            addEnabled = commands.Action(CommandId::AddObject)->isEnabled() &&
                         commands.Action(CommandId::AddCar)->isEnabled();
            objectEnabled = commands.Action(CommandId::ObjectProperties)->isEnabled() &&
                            commands.Action(CommandId::DeleteObject)->isEnabled();
            if (choose)
                commands.Action(*choose)->trigger();
        };
        // The opening values are stored and the dialog counted before the answer is looked at, so
        // a cancelled dialog leaves its traces too. Returning true with the values replaced stands
        // for OK.
        ui->objectDialog = [this](ObjectDlgBase& dialog) {
            ++dialogs;
            isCarDialog = dynamic_cast<CCarDlg*>(&dialog) != nullptr;
            opened = dialog.values;
            if (!answer)
                return false;
            dialog.values = *answer;
            return true;
        };
    }

    // The editor goes first because it was built on the view's viewport. Its commands go back to a
    // table that is a fixture member and so still exists.
    void TearDown() override {
        editor.reset();
        view.reset();
    }

    // A right-button release at a client point, choosing command from the menu if it shows.
    void RightClick(std::optional<CommandId> command) {
        // Set ahead of the release, because the fake menu reads choose and sets menuShown while
        // MouseRelease is still running.
        choose = command;
        menuShown = false;
        const QPoint at(50, 60);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        editor->MouseRelease(&release);
    }

    // Where in the view the record's drawn point (its sprite's middle) lies, through the lens
    // the renderer hands OpenGL.
    QPointF DrawnAt(const MapObject& o) const {
        // Repeats the drawing path for one point: record units to world coordinates relative to
        // the region in view, then to eye space, then to clip space with the view's aspect ratio.
        const ViewState& state = view->state;
        const MapRegion region = MapRegion::FromView(state);
        const CameraLens::Point world{region.ObjectX(o.x), region.ObjectY(o.y),
                                      MapRegion::ObjectZ(o.z)};
        const double w = view->width(), h = view->height();
        const auto clip = CameraLens::ToClip(CameraLens::ToEye(state, world), w / h);
        // Dividing by the fourth clip component brings visible points into -1 to 1, which is then
        // scaled to pixels. The vertical is turned over because clip space grows upwards and the
        // widget downwards: in a 320 by 240 view, (0, 0) lands on (160, 120) and a vertical 1 on
        // row 0.
        return {(clip[0] / clip[3] + 1.0) / 2.0 * w, (1.0 - clip[1] / clip[3]) / 2.0 * h};
    }

    // Takes a screen point and derives the client point from it, so that both positions in the
    // event agree even when a drag leaves the view.
    void Mouse(QEvent::Type type, QPoint global, Qt::MouseButton button,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // Follows Qt's rules for mouse events: a release no longer lists its button as held, and a
        // move names no button of its own but lists the held one, here the left.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove        ? Qt::LeftButton
                                                                         : button;
        QMouseEvent event(type, view->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, keys);
        if (type == QEvent::MouseButtonPress)
            editor->MousePress(&event);
        else if (type == QEvent::MouseMove)
            editor->MouseMove(&event);
        else
            editor->MouseRelease(&event);
    }

    CommandTable viewCommands;
    CommandTable commands;
    // Has to stand before doc, whose initializer wraps this pointer: members are initialised in
    // the order of their declaration.
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<CObjectEditor> editor;
    int updates = 0;

    // Index into the map's objects that the pick hook reports; a negative value means nothing was
    // hit.
    int objectHit = -1;
    std::optional<CubeHit> cubeHit;
    // The command triggered while the menu is up; empty closes the menu without a choice.
    std::optional<CommandId> choose;
    bool menuShown = false;
    QStringList menuItems;
    bool addEnabled = false;
    bool objectEnabled = false;

    std::optional<ObjectFields> answer; // the dialog's values on OK; none cancels
    int dialogs = 0;
    bool isCarDialog = false;
    ObjectFields opened;
};

// ---- The object menu ----------------------------------------------------------------------------

struct MenuCase {
    // Serves as the suffix of the test's name and as its text in failure output.
    const char* name;
    bool object;
    int face; // -1 no cube
    // Whether a menu is expected at all; the two flags after it are checked just when it is.
    bool shown;
    bool add;
    bool edit;
};

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the namespace of
// MenuCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class ObjectMenuGreying : public ObjectEditorTest,
                          public ::testing::WithParamInterface<MenuCase> {};

// The rule behind the table: the menu shows over an object or a lid, Add needs a lid, and
// Properties and Delete need an object. ObjectOverSide therefore shows the menu with Add greyed
// and the other two enabled.
TEST_P(ObjectMenuGreying, FollowsWhatIsUnderThePointer) {
    const MenuCase& c = GetParam();
    // Two records, with the hit on the second, so that an editor that reported index 0 regardless
    // would fail.
    doc.map.objects = {Record(0, 0), Record(1, 0)};
    objectHit = c.object ? 1 : -1;
    // Face 0 is the lid and the other numbers are sides; with -1 the cube hit stays empty.
    if (c.face >= 0)
        cubeHit = CubeHit{7, 8, 2, CubeFace(c.face)};
    RightClick(std::nullopt);
    EXPECT_EQ(menuShown, c.shown);
    EXPECT_EQ(editor->MenuObject(), c.object ? 1 : -1);
    if (c.shown) {
        EXPECT_EQ(menuItems, (QStringList{"Add &Object", "Add &Car", "", "&Delete Object", "",
                                          "&Properties"}));
        EXPECT_EQ(addEnabled, c.add);
        EXPECT_EQ(objectEnabled, c.edit);
    }
    // The menu's cube is compared for lids alone, since a side does not set it, as the next test
    // shows.
    if (c.face == 0) {
        EXPECT_EQ(editor->MenuCube(), (std::array<int, 3>{7, 8, 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectMenuGreying,
                         ::testing::Values(MenuCase{"Lid", false, 0, true, true, false},
                                           MenuCase{"SideOnly", false, 3, false, false, false},
                                           MenuCase{"ObjectOverSide", true, 1, true, false, true},
                                           MenuCase{"ObjectOverLid", true, 0, true, true, true},
                                           MenuCase{"ObjectOverNothing", true, -1, true, false,
                                                    true},
                                           MenuCase{"Nothing", false, -1, false, false, false}),
                         [](const ::testing::TestParamInfo<MenuCase>& testInfo) {
                             // GoogleTest builds the test's name from this, so each case needs a
                             // unique name of letters and digits.
                             return std::string(testInfo.param.name);
                         });

TEST_F(ObjectEditorTest, ANewMenuOnASideKeepsTheLastLidButGreysTheAddItems) {
    // The first menu, on a lid, makes (7, 8, 2) the menu's cube. The second opens over a side and
    // shows just because an object is hit there.
    cubeHit = CubeHit{7, 8, 2, CubeFace::Lid};
    RightClick(std::nullopt);
    doc.map.objects = {Record(0, 0)};
    objectHit = 0;
    cubeHit = CubeHit{9, 9, 1, CubeFace::RightSide};
    RightClick(CommandId::AddObject);
    EXPECT_TRUE(menuShown);
    EXPECT_FALSE(addEnabled);
    EXPECT_EQ(dialogs, 0) << "a greyed item does nothing";
    EXPECT_EQ(editor->MenuCube(), (std::array<int, 3>{7, 8, 2}));
}

// ---- Add, Properties, Delete --------------------------------------------------------------------

TEST_F(ObjectEditorTest, AddAppendsACarOrAnObjectOnTheLid) {
    for (bool car : {true, false}) {
        SCOPED_TRACE(car ? "car" : "object");
        doc.map.objects = {Record(0, 0), Record(1, 130)};
        // Cleared in each round, so that the flag checked at the end comes from this round's Add
        // and not from the one before.
        doc.Document().SetModified(false);
        updates = 0;
        cubeHit = CubeHit{3, 4, 0, CubeFace::Lid};
        answer = ObjectFields{1, 300, 400, -1, 5, 359.0, 7, 8};
        RightClick(car ? CommandId::AddCar : CommandId::AddObject);
        EXPECT_EQ(isCarDialog, car);
        // The dialog opens on the middle of the cube that was hit. A cube is 64 units wide, so
        // cube (3, 4) gives 3 * 64 + 32 = 224 and 4 * 64 + 32 = 288.
        EXPECT_EQ(opened, (ObjectFields{0, 3 * 64 + 32, 4 * 64 + 32, -1, 0, 0.0, 0, 0}));
        ASSERT_EQ(doc.map.objects.size(), 3u);
        EXPECT_EQ(doc.map.objects[0], Record(0, 0));
        EXPECT_EQ(doc.map.objects[1], Record(1, 130));
        // How the fields turn into a record: height -1 wraps to 65535 in 16 bits, and 359 degrees
        // become 359 * 1024 / 360, cut to 1021. A car's remap is stored with 128 added, 5 as 133,
        // and a new car gets pitch and roll 0 whatever the dialog returned.
        const MapObject expected = car ? MapObject{300, 400, 65535, 1, 133, 1021, 0, 0}
                                       : MapObject{300, 400, 65535, 1, 5, 1021, 7, 8};
        EXPECT_EQ(doc.map.objects[2], expected);
        EXPECT_TRUE(doc.Document().IsModified());
        EXPECT_EQ(updates, 1);
    }
}

TEST_F(ObjectEditorTest, CancelChangesNothing) {
    const std::vector<MapObject> start{Record(0, 0), Record(1, 128 + 3)};
    for (CommandId id : {CommandId::AddObject, CommandId::AddCar, CommandId::ObjectProperties}) {
        doc.map.objects = start;
        // Properties needs an object under the pointer, while the two Add commands need just the
        // lid set below.
        objectHit = id == CommandId::ObjectProperties ? 1 : -1;
        cubeHit = CubeHit{3, 4, 1, CubeFace::Lid};
        answer.reset();
        RightClick(id);
        EXPECT_EQ(doc.map.objects, start);
    }
    // Shows that all three commands really got as far as their dialog, so the unchanged records
    // are due to the cancel and not to a greyed item.
    EXPECT_EQ(dialogs, 3);
    EXPECT_FALSE(doc.Document().IsModified());
    EXPECT_EQ(updates, 0);
}

TEST_F(ObjectEditorTest, PropertiesEditsACarAndKeepsItsPitchAndRoll) {
    doc.map.objects = {Record(0, 0), Record(1, 128 + 3)};
    objectHit = 1;
    answer = ObjectFields{0, 10, 20, 30, 6, 90.0, 99, 98};
    RightClick(CommandId::ObjectProperties);
    EXPECT_TRUE(isCarDialog);
    // The car's remap 131 is shown as 3 and its rotation 256 as 90 degrees. Pitch and roll read 0
    // although the record holds 11 and 12.
    EXPECT_EQ(opened, (ObjectFields{1, 1000, 2000, 100, 3, 90.0, 0, 0}));
    // Remap 6 goes back as 128 + 6 = 134. The 99 and 98 given for pitch and roll are dropped, and
    // the record's own 11 and 12 survive.
    EXPECT_EQ(doc.map.objects[1], (MapObject{10, 20, 30, 0, 134, 256, 11, 12}));
    EXPECT_EQ(doc.map.objects[0], Record(0, 0));
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates, 1);
}

TEST_F(ObjectEditorTest, AnObjectGivenACarRemapOpensAsACarNextTime) {
    doc.map.objects = {Record(2, 4)};
    objectHit = 0;
    // A remap of 128 or more is what marks a car. The type stays 2 here, yet the stored 130 makes
    // the next dialog the car one, showing 130 - 128 = 2.
    answer = ObjectFields{2, 10, 20, 30, 130, 0.0, 21, 22};
    RightClick(CommandId::ObjectProperties);
    EXPECT_FALSE(isCarDialog);
    EXPECT_EQ(opened, (ObjectFields{2, 1000, 2000, 100, 4, 90.0, 11, 12}));
    EXPECT_EQ(doc.map.objects[0], (MapObject{10, 20, 30, 2, 130, 0, 21, 22}));

    answer.reset();
    RightClick(CommandId::ObjectProperties);
    EXPECT_TRUE(isCarDialog);
    EXPECT_EQ(opened.remap, 2);
}

TEST_F(ObjectEditorTest, DeleteRemovesTheRecordAndKeepsTheOthersInOrder) {
    // The differing x values 1, 2 and 3 tell the records apart, so a wrong deletion or a changed
    // order would be seen.
    doc.map.objects = {Record(0, 0, 1), Record(1, 0, 2), Record(2, 0, 3)};
    objectHit = 0;
    RightClick(CommandId::DeleteObject);
    ASSERT_EQ(doc.map.objects.size(), 2u);
    EXPECT_EQ(doc.map.objects[0], Record(1, 0, 2));
    EXPECT_EQ(doc.map.objects[1], Record(2, 0, 3));
    // Record 1 has moved into index 0. The menu's object is reset to none, so that a repeated
    // Delete cannot take the record that slid into the old place.
    EXPECT_EQ(editor->MenuObject(), -1);
    EXPECT_FALSE(commands.Action(CommandId::DeleteObject)->isEnabled());
    EXPECT_FALSE(commands.Trigger(CommandId::DeleteObject));
    EXPECT_EQ(doc.map.objects.size(), 2u);
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates, 1);
}

TEST_F(ObjectEditorTest, TheCommandsAreTakenBackWithTheEditor) {
    editor.reset();
    for (CommandId id : {CommandId::AddObject, CommandId::AddCar, CommandId::ObjectProperties,
                         CommandId::DeleteObject}) {
        // Refreshes the enabled states first, so the check sees what the table says without the
        // editor and not a state left over from before.
        commands.UpdateAll();
        EXPECT_FALSE(commands.Action(id)->isEnabled());
        EXPECT_FALSE(commands.Trigger(id));
    }
}

// ---- Dragging -----------------------------------------------------------------------------------

TEST_F(ObjectEditorTest, DragMovesTurnsAndRaisesTheRecordUnderThePress) {
    doc.map.objects = {Record(0, 0), Record(1, 0, 8100)};
    const QPoint start = view->mapToGlobal(QPoint(160, 120));
    // The real pointer is moved along with each synthetic event, so the position Qt reports and
    // the one in the event agree.
    QCursor::setPos(view->screen(), start);

    objectHit = -1;
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_FALSE(editor->ButtonDown()) << "a press on no object starts nothing";

    objectHit = 1;
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(editor->ButtonDown());
    EXPECT_EQ(editor->DragObject(), 1);
    // With the mouse grabbed, moves go on reaching the view after the pointer has left it, and so
    // does the release that ends the drag.
    EXPECT_EQ(QWidget::mouseGrabber(), view.get());
    EXPECT_EQ(view->cursor().shape(), Qt::BlankCursor);

    // A plain step moves the record as far as the pointer went, on the record's own plane;
    // Shift turns it by the horizontal motion, Ctrl raises it by the horizontal motion.
    struct Step {
        QPoint by;
        Qt::KeyboardModifiers keys;
        int dz, dRotation;
    };
    // The rotation starts at 256. The first turn makes it 266, and the next, 300 to the left,
    // stops at 0 instead of wrapping, hence -266. With Shift and Ctrl together Shift wins: the
    // record turns by 4 and keeps its height.
    const std::vector<Step> steps{
        {{-120, 3}, Qt::NoModifier, 0, 0},
        {{10, 0}, Qt::ShiftModifier, 0, 10},
        {{-300, 0}, Qt::ShiftModifier, 0, -266},
        {{5, 40}, Qt::ControlModifier, 5, 0},
        {{4, 4}, Qt::ShiftModifier | Qt::ControlModifier, 0, 4},
        // After raising, the record follows on its new plane from where the pointer stands.
        {{70, -45}, Qt::NoModifier, 0, 0},
        {{1, 1}, Qt::NoModifier, 0, 0},
    };
    QPoint at = start;
    for (const Step& s : steps) {
        // A copy, because the move below changes the record in place.
        const MapObject before = doc.map.objects[1];
        const QPointF drawnBefore = DrawnAt(before);
        at += s.by;
        QCursor::setPos(view->screen(), at);
        Mouse(QEvent::MouseMove, at, Qt::NoButton, s.keys);
        const MapObject& o = doc.map.objects[1];
        EXPECT_EQ(int(o.z) - int(before.z), s.dz);
        EXPECT_EQ(int(o.rotation) - int(before.rotation), s.dRotation);
        const QPointF moved = DrawnAt(o) - drawnBefore;
        // A plain step is judged by where the record is drawn. One pixel of tolerance allows for
        // the record's whole-unit coordinates.
        if (s.keys == Qt::NoModifier) {
            EXPECT_NEAR(moved.x(), s.by.x(), 1.0) << s.by.x() << "," << s.by.y();
            EXPECT_NEAR(moved.y(), s.by.y(), 1.0) << s.by.x() << "," << s.by.y();
        } else {
            EXPECT_EQ(o.x, before.x);
            EXPECT_EQ(o.y, before.y);
        }
        EXPECT_EQ(editor->LastPoint(), view->mapFromGlobal(at));
    }
    EXPECT_EQ(doc.map.objects[0], Record(0, 0));
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates, 0) << "during the drag only this view is redrawn";

    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    EXPECT_FALSE(editor->ButtonDown());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_NE(view->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(updates, 1);
}

TEST_F(ObjectEditorTest, TheWholeDragIsOneEditThatTakesTheRecordBackToThePress) {
    doc.map.objects = {Record(0, 0), Record(1, 0, 100), Record(2, 0)};
    // A copy of the whole map, so that a change to a neighbouring record would show up as well.
    const CityMap atPress = doc.map;
    const QPoint start = view->mapToGlobal(QPoint(160, 120));
    QCursor::setPos(view->screen(), start);
    objectHit = 1;
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QPoint at = start;
    for (const auto& [by, keys] :
         {std::pair{QPoint(7, 3), Qt::NoModifier}, std::pair{QPoint(5, 0), Qt::ShiftModifier},
          std::pair{QPoint(3, 0), Qt::ControlModifier}, std::pair{QPoint(-2, 9), Qt::NoModifier}}) {
        at += by;
        QCursor::setPos(view->screen(), at);
        Mouse(QEvent::MouseMove, at, Qt::NoButton, keys);
    }
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    const CityMap atRelease = doc.map;
    // Without a real change the revert and apply checks below would pass for an edit that holds
    // nothing.
    ASSERT_FALSE(atRelease == atPress);

    const MapEdit& drag = doc.Document().LastEdit();
    // Two moves, a turn and a raise touch the same record and end up as one change, from its state
    // at the press to that at the release.
    EXPECT_EQ(drag.ChangeCount(), 1u);
    ASSERT_TRUE(drag.RevertOn(doc.map));
    EXPECT_TRUE(doc.map == atPress);
    ASSERT_TRUE(drag.ApplyTo(doc.map));
    EXPECT_TRUE(doc.map == atRelease);
}

TEST_F(ObjectEditorTest, TurningJumpsThePointerFromTheScreenEdgeWithoutTurningTheRecord) {
    doc.map.objects = {Record(0, 0)};
    const QRect screen = view->screen()->geometry();
    const QPoint start = view->mapToGlobal(QPoint(160, 120));
    QCursor::setPos(view->screen(), start);
    objectHit = 0;
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(editor->ButtonDown());

    // right() is the last pixel column of the screen, so this point lies two columns short of it,
    // close enough to make a turning drag jump.
    const QPoint edge(screen.right() - 2, start.y());
    QCursor::setPos(view->screen(), edge);
    Mouse(QEvent::MouseMove, edge, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(doc.map.objects[0], Record(0, 0)) << "the jumping step moves nothing";
    const QPoint jumped(screen.left() + 6, start.y());
    EXPECT_EQ(QCursor::pos(view->screen()), jumped);
    // The last point has to jump with the pointer. Otherwise the next step would be measured
    // across the whole screen and spin the record.
    EXPECT_EQ(editor->LastPoint(), view->mapFromGlobal(jumped));

    // The turn goes on from the far side.
    const QPoint next = jumped + QPoint(4, 0);
    QCursor::setPos(view->screen(), next);
    Mouse(QEvent::MouseMove, next, Qt::NoButton, Qt::ShiftModifier);
    // Four pixels on from the landing place: 256 + 4 = 260.
    EXPECT_EQ(doc.map.objects[0].rotation, 260);
    Mouse(QEvent::MouseButtonRelease, next, Qt::LeftButton);
}

// The counterpart of the test before: the same step to the same edge, but without Shift. A moving
// record has to stay under the pointer, so the pointer must not jump.
TEST_F(ObjectEditorTest, APlainDragLeavesThePointerAtTheScreenEdge) {
    doc.map.objects = {Record(0, 0)};
    const QRect screen = view->screen()->geometry();
    const QPoint start = view->mapToGlobal(QPoint(160, 120));
    QCursor::setPos(view->screen(), start);
    objectHit = 0;
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    const QPoint edge(screen.right() - 2, start.y());
    QCursor::setPos(view->screen(), edge);
    Mouse(QEvent::MouseMove, edge, Qt::NoButton);
    // The record went with the pointer, which stays where it is.
    EXPECT_EQ(QCursor::pos(view->screen()), edge);
    EXPECT_GT(doc.map.objects[0].x, Record(0, 0).x);
    Mouse(QEvent::MouseButtonRelease, edge, Qt::LeftButton);
}

// ---- Through the view -------------------------------------------------------------------------

TEST_F(ObjectEditorTest, TheViewDragsTheObjectUnderThePointerInObjectMode) {
    editor.reset(); // the view's own editor and picking from here on
    // Object 1 of the fixture (32 x 16) in the middle of the drawn region.
    MapObject object = Record(1, 0, 8192);
    object.y = 7552;
    object.z = 64;
    doc.map.objects = {object};
    view->state.editMode = EditMode::Object;
    // Asks for a frame and gives the event loop time to draw it, so that the picks below meet a
    // scene that holds the object.
    view->Viewport().ScheduleFrame();
    QTest::qWait(50);

    std::optional<QPoint> hit;
    // Tries a grid of points 8 pixels apart, at most 40 by 30 in this view, and leaves both loops
    // at the first that picks object 0.
    for (int y = 0; y < view->height() && !hit; y += 8)
        for (int x = 0; x < view->width() && !hit; x += 8) {
            if (view->Viewport().PickObject(QPoint(x, y)) == std::optional<int>(0))
                hit = QPoint(x, y);
        }
    ASSERT_TRUE(hit) << "the object is drawn somewhere in the view";

    QCursor::setPos(view->screen(), view->mapToGlobal(*hit));
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, *hit);
    EXPECT_EQ(view->cursor().shape(), Qt::BlankCursor);
    // A drag of 60 by 40 pixels in steps: the object stays under the pointer.
    const QPoint by(60, 40);
    QPoint to = *hit;
    for (int i = 1; i <= 10; ++i) {
        // Multiplied before dividing, so that the steps run (6, 4), (12, 8) and so on, and the
        // tenth lands exactly on the full distance.
        to = *hit + by * i / 10;
        QCursor::setPos(view->screen(), view->mapToGlobal(to));
        QTest::mouseMove(view.get(), to);
    }
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_NE(view->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(doc.Document().IsModified());
    view->Viewport().ScheduleFrame();
    QTest::qWait(50);
    EXPECT_EQ(view->Viewport().PickObject(to), std::optional<int>(0))
        << "moved to " << doc.map.objects[0].x << "," << doc.map.objects[0].y;
    EXPECT_NE(view->Viewport().PickObject(*hit), std::optional<int>(0)) << "gone from the press";
    // A plain drag stays on the object's own plane, so its height is still the one set above.
    EXPECT_EQ(doc.map.objects[0].z, 64);
}

} // namespace
} // namespace t7
