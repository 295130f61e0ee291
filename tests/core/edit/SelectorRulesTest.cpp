// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/SelectorRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace t7 {
namespace {

using Row = SelectorRules::Row;

struct StepCase {
    std::string name;
    Selection selection;
    Row row;
    int axis;
    int proposed;
    bool accepted;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Selection OneCube{10, 20, 3, 10, 20, 3};
constexpr Selection Whole{0, 0, 0, 255, 255, 5};
// Empty on x only, by one and by several columns.
constexpr Selection EmptyXByOne{11, 20, 3, 10, 20, 3};
constexpr Selection EmptyXByThree{13, 20, 3, 10, 20, 3};

class SelectorStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectorStepTest, AcceptsOnlyStepsThatKeepTheBoxInRangeAndOrdered) {
    const StepCase& c = GetParam();
    EXPECT_EQ(SelectorRules::Accepts(c.selection, c.row, c.axis, c.proposed), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SelectorStepTest,
    ::testing::Values(
        // One cube: a start may only go down, an end only up, on every axis.
        StepCase{"StartXDown", OneCube, Row::Start, 0, 9, true},
        StepCase{"StartXUpPassesEnd", OneCube, Row::Start, 0, 11, false},
        StepCase{"EndXUp", OneCube, Row::End, 0, 11, true},
        StepCase{"EndXDownPassesStart", OneCube, Row::End, 0, 9, false},
        StepCase{"StartYDown", OneCube, Row::Start, 1, 19, true},
        StepCase{"EndYDownPassesStart", OneCube, Row::End, 1, 19, false},
        StepCase{"StartZUpPassesEnd", OneCube, Row::Start, 2, 4, false},
        StepCase{"EndZUp", OneCube, Row::End, 2, 4, true},
        // Range ends: x and y run 0..255, z 0..5.
        StepCase{"StartXBelowZero", Whole, Row::Start, 0, -1, false},
        StepCase{"EndXAbove255", Whole, Row::End, 0, 256, false},
        StepCase{"EndYAbove255", Whole, Row::End, 1, 256, false},
        StepCase{"StartZBelowZero", Whole, Row::Start, 2, -1, false},
        StepCase{"EndZAboveFive", Whole, Row::End, 2, 6, false},
        StepCase{"EndZDownFromFive", Whole, Row::End, 2, 4, true},
        StepCase{"StartZUpFromZero", Whole, Row::Start, 2, 1, true},
        StepCase{"EndXDownFrom255", Whole, Row::End, 0, 254, true},
        // Equal start and end are allowed after the step.
        StepCase{"StartMeetsEnd", Selection{10, 20, 2, 12, 20, 3}, Row::Start, 0, 11, true},
        StepCase{"StartReachesEnd", Selection{10, 20, 2, 11, 20, 3}, Row::Start, 0, 11, true},
        StepCase{"EndReachesStart", Selection{10, 20, 2, 11, 20, 3}, Row::End, 0, 10, true},
        // A typed value is checked the same way, however far it jumps.
        StepCase{"TypedStartFarBelow", OneCube, Row::Start, 0, 0, true},
        StepCase{"TypedStartPastEnd", OneCube, Row::Start, 0, 200, false},
        StepCase{"TypedEndZOutOfRange", OneCube, Row::End, 2, 9, false},
        // An empty axis refuses every change of either field, even one that would mend it.
        StepCase{"EmptyStartUp", EmptyXByThree, Row::Start, 0, 14, false},
        StepCase{"EmptyStartDown", EmptyXByThree, Row::Start, 0, 12, false},
        StepCase{"EmptyEndUp", EmptyXByThree, Row::End, 0, 11, false},
        StepCase{"EmptyEndDown", EmptyXByThree, Row::End, 0, 9, false},
        StepCase{"EmptyByOneStartDown", EmptyXByOne, Row::Start, 0, 10, false},
        StepCase{"EmptyByOneEndUp", EmptyXByOne, Row::End, 0, 11, false},
        // Only the empty axis is locked: the others still step.
        StepCase{"EmptyXLeavesYFree", EmptyXByThree, Row::Start, 1, 19, true},
        StepCase{"EmptyXLeavesZFree", EmptyXByThree, Row::End, 2, 4, true},
        // No such axis.
        StepCase{"AxisThree", Whole, Row::Start, 3, 0, false},
        StepCase{"AxisNegative", Whole, Row::End, -1, 0, false}),
    [](const ::testing::TestParamInfo<StepCase>& testInfo) { return testInfo.param.name; });

TEST(SelectorRulesTest, CoordinateNamesEachOfTheSixFields) {
    const Selection s{1, 2, 3, 4, 5, 6};
    const int32_t expected[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(SelectorRules::Coordinate(s, Row::Start, axis), expected[0][axis]);
        EXPECT_EQ(SelectorRules::Coordinate(s, Row::End, axis), expected[1][axis]);
    }
}

} // namespace
} // namespace t7
