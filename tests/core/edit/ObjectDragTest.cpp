// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ObjectDrag.h"

#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace t7 {
namespace {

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

class ObjectDragStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ObjectDragStep, ChangesOnlyTheFieldTheKeysChoose) {
    const StepCase& c = GetParam();
    MapObject object = c.before;
    EXPECT_EQ(ObjectDrag::Apply(object, c.dx, c.dy, c.shift, c.ctrl), !(c.before == c.after));
    EXPECT_EQ(object.x, c.after.x);
    EXPECT_EQ(object.y, c.after.y);
    EXPECT_EQ(object.z, c.after.z);
    EXPECT_EQ(object.rotation, c.after.rotation);
    EXPECT_EQ(object, c.after) << "type, remap, pitch and roll are never touched";
}

TEST_P(ObjectDragStep, AsAnEditChangesTheRecordAtItsIndexOnly) {
    const StepCase& c = GetParam();
    CityMap map;
    map.objects = {At(1, 1, 1, 1), c.before, At(2, 2, 2, 2)};
    const CityMap before = map;
    MapEdit edit = ObjectDrag::StepEdit(map.objects, 1, c.dx, c.dy, c.shift, c.ctrl);
    EXPECT_EQ(edit.IsEmpty(), c.before == c.after);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map.objects, (std::vector<MapObject>{At(1, 1, 1, 1), c.after, At(2, 2, 2, 2)}));
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_TRUE(map == before);
}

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
    for (int index : {-1, 1, 1000})
        EXPECT_TRUE(ObjectDrag::StepEdit(objects, index, 5, 5, false, false).IsEmpty()) << index;
    EXPECT_TRUE(ObjectDrag::StepEdit({}, 0, 5, 5, false, false).IsEmpty());
}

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

} // namespace
} // namespace t7
