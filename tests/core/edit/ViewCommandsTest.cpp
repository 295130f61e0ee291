// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ViewCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Change = std::function<void(ViewState&)>;

// A viewing state far from the start values, so that a command that touches a field it should
// leave alone shows up.
ViewState Altered() {
    // The start state, as the cases below imply, has the camera at 128, 128, -5, no rotation, 10
    // rows and columns, all layers and objects shown and Map mode. The values set here differ from
    // those, so a command that wrongly resets one of these fields cannot go unnoticed.
    ViewState v;
    v.cameraX = 17.0f;
    v.cameraY = -33.0f;
    v.cameraZ = -20.5f;
    v.rotationX = 40.0f;
    v.rotationY = 350.0f;
    v.rotationZ = 90.0f;
    // Rows and columns differ from each other, so a reset has to write both counts and cannot pass
    // by handling one.
    v.columnsDrawn = 40;
    v.rowsDrawn = 7;
    v.selection = {1, 2, 3, 4, 5, 4};
    // Layers 0, 2 and 5 are hidden. The cases rely on this pattern: Layer2 has a hidden layer to
    // show again, and Layer3 a shown one to hide among hidden neighbours.
    v.layerHidden = {true, false, true, false, false, true};
    v.showObjects = false;
    // Since the mode here is Object, the ObjectEditMode case has to run from the start state,
    // where the mode is Map, to see a change.
    v.editMode = EditMode::Object;
    return v;
}

// One row of the table below. The expected state is not written out in full: it is the start state
// with the after step applied, so after must name every field the command may change, and a field
// left out of it is thereby required to stay the same.
struct CommandCase {
    std::string name;
    CommandId id;
    Change before; // applied to the start state
    Change after;  // applied to the same start state gives the expected state
    // The two defaults fit most rows, which ask for a redraw and run from the start state. A row
    // that sets fromAltered must spell out the effect as well, because aggregate initialisation
    // goes by position.
    ViewCommandEffect effect = ViewCommandEffect::Redraw;
    bool fromAltered = false;
};

// The test framework finds this overload by argument-dependent lookup and prints the case name on
// failure. Without it the parameter would be shown as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state of its own. It only carries the parameter, so each row of the table
// runs and is reported as a separate test.
class ViewCommandEffectTest : public ::testing::TestWithParam<CommandCase> {};

// Two copies of one start state are taken: the row's after step changes one, the command under
// test the other, and they must end up equal. The returned effect is checked separately because it
// tells the caller whether to redraw, something the state alone cannot show.
TEST_P(ViewCommandEffectTest, ChangesExactlyTheExpectedFields) {
    const CommandCase& c = GetParam();
    ViewState start = c.fromAltered ? Altered() : ViewState{};
    // The before step has to run ahead of the copy on the next line, so that the expected state
    // and the state given to the command share the same setup.
    c.before(start);
    ViewState expected = start;
    c.after(expected);

    ViewState view = start;
    EXPECT_EQ(ViewCommands::Apply(c.id, view), c.effect);
    // The comparison covers the whole state, not just the field the command is about. Exact
    // equality works for the floats because the steps of 0.5, 1 and 10 and the values they are
    // added to have exact binary forms.
    EXPECT_EQ(view, expected);
}

// As a before step this leaves the start state as it is; as an after step it demands that the
// command change nothing.
const auto Nothing = [](ViewState&) {};

