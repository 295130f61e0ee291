// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/Selection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace t7 {

// Found by argument lookup, so failures show the box, not its bytes.
static void PrintTo(const Selection& s, std::ostream* os) {
    *os << "(" << s.x0 << ", " << s.y0 << ", " << s.z0 << ")-(" << s.x1 << ", " << s.y1 << ", "
        << s.z1 << ")";
}

namespace {

// One row of the move table: the box before, the step, and what must come out. The name becomes
// part of the test's name, so it has to be unique and made of letters and digits.
struct MoveCase {
    const char* name;
    Selection before;
    SelectionMove move;
    bool allowed;
    Selection after; // == before when not allowed
};

// GoogleTest finds this overload by argument lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// A box away from every edge of the map.
constexpr Selection Middle{10, 20, 2, 12, 25, 3};

// Boxes are written x0, y0, z0, x1, y1, z1, both ends inclusive. Up and Down change y, Left and
// Right change x, Raise and Lower change z. In UpInside rows 20 to 25 become 19 to 24, so the size
// stays the same.
const MoveCase kMoves[] = {
    {"UpInside", Middle, SelectionMove::Up, true, {10, 19, 2, 12, 24, 3}},
    {"DownInside", Middle, SelectionMove::Down, true, {10, 21, 2, 12, 26, 3}},
    {"LeftInside", Middle, SelectionMove::Left, true, {9, 20, 2, 11, 25, 3}},
    {"RightInside", Middle, SelectionMove::Right, true, {11, 20, 2, 13, 25, 3}},
    {"RaiseGoesTowardsLayer0", Middle, SelectionMove::Raise, true, {10, 20, 1, 12, 25, 2}},
    {"LowerGoesTowardsLayer5", Middle, SelectionMove::Lower, true, {10, 20, 3, 12, 25, 4}},

    // The last step onto each edge is allowed; the next one is not.
    {"UpOntoRow0", {0, 1, 0, 0, 4, 0}, SelectionMove::Up, true, {0, 0, 0, 0, 3, 0}},
    {"UpAtRow0", {0, 0, 0, 0, 4, 0}, SelectionMove::Up, false, {0, 0, 0, 0, 4, 0}},
    {"DownOntoRow255", {0, 250, 0, 0, 254, 0}, SelectionMove::Down, true, {0, 251, 0, 0, 255, 0}},
    {"DownAtRow255", {0, 250, 0, 0, 255, 0}, SelectionMove::Down, false, {0, 250, 0, 0, 255, 0}},
    {"LeftOntoColumn0", {1, 0, 0, 3, 0, 0}, SelectionMove::Left, true, {0, 0, 0, 2, 0, 0}},
    {"LeftAtColumn0", {0, 0, 0, 3, 0, 0}, SelectionMove::Left, false, {0, 0, 0, 3, 0, 0}},
    {"RightOntoColumn255",
     {200, 0, 0, 254, 0, 0},
     SelectionMove::Right,
     true,
     {201, 0, 0, 255, 0, 0}},
    {"RightAtColumn255",
     {200, 0, 0, 255, 0, 0},
     SelectionMove::Right,
     false,
     {200, 0, 0, 255, 0, 0}},
    {"RaiseOntoLayer0", {0, 0, 1, 0, 0, 3}, SelectionMove::Raise, true, {0, 0, 0, 0, 0, 2}},
    {"RaiseAtLayer0", {0, 0, 0, 0, 0, 3}, SelectionMove::Raise, false, {0, 0, 0, 0, 0, 3}},
    {"LowerOntoLayer5", {0, 0, 2, 0, 0, 4}, SelectionMove::Lower, true, {0, 0, 3, 0, 0, 5}},
    {"LowerAtLayer5", {0, 0, 2, 0, 0, 5}, SelectionMove::Lower, false, {0, 0, 2, 0, 0, 5}},
    // The start-up selection, the whole column at (128, 128), can neither rise nor sink.
    {"StartUpRaise", Selection{}, SelectionMove::Raise, false, Selection{}},
    {"StartUpLower", Selection{}, SelectionMove::Lower, false, Selection{}},

    // Only the leading end is tested: an empty box may push its other end off the map.
    {"EmptyRightPushesStartPast255",
     {255, 0, 0, 0, 0, 0},
     SelectionMove::Right,
     true,
     {256, 0, 0, 1, 0, 0}},
    {"EmptyLeftPushesEndBelow0",
     {3, 0, 0, 0, 0, 0},
     SelectionMove::Left,
     true,
     {2, 0, 0, -1, 0, 0}},
    {"EmptyDownPushesStartPast255",
     {0, 255, 0, 0, 10, 0},
     SelectionMove::Down,
     true,
     {0, 256, 0, 0, 11, 0}},
    {"EmptyUpPushesEndBelow0", {0, 5, 0, 0, 0, 0}, SelectionMove::Up, true, {0, 4, 0, 0, -1, 0}},
    {"EmptyLowerPushesStartPast5",
     {0, 0, 5, 0, 0, 2},
     SelectionMove::Lower,
     true,
     {0, 0, 6, 0, 0, 3}},
    {"EmptyRaisePushesEndBelow0",
     {0, 0, 4, 0, 0, 0},
     SelectionMove::Raise,
     true,
     {0, 0, 3, 0, 0, -1}},
    // ... while a leading end already outside still stops it.
    {"EmptyRightWithEndAt255",
     {256, 0, 0, 255, 0, 0},
     SelectionMove::Right,
     false,
     {256, 0, 0, 255, 0, 0}},
    {"EmptyUpWithStartAt0", {0, 0, 0, 0, -3, 0}, SelectionMove::Up, false, {0, 0, 0, 0, -3, 0}},
};

// Carries no state of its own; each row of kMoves becomes a separate test, so one failing move
// does not hide the others.
class SelectionMoveTest : public ::testing::TestWithParam<MoveCase> {};

// Ties the query and the action together: CanMove and Move must give the same answer, and a
// refused Move must leave the box as it was.
TEST_P(SelectionMoveTest, MovesBothEndsExactlyWhenTheLeadingEndStaysInside) {
    const MoveCase& c = GetParam();
    // The parameter is const, so the move works on a copy, and c.before stays available for the
    // last check.
    Selection s = c.before;
    // Asked before Move, because the answer belongs to the old position: UpOntoRow0 may move once,
    // but from row 0 the answer would be false.
    EXPECT_EQ(s.CanMove(c.move), c.allowed);
    EXPECT_EQ(s.Move(c.move), c.allowed);
    EXPECT_EQ(s, c.after);
    // Both ends shift by the same amount, so their order cannot change: an x range of 255 to 0
    // becomes 256 to 1 and is still empty.
    EXPECT_EQ(s.IsEmpty(), c.before.IsEmpty()) << "a move never empties or fills a box";
}

INSTANTIATE_TEST_SUITE_P(Moves, SelectionMoveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The setters neither clamp to the map nor keep start and end in order. Callers that need a valid
// box must check the value first.
TEST(SelectionTest, SetStartAndEndChangeOneAxisUnchecked) {
    Selection s = Middle;
    s.SetStart(0, 300);
    s.SetEnd(1, -7);
    s.SetStart(2, 4);
    s.SetEnd(2, 9);
    // x now runs from 300 to 12 and y from 20 to -7, both reversed, while z is a normal 4 to 9.
    // The untouched fields keep the values of Middle.
    EXPECT_EQ(s, (Selection{300, 20, 4, 12, -7, 9}));
    EXPECT_TRUE(s.IsEmpty());

    // Axes are 0 to 2. The numbers just outside on both sides must be ignored, not write to a
    // neighbouring field.
    for (int axis : {-1, 3}) {
        Selection t = Middle;
        t.SetStart(axis, 99);
        t.SetEnd(axis, 99);
        EXPECT_EQ(t, Middle) << axis;
    }
}

} // namespace
} // namespace t7
