// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/SelectorRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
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
        // A proposal far away is checked the same way.
        StepCase{"FarBelow", OneCube, Row::Start, 0, 0, true},
        StepCase{"FarPastEnd", OneCube, Row::Start, 0, 200, false},
        StepCase{"EndZOutOfRange", OneCube, Row::End, 2, 9, false},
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

struct TypedCase {
    std::string name;
    Selection before;
    Row row;
    int axis;
    int value;
    std::optional<Selection> after; // nothing: the value is refused
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectorTypedTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SelectorTypedTest, TakesTheValueAndMovesTheOtherEndWhereItWouldPass) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(SelectorRules::Typed(c.before, c.row, c.axis, c.value), c.after);
}

constexpr Selection Issue{107, 72, 1, 107, 72, 1};

INSTANTIATE_TEST_SUITE_P(
    Typed, SelectorTypedTest,
    ::testing::Values(
        // Within the box's other end: only the field changes.
        TypedCase{"StartBelowEnd", Issue, Row::Start, 0, 102, Selection{102, 72, 1, 107, 72, 1}},
        TypedCase{"EndAboveStart", Issue, Row::End, 1, 87, Selection{107, 72, 1, 107, 87, 1}},
        TypedCase{"StartMeetsEnd", Selection{10, 20, 2, 12, 20, 3}, Row::Start, 0, 12,
                  Selection{12, 20, 2, 12, 20, 3}},
        // Passing the other end takes it along, on that axis only.
        TypedCase{"StartPastEndY", Issue, Row::Start, 1, 84, Selection{107, 84, 1, 107, 84, 1}},
        TypedCase{"StartPastEndZ", Issue, Row::Start, 2, 3, Selection{107, 72, 3, 107, 72, 3}},
        TypedCase{"EndBeforeStartX", Issue, Row::End, 0, 5, Selection{5, 72, 1, 5, 72, 1}},
        TypedCase{"EndBeforeStartZ", Selection{0, 0, 4, 9, 9, 5}, Row::End, 2, 0,
                  Selection{0, 0, 0, 9, 9, 0}},
        // The whole range of each axis can be typed.
        TypedCase{"StartX255", Issue, Row::Start, 0, 255, Selection{255, 72, 1, 255, 72, 1}},
        TypedCase{"EndY0", Issue, Row::End, 1, 0, Selection{107, 0, 1, 107, 0, 1}},
        TypedCase{"StartZ5", Issue, Row::Start, 2, 5, Selection{107, 72, 5, 107, 72, 5}},
        // A typed value mends an empty axis, which steps cannot change.
        TypedCase{"EmptyAxisStartTyped", EmptyXByThree, Row::Start, 0, 4,
                  Selection{4, 20, 3, 10, 20, 3}},
        TypedCase{"EmptyAxisEndTyped", EmptyXByThree, Row::End, 0, 12,
                  Selection{12, 20, 3, 12, 20, 3}},
        // Outside a field's range, or no such axis: refused.
        TypedCase{"StartXNegative", Issue, Row::Start, 0, -1, std::nullopt},
        TypedCase{"EndY256", Issue, Row::End, 1, 256, std::nullopt},
        TypedCase{"EndZSix", Issue, Row::End, 2, 6, std::nullopt},
        TypedCase{"AxisThree", Issue, Row::Start, 3, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<TypedCase>& testInfo) { return testInfo.param.name; });

// Typing the six numbers of a box, in every order, from several starting boxes, gives that box.
TEST(SelectorRulesTest, TypingSixNumbersInAnyOrderGivesTheBoxTyped) {
    const Selection targets[] = {
        {102, 84, 3, 105, 87, 4}, {0, 0, 0, 255, 255, 5}, {200, 10, 5, 200, 10, 5}};
    const Selection starts[] = {Issue, Whole, EmptyXByThree, Selection{255, 255, 5, 0, 0, 0}};
    for (const Selection& target : targets) {
        for (const Selection& start : starts) {
            std::array<int, 6> order{0, 1, 2, 3, 4, 5};
            do {
                Selection s = start;
                for (const int field : order) {
                    const Row row = field < 3 ? Row::Start : Row::End;
                    const int axis = field % 3;
                    const auto typed = SelectorRules::Typed(
                        s, row, axis, SelectorRules::Coordinate(target, row, axis));
                    ASSERT_TRUE(typed);
                    s = *typed;
                }
                ASSERT_EQ(s, target) << "order " << order[0] << order[1] << order[2] << order[3]
                                     << order[4] << order[5];
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}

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