// The rows show the step sizes: scrolling moves the camera by 1, height changes by 0.5, rotation
// by 10 degrees and the cube counts by 1. Up and left lower the coordinate, down and right raise
// it. The camera has no limit at the map's edge or at height 0, so -300 goes on to -301 and 20 to
// 20.5. Rotation and the cube counts do have limits, and their rows sit on, just before and just
// past them.
std::vector<CommandCase> CommandCases() {
    // Rotation wraps by adding or subtracting 360 only when a step leaves the range 0 to 360. From
    // 355, a step up gives 365 and so 5; from 5, a step down gives -5 and so 355. A step that
    // lands on 360 exactly keeps it, and so does one that lands on 0.
    return {
        {"ScrollUp", CommandId::ScrollUp, Nothing, [](ViewState& v) { v.cameraY = 127.0f; }},
        {"ScrollDown", CommandId::ScrollDown, Nothing, [](ViewState& v) { v.cameraY = 129.0f; }},
        {"ScrollLeft", CommandId::ScrollLeft, Nothing, [](ViewState& v) { v.cameraX = 127.0f; }},
        {"ScrollRight", CommandId::ScrollRight, Nothing, [](ViewState& v) { v.cameraX = 129.0f; }},
        {"ScrollOffTheMap", CommandId::ScrollLeft, [](ViewState& v) { v.cameraX = -300.0f; },
         [](ViewState& v) { v.cameraX = -301.0f; }},
        {"MoveDownComesNearer", CommandId::MoveDown, Nothing,
         [](ViewState& v) { v.cameraZ = -4.5f; }},
        {"MoveUpGoesAway", CommandId::MoveUp, Nothing, [](ViewState& v) { v.cameraZ = -5.5f; }},
        {"MoveDownPastTheEye", CommandId::MoveDown, [](ViewState& v) { v.cameraZ = 20.0f; },
         [](ViewState& v) { v.cameraZ = 20.5f; }},

        // Rotation wrap: 360 stays, only a step beyond it wraps.
        {"RotateXUpTo360", CommandId::RotateXPlus, [](ViewState& v) { v.rotationX = 350.0f; },
         [](ViewState& v) { v.rotationX = 360.0f; }},
        {"RotateXPast360", CommandId::RotateXPlus, [](ViewState& v) { v.rotationX = 360.0f; },
         [](ViewState& v) { v.rotationX = 10.0f; }},
        {"RotateXDownBelow0", CommandId::RotateXMinus, Nothing,
         [](ViewState& v) { v.rotationX = 350.0f; }},
        {"RotateXDownTo0", CommandId::RotateXMinus, [](ViewState& v) { v.rotationX = 10.0f; },
         [](ViewState& v) { v.rotationX = 0.0f; }},
        {"RotateYUp", CommandId::RotateYPlus, Nothing, [](ViewState& v) { v.rotationY = 10.0f; }},
        {"RotateYUpTo360", CommandId::RotateYPlus, [](ViewState& v) { v.rotationY = 350.0f; },
         [](ViewState& v) { v.rotationY = 360.0f; }},
        {"RotateYDownFrom360", CommandId::RotateYMinus, [](ViewState& v) { v.rotationY = 360.0f; },
         [](ViewState& v) { v.rotationY = 350.0f; }},
        {"RotateZUpPast360", CommandId::RotateZPlus, [](ViewState& v) { v.rotationZ = 355.0f; },
         [](ViewState& v) { v.rotationZ = 5.0f; }},
        {"RotateZDownBelow0", CommandId::RotateZMinus, [](ViewState& v) { v.rotationZ = 5.0f; },
         [](ViewState& v) { v.rotationZ = 355.0f; }},
        {"RotateZDownBelow0FromStart", CommandId::RotateZMinus, Nothing,
         [](ViewState& v) { v.rotationZ = 350.0f; }},

        // More / fewer cubes: each counter stops at its own limit.
        {"MoreCubes", CommandId::DrawMoreCubes, Nothing,
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 11; }},
        {"MoreCubesAtTheLimit", CommandId::DrawMoreCubes,
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 256; }, Nothing},
        {"MoreCubesColumnsAtTheLimit", CommandId::DrawMoreCubes,
         [](ViewState& v) {
             // Columns stay at their limit of 256 while rows still grow from 100 to 101, so one
             // full counter must not stop the other.
             v.columnsDrawn = 256;
             v.rowsDrawn = 100;
         },
         [](ViewState& v) { v.rowsDrawn = 101; }},
        {"MoreCubesRowsAtTheLimit", CommandId::DrawMoreCubes,
         [](ViewState& v) {
             // This is the reverse of the row above, with the last permitted step as well: columns
             // go from 255 to 256 while rows are already full.
             v.columnsDrawn = 255;
             v.rowsDrawn = 256;
         },
         [](ViewState& v) { v.columnsDrawn = 256; }},
        {"FewerCubes", CommandId::DrawFewerCubes, Nothing,
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 9; }},
        {"FewerCubesAtTheLimit", CommandId::DrawFewerCubes,
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 2; }, Nothing},
        {"FewerCubesDownToTheLimit", CommandId::DrawFewerCubes,
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 3; },
         [](ViewState& v) { v.rowsDrawn = v.columnsDrawn = 2; }},
        {"FewerCubesRowsAtTheLimit", CommandId::DrawFewerCubes,
         [](ViewState& v) {
             // The lower limit is 2 for each counter by itself: rows stay at 2 while columns go
             // from 5 to 4.
             v.rowsDrawn = 2;
             v.columnsDrawn = 5;
         },
         [](ViewState& v) { v.columnsDrawn = 4; }},

        // Reset View keeps camera position, selection, objects flag and mode.
        {"ResetViewKeepsPositionAndSelection", CommandId::ResetView, Nothing,
         [](ViewState& v) {
             // Starting from the altered state, 40 columns and 7 rows both return to 10, the
             // rotations 40, 350 and 90 to 0, and the height from -20.5 to -5.
             v.columnsDrawn = v.rowsDrawn = 10;
             v.rotationX = v.rotationY = v.rotationZ = 0.0f;
             v.cameraZ = -5.0f;
             // Layers 0, 2 and 5 become visible again, so a reset also undoes hidden layers.
             // Fields not named in this step, such as cameraX at 17 and cameraY at -33, must
             // survive it.
             v.layerHidden.fill(false);
         },
         ViewCommandEffect::Redraw, true},

        // Layers, Show All Layers, Show Objects.
        {"Layer0Hides", CommandId::Layer0, Nothing, [](ViewState& v) { v.layerHidden[0] = true; }},
        {"Layer5Hides", CommandId::Layer5, Nothing, [](ViewState& v) { v.layerHidden[5] = true; }},
        {"Layer2ShowsAgain", CommandId::Layer2, Nothing,
         [](ViewState& v) { v.layerHidden[2] = false; }, ViewCommandEffect::Redraw, true},
        {"Layer3HidesAmongHidden", CommandId::Layer3, Nothing,
         [](ViewState& v) { v.layerHidden[3] = true; }, ViewCommandEffect::Redraw, true},
        {"ShowAllLayers", CommandId::ShowAllLayers, Nothing,
         [](ViewState& v) { v.layerHidden.fill(false); }, ViewCommandEffect::Redraw, true},
        {"ShowObjectsOff", CommandId::ShowObjects, Nothing,
         [](ViewState& v) { v.showObjects = false; }},
        {"ShowObjectsOn", CommandId::ShowObjects, Nothing,
         [](ViewState& v) { v.showObjects = true; }, ViewCommandEffect::Redraw, true},

        // Edit modes change the mode only and ask for no redraw.
        {"MapEditMode", CommandId::MapEditMode, Nothing,
         [](ViewState& v) { v.editMode = EditMode::Map; }, ViewCommandEffect::ModeOnly, true},
        {"ObjectEditMode", CommandId::ObjectEditMode, Nothing,
         [](ViewState& v) { v.editMode = EditMode::Object; }, ViewCommandEffect::ModeOnly},
        {"RouteEditMode", CommandId::RouteEditMode, Nothing,
         [](ViewState& v) { v.editMode = EditMode::Route; }, ViewCommandEffect::ModeOnly, true},
        {"PaintEditMode", CommandId::PaintEditMode, Nothing,
         [](ViewState& v) { v.editMode = EditMode::Paint; }, ViewCommandEffect::ModeOnly, true},

        // The selection's tint goes off and on again, and the picture changes.
        {"TintOff", CommandId::ViewTintSelection, Nothing,
         [](ViewState& v) { v.tintSelection = false; }},
        {"TintOn", CommandId::ViewTintSelection, [](ViewState& v) { v.tintSelection = false; },
         [](ViewState& v) { v.tintSelection = true; }, ViewCommandEffect::Redraw, true},

        // Commands of other parts of the program leave the state alone.
        {"SelectionMoveIsNotAViewCommand", CommandId::SelectionUp, Nothing, Nothing,
         ViewCommandEffect::NotHandled, true},
        {"CopyIsNotAViewCommand", CommandId::EditCopy, Nothing, Nothing,
         ViewCommandEffect::NotHandled},
        {"MiniMapToggleIsNotAStateCommand", CommandId::ViewMiniMap, Nothing, Nothing,
         ViewCommandEffect::NotHandled},
    };
}

