// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ObjectDrag.h"

#include "core/edit/CameraLens.h"
#include "core/edit/MapRegion.h"
#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

namespace t7 {
namespace {

// The four fields a drag must leave alone get fixed, distinct, non-zero values, so clearing or
// swapping them breaks the whole-record comparison.
MapObject At(uint16_t x, uint16_t y, uint16_t z, uint16_t rotation) {
    MapObject o;
    o.x = x;
    o.y = y;
    o.z = z;
    o.rotation = rotation;
    o.type = 2;
    o.remap = 3;
    o.pitch = 4;
    o.roll = 5;
    return o;
}

// When before and after are equal, the row also expects the step to report no change and its edit
// to be empty.
struct StepCase {
    const char* name;
    MapObject before;
    int dx, dy;
    bool shift, ctrl;
    MapObject after;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

// Both tests below run on every row, so the direct change and the undoable edit are held to the
// same results.
class ObjectDragStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ObjectDragStep, ChangesOnlyTheFieldTheKeysChoose) {
    const StepCase& c = GetParam();
    MapObject object = c.before;
    // The return value tells whether the record changed, not whether a key was held: at rotation
    // 1024 a further step of 1 is clamped back to 1024 and gives false.
    EXPECT_EQ(ObjectDrag::Apply(object, c.dx, c.dy, c.shift, c.ctrl), !(c.before == c.after));
    // The single fields are compared first so that a failure shows which one is wrong.
    EXPECT_EQ(object.x, c.after.x);
    EXPECT_EQ(object.y, c.after.y);
    EXPECT_EQ(object.z, c.after.z);
    EXPECT_EQ(object.rotation, c.after.rotation);
    EXPECT_EQ(object, c.after) << "type, remap, pitch and roll are never touched";
}

TEST_P(ObjectDragStep, AsAnEditChangesTheRecordAtItsIndexOnly) {
    const StepCase& c = GetParam();
    CityMap map;
    // The dragged record sits between two others, so a write one index too low or too high shows.
    map.objects = {At(1, 1, 1, 1), c.before, At(2, 2, 2, 2)};
    const CityMap before = map;
    MapEdit edit = ObjectDrag::StepEdit(map.objects, 1, c.dx, c.dy, c.shift, c.ctrl);
    EXPECT_EQ(edit.IsEmpty(), c.before == c.after);
    // An empty edit must also apply and revert successfully, because rows without a change pass
    // through here too.
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map.objects, (std::vector<MapObject>{At(1, 1, 1, 1), c.after, At(2, 2, 2, 2)}));
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_TRUE(map == before);
}

// Position wraps at 16 bits while rotation and height are clamped. For x, 10 - 11 gives 65535; for
// y, 65530 + 9 gives 3. Rotation stays within 0 to 1024, so 1000 + 50 stops at 1024, and height
// stays within 0 to 384, so 380 + 10 stops at 384. Shift wins when both keys are held.
INSTANTIATE_TEST_SUITE_P(
    Steps, ObjectDragStep,
    ::testing::Values(
        StepCase{"PlainMovesXAndY", At(100, 200, 64, 10), 7, -3, false, false,
                 At(107, 197, 64, 10)},
        StepCase{"XBelowZeroWraps", At(10, 200, 64, 10), -11, 0, false, false,
                 At(65535, 200, 64, 10)},
        StepCase{"XFarBelowZeroWrapsOn", At(10, 200, 64, 10), -20, 0, false, false,
                 At(65526, 200, 64, 10)},
        StepCase{"YAboveTopWraps", At(0, 65530, 64, 10), 0, 9, false, false, At(0, 3, 64, 10)},
        StepCase{"ShiftRotatesByDxOnly", At(100, 200, 64, 10), 5, 40, true, false,
                 At(100, 200, 64, 15)},
        StepCase{"ShiftStopsAtFullTurn", At(100, 200, 64, 1000), 50, 0, true, false,
                 At(100, 200, 64, 1024)},
        StepCase{"ShiftAtFullTurnStaysThere", At(100, 200, 64, 1024), 1, 0, true, false,
                 At(100, 200, 64, 1024)},
        StepCase{"ShiftStopsAtZero", At(100, 200, 64, 20), -30, 0, true, false,
                 At(100, 200, 64, 0)},
        StepCase{"ShiftWithCtrlRotates", At(100, 200, 64, 10), 3, 3, true, true,
                 At(100, 200, 64, 13)},
        StepCase{"CtrlMovesZByDx", At(100, 200, 64, 10), 10, 0, false, true, At(100, 200, 74, 10)},
        StepCase{"CtrlIgnoresDy", At(100, 200, 64, 10), 0, 25, false, true, At(100, 200, 64, 10)},
        StepCase{"CtrlStopsAtLowestHeight", At(100, 200, 380, 10), 10, 0, false, true,
                 At(100, 200, 384, 10)},
        StepCase{"CtrlStopsAtZero", At(100, 200, 10, 10), -20, 0, false, true, At(100, 200, 0, 10)},
        // A new object on layer 0 sits at -1, stored as 65535: lowering it starts from -1.
        StepCase{"CtrlFromJustAboveLayerZero", At(100, 200, 65535, 10), 10, 0, false, true,
                 At(100, 200, 9, 10)}));

TEST(ObjectDragStepEdit, IsEmptyForAnIndexOutsideTheList) {
    const std::vector<MapObject> objects{At(1, 2, 3, 4)};
    // Index 1 equals the size of the list, the first value past its end.
    for (int index : {-1, 1, 1000})
        EXPECT_TRUE(ObjectDrag::StepEdit(objects, index, 5, 5, false, false).IsEmpty()) << index;
    // In an empty list even index 0 is outside.
    EXPECT_TRUE(ObjectDrag::StepEdit({}, 0, 5, 5, false, false).IsEmpty());
}

// An empty optional in the last field means that the pointer stays where it is.
struct EdgeCase {
    const char* name;
    int px, py;
    std::optional<ObjectDrag::Point> to;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ObjectDragEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ObjectDragEdge, JumpsToTheOppositeSideNearAnEdge) {
    const EdgeCase& c = GetParam();
    EXPECT_EQ(ObjectDrag::EdgeWrap(c.px, c.py, 1280, 1024), c.to);
}

// The bands are reached at 5 or less and at size - 5 or more: x = 1275 in a width of 1280 jumps to
// 6, and x = 5 jumps to 1274. Both landing columns lie one pixel outside the bands, as the
// JustInside rows show, so a jump doesn't set off another one back. The other coordinate is kept,
// even when it lies in a band itself.
INSTANTIATE_TEST_SUITE_P(
    Edges, ObjectDragEdge,
    ::testing::Values(EdgeCase{"Middle", 640, 512, std::nullopt},
                      EdgeCase{"RightEdge", 1275, 300, ObjectDrag::Point{6, 300}},
                      EdgeCase{"JustInsideRight", 1274, 300, std::nullopt},
                      EdgeCase{"LeftEdge", 5, 300, ObjectDrag::Point{1274, 300}},
                      EdgeCase{"JustInsideLeft", 6, 300, std::nullopt},
                      EdgeCase{"BottomEdge", 600, 1019, ObjectDrag::Point{600, 6}},
                      EdgeCase{"TopEdge", 600, 5, ObjectDrag::Point{600, 1018}},
                      EdgeCase{"JustInsideTopAndBottom", 600, 6, std::nullopt},
                      // In a corner only the first rule applies: right before left before
                      // bottom before top.
                      EdgeCase{"TopRightCorner", 1279, 0, ObjectDrag::Point{6, 0}},
                      EdgeCase{"BottomLeftCorner", 0, 1023, ObjectDrag::Point{1274, 1023}}));

// Where in a 320 x 240 view an object's drawn point (its sprite's middle) lies, through the lens
// the renderer hands OpenGL.
constexpr double Width = 320, Height = 240;
// Dividing by the fourth clip component gives -1 to 1 across the view, which is then scaled to
// pixels. The vertical axis is flipped because clip y grows upwards and pixel y downwards: (0, 0)
// lands at (160, 120) and (1, 1) at (320, 0).
std::array<double, 2> DrawnAt(const ViewState& view, const MapObject& o) {
    const MapRegion region = MapRegion::FromView(view);
    const CameraLens::Point world{region.ObjectX(o.x), region.ObjectY(o.y),
                                  MapRegion::ObjectZ(o.z)};
    const auto clip = CameraLens::ToClip(CameraLens::ToEye(view, world), Width / Height);
    return {(clip[0] / clip[3] + 1.0) / 2.0 * Width, (1.0 - clip[1] / clip[3]) / 2.0 * Height};
}

// This replays a drag as press, move and drop, then projects the object again. Its drawn point
// must have shifted by as many pixels as the pointer did, whatever the tilt, turn or height.
TEST(ObjectDragFollow, TheSpotUnderThePointerStaysUnderIt) {
    const struct {
        const char* name;
        float rotationX, rotationZ, cameraZ;
        uint16_t z;
    } views[] = {
        {"Unturned", 0, 0, -5, 64 * 3 - 1},
        {"Tilted", 330, 0, -5, 64 * 3 - 1},
        {"TurnedAboutZ", 0, 120, -5, 100},
        {"TiltedAndTurnedNear", 340, 45, 2, 64 * 5 - 1},
        {"HighUp", 0, 0, -5, 0},
    };
    // The one-pixel moves check each screen axis alone; the larger ones mix both directions and
    // signs.
    const int moves[][2] = {{37, -23}, {-90, 60}, {1, 0}, {0, 1}};
    for (const auto& v : views) {
        ViewState view;
        view.rotationX = v.rotationX;
        view.rotationZ = v.rotationZ;
        view.cameraZ = v.cameraZ;
        // Near the camera's middle of the map.
        const MapObject object = At(128 * 64 + 20, 118 * 64 - 40, v.z, 0);
        // Each move starts again from the same object, so rounding doesn't build up from one move
        // to the next.
        for (const auto& move : moves) {
            // Pressed a few pixels off the object's middle: that spot is what follows.
            const auto [x0, y0] = DrawnAt(view, object);
            const double px = x0 + 3.5, py = y0 - 2.5;
            const auto pressed = ObjectDrag::SpotUnderPointer(view, object, px, py, Width, Height);
            ASSERT_TRUE(pressed) << v.name;
            // The grab offset from the pressed spot to the object's position is added to each
            // later spot. Without it the object's middle would jump to the pointer as soon as the
            // drag began.
            const ObjectDrag::Spot grab{object.x - pressed->x, object.y - pressed->y};
            const double qx = px + move[0], qy = py + move[1];
            // The object is still the one from before the move, so both spots are taken against
            // the same record and their difference is the drag alone.
            const auto now = ObjectDrag::SpotUnderPointer(view, object, qx, qy, Width, Height);
            ASSERT_TRUE(now) << v.name;
            CityMap map;
            map.objects = {At(1, 1, 1, 1), object};
            ASSERT_TRUE(ObjectDrag::MoveEdit(map.objects, 1, {now->x + grab.x, now->y + grab.y})
                            .ApplyTo(map));
            const auto [x1, y1] = DrawnAt(view, map.objects[1]);
            // Within the 1/64 cube the record is kept to, under a pixel in these views.
            EXPECT_NEAR(x1 - x0, qx - px, 1.0) << v.name << " by " << move[0] << "," << move[1];
            EXPECT_NEAR(y1 - y0, qy - py, 1.0) << v.name << " by " << move[0] << "," << move[1];
            // Following the pointer changes x and y only; height and the other record stay as they
            // were.
            EXPECT_EQ(map.objects[1].z, object.z);
            EXPECT_EQ(map.objects[0], At(1, 1, 1, 1));
        }
    }
}

// At this tilt the top row of the view looks past the object's plane and gives no spot, while the
// bottom row still meets it.
TEST(ObjectDragFollow, NoSpotWhereThePointerLooksOverTheObjectsPlane) {
    ViewState view;
    view.rotationX = 271.0f; // almost along the lids
    const MapObject object = At(128 * 64, 118 * 64, 64 * 3 - 1, 0);
    EXPECT_FALSE(ObjectDrag::SpotUnderPointer(view, object, 160, 1, Width, Height));
    EXPECT_TRUE(ObjectDrag::SpotUnderPointer(view, object, 160, 239, Width, Height));
}

// Unlike a step by Apply, which wraps, a move to a spot clamps to 0 to 65535: -30 becomes 0 and
// 70000 becomes 65535. Fractions go to the nearest unit, so 260.6 becomes 261.
TEST(ObjectDragFollow, TheMoveRoundsToWholeUnitsWithinTheRecordsRange) {
    const std::vector<MapObject> objects{At(1, 2, 3, 4), At(100, 200, 64, 10)};
    const struct {
        ObjectDrag::Spot to;
        uint16_t x, y;
    } cases[] = {
        {{150.4, 260.6}, 150, 261},
        {{-30.0, 10.0}, 0, 10},
        {{70000.0, -1.0}, 65535, 0},
        {{-0.4, 65535.4}, 0, 65535},
    };
    for (const auto& c : cases) {
        CityMap map;
        map.objects = objects;
        ASSERT_TRUE(ObjectDrag::MoveEdit(map.objects, 1, c.to).ApplyTo(map));
        EXPECT_EQ(map.objects[1], At(c.x, c.y, 64, 10)) << c.to.x << "," << c.to.y;
        EXPECT_EQ(map.objects[0], objects[0]);
    }
    // The spot rounds to 100, 200, where the record already is, so emptiness is judged after
    // rounding.
    EXPECT_TRUE(ObjectDrag::MoveEdit(objects, 1, {100.2, 199.8}).IsEmpty()) << "already there";
    // These are the indexes just before the first and just after the last of the two records.
    for (const int index : {-1, 2})
        EXPECT_TRUE(ObjectDrag::MoveEdit(objects, index, {5, 5}).IsEmpty()) << index;
}

} // namespace
} // namespace t7