// The case name becomes part of the test name. The framework requires such names to be unique and
// made of letters and digits, so a new row needs a distinct name without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Commands, ViewCommandEffectTest, ::testing::ValuesIn(CommandCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(ViewCommandsTest, RotationStepsStayInsideZeroTo360) {
    // The table above checks single steps; this loop checks that many in a row never drift out of
    // range, in either direction.
    for (CommandId id : {CommandId::RotateXPlus, CommandId::RotateXMinus}) {
        ViewState view;
        std::vector<float> seen;
        // Eighty steps of 10 degrees make 800, more than two full turns, so the wrap is passed
        // twice and the state after a wrap is stepped on from as well.
        for (int i = 0; i < 80; ++i) {
            ViewCommands::Apply(id, view);
            ASSERT_GE(view.rotationX, 0.0f);
            ASSERT_LE(view.rotationX, 360.0f);
            seen.push_back(view.rotationX);
        }
        // Stepping up passes 360 on its way from 350 to 10; stepping down never reaches it.
        const bool has360 = std::find(seen.begin(), seen.end(), 360.0f) != seen.end();
        // Going up from 0 the values run 10, 20 and so on to 360, then 10 again. Going down they
        // run 350, 340 and so on to 0, then 350 again, so 360 never turns up.
        EXPECT_EQ(has360, id == CommandId::RotateXPlus);
    }
}

// This ties the list from StateCommands to what Apply really handles, in both directions: a
// command that is listed but not handled fails, and so does one that is handled but missing from
// the list. A new view command has to be added in both places.
TEST(ViewCommandsTest, StateCommandsAreExactlyTheHandledOnes) {
    const auto handled = ViewCommands::StateCommands();
    // The loop needs the command numbers to run from 0 without gaps up to Count, so Count must
    // remain the last enumerator.
    for (int i = 0; i < int(CommandId::Count); ++i) {
        const auto id = CommandId(i);
        // A fresh state for each command keeps the changes of one from reaching the next.
        ViewState view = Altered();
        const bool listed = std::find(handled.begin(), handled.end(), id) != handled.end();
        // ModeOnly counts as handled too. MapEditMode must therefore be in the list, whereas
        // EditCopy, which gives NotHandled, must not.
        EXPECT_EQ(ViewCommands::Apply(id, view) != ViewCommandEffect::NotHandled, listed)
            << "command " << i;
    }
}

// One row of the check mark table: the state step is applied to a start state, and checked is the
// mark the command should then show.
struct CheckCase {
    std::string name;
    CommandId id;
    Change state;
    // There are three answers: marked, unmarked, and nullopt for a command that never carries a
    // mark.
    std::optional<bool> checked;
};

// As with the command cases, this prints the name instead of raw bytes when a test fails.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewCommandCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ViewCommandCheckTest, FollowsTheState) {
    ViewState view;
    GetParam().state(view);
    // Optionals are compared, and nullopt does not equal false. A command without a mark that
    // answered false would fail here.
    EXPECT_EQ(ViewCommands::Checked(GetParam().id, view), GetParam().checked);
}

// A layer's mark means shown, so it is the opposite of layerHidden: hiding layer 4 clears the mark
// of Layer4 and leaves that of Layer1. Any non-zero value counts as set, so -7 in layerHidden[0]
// clears a mark and 5 in showObjects keeps one. Of the edit modes, only the one equal to editMode
// is marked. ShowAllLayers has no mark even when every layer is visible, because it is an action
// and not a switch.
INSTANTIATE_TEST_SUITE_P(Rules, ViewCommandCheckTest,
                         ::testing::ValuesIn(std::vector<CheckCase>{
                             {"LayerShown", CommandId::Layer4, Nothing, true},
                             {"LayerHidden", CommandId::Layer4,
                              [](ViewState& v) { v.layerHidden[4] = true; }, false},
                             {"OtherLayerHidden", CommandId::Layer1,
                              [](ViewState& v) { v.layerHidden[4] = true; }, true},
                             {"LayerHiddenByAnyNonZero", CommandId::Layer0,
                              [](ViewState& v) { v.layerHidden[0] = -7; }, false},
                             {"ObjectsShown", CommandId::ShowObjects, Nothing, true},
                             {"ObjectsShownByAnyNonZero", CommandId::ShowObjects,
                              [](ViewState& v) { v.showObjects = 5; }, true},
                             {"ObjectsHidden", CommandId::ShowObjects,
                              [](ViewState& v) { v.showObjects = false; }, false},
                             {"MapModeAtStart", CommandId::MapEditMode, Nothing, true},
                             {"ObjectModeAtStart", CommandId::ObjectEditMode, Nothing, false},
                             {"RouteModeAtStart", CommandId::RouteEditMode, Nothing, false},
                             {"MapModeInRouteMode", CommandId::MapEditMode,
                              [](ViewState& v) { v.editMode = EditMode::Route; }, false},
                             {"RouteModeInRouteMode", CommandId::RouteEditMode,
                              [](ViewState& v) { v.editMode = EditMode::Route; }, true},
                             {"ObjectModeInObjectMode", CommandId::ObjectEditMode,
                              [](ViewState& v) { v.editMode = EditMode::Object; }, true},
                             {"PaintModeAtStart", CommandId::PaintEditMode, Nothing, false},
                             {"PaintModeInPaintMode", CommandId::PaintEditMode,
                              [](ViewState& v) { v.editMode = EditMode::Paint; }, true},
                             {"MapModeInPaintMode", CommandId::MapEditMode,
                              [](ViewState& v) { v.editMode = EditMode::Paint; }, false},
                             {"TintedAtStart", CommandId::ViewTintSelection, Nothing, true},
                             {"TintOff", CommandId::ViewTintSelection,
                              [](ViewState& v) { v.tintSelection = false; }, false},
                             {"NavigationHasNoMark", CommandId::ScrollUp, Nothing, std::nullopt},
                             {"ResetHasNoMark", CommandId::ResetView, Nothing, std::nullopt},
                             {"ShowAllLayersHasNoMark", CommandId::ShowAllLayers,
                              [](ViewState& v) { v.layerHidden.fill(false); }, std::nullopt},
                         }),
                         [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace t7
