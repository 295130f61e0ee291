// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/WindowState.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Checks the text form of a window state: five integers separated by commas, which Parse turns
// into a WindowState or into nothing. Each row pairs a text with an optional, so refused and
// accepted texts go through the same comparison, and the suite runs one test per row. The last
// test joins both directions by parsing what Format wrote.
struct ParseCase {
    const char* text;
    std::optional<WindowState> expected;
};

class WindowStateParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WindowStateParse, ReadsFiveNumbersOrNothing) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(WindowState::Parse(c.text), c.expected) << '"' << c.text << '"';
}

// A comma has to follow its number directly, so "10 ,20" fails while "10, 20" passes. The limits
// are those of a 32-bit int: 2147483647 is taken, 2147483648 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStateParse,
    ::testing::Values(
        ParseCase{"10,20,300,400,1", WindowState{10, 20, 300, 400, 1}},
        ParseCase{"-1200,-5,0,7,0", WindowState{-1200, -5, 0, 7, 0}},
        // Blanks before a number and trailing text are accepted, as the stored pattern reads.
        ParseCase{" 10, 20,\t300, +400, 1 trailing", WindowState{10, 20, 300, 400, 1}},
        ParseCase{"1,2,3,4,5,6", WindowState{1, 2, 3, 4, 5}},
        ParseCase{"2147483647,-2147483648,0,0,1", WindowState{2147483647, -2147483648, 0, 0, 1}},
        // Fewer than five numbers.
        ParseCase{"", std::nullopt}, ParseCase{"10,20,300,400", std::nullopt},
        ParseCase{"10,20,300,400,", std::nullopt}, ParseCase{"10", std::nullopt},
        // Garbage, misplaced separators, numbers that do not fit.
        ParseCase{"garbage", std::nullopt}, ParseCase{"10 ,20,300,400,1", std::nullopt},
        ParseCase{"10;20;300;400;1", std::nullopt}, ParseCase{"10,20,x,400,1", std::nullopt},
        ParseCase{"10,20,-,400,1", std::nullopt},
        ParseCase{"10,20,300,400,2147483648", std::nullopt},
        ParseCase{"99999999999999999999,0,0,0,0", std::nullopt}));

TEST(WindowStateFormat, WritesTheStoredPatternAndReadsBack) {
    const WindowState state{-10, 20, 300, 400, 1};
    EXPECT_EQ(state.Format(), "-10,20,300,400,1");
    EXPECT_EQ(WindowState::Parse(state.Format()), state);
}

using Area = WindowState::Area;

// A 1280 x 1024 screen with a 30-pixel panel along its top, and a 1920 x 1080 one to its right.
constexpr Area Left{0, 30, 1280, 1024};
constexpr Area Right{1280, 0, 3200, 1080};
constexpr int Title = 24;

struct ReachCase {
    const char* name;
    WindowState saved;
    std::vector<Area> screens;
    WindowState placed;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowStateReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(WindowStateReach, MovesAWindowWhoseTitleBarIsOutOfReachOnScreen) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(c.saved.ReachableOn(c.screens, Title), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStateReach,
    ::testing::Values(
        ReachCase{"OnScreen", {100, 200, 356, 456, 1}, {Left}, {100, 200, 356, 456, 1}},
        ReachCase{"OnTheSecondScreen",
                  {2000, 500, 2256, 756, 0},
                  {Left, Right},
                  {2000, 500, 2256, 756, 0}},
        ReachCase{"StraddlingTheTwo",
                  {1200, 500, 1456, 756, 1},
                  {Left, Right},
                  {1200, 500, 1456, 756, 1}},
        // Partly off a screen with enough of the title bar left to take hold of.
        ReachCase{"HangingOffTheLeft", {-200, 300, 56, 556, 1}, {Left}, {-200, 300, 56, 556, 1}},
        ReachCase{
            "HangingOffTheBottom", {300, 1000, 556, 1256, 1}, {Left}, {300, 1000, 556, 1256, 1}},
        // The placement a window never shown used to save: its title bar above the screen.
        ReachCase{"AtTheCorner", {0, 0, 256, 256, 1}, {Left}, {0, 54, 256, 310, 1}},
        ReachCase{"TitleUnderThePanel", {500, 40, 600, 140, 0}, {Left}, {500, 54, 600, 154, 0}},
        // Too little of the title bar left to take hold of: moved the least way onto the screen.
        ReachCase{"OffTheLeft", {-230, 300, 26, 556, 1}, {Left}, {0, 300, 256, 556, 1}},
        ReachCase{"BelowTheScreen", {300, 1040, 556, 1296, 1}, {Left}, {300, 768, 556, 1024, 1}},
        ReachCase{
            "OnAScreenNoLongerThere", {2000, 500, 2256, 756, 1}, {Left}, {1024, 500, 1280, 756, 1}},
        ReachCase{
            "FarAway", {-50000, -90000, -49744, -89744, 0}, {Left, Right}, {0, 54, 256, 310, 0}},
        // Onto the screen the window overlaps most, then wholly on it.
        ReachCase{"AboveTheTallerScreen",
                  {1300, -300, 1700, 20, 1},
                  {Left, Right},
                  {1300, 24, 1700, 344, 1}},
        // Larger than the screen: its title bar and left edge on the screen.
        ReachCase{"LargerThanTheScreen", {-10, -10, 1490, 1190, 1}, {Left}, {0, 54, 1500, 1254, 1}},
        // Without screens to go by, as stored.
        ReachCase{
            "NoScreens", {-5000, -5000, -4744, -4744, 1}, {}, {-5000, -5000, -4744, -4744, 1}},
        // Hostile numbers neither overflow nor stay out of reach.
        ReachCase{"Extremes",
                  {2147483600, 2147483600, 2147483647, 2147483647, 1},
                  {Left},
                  {1233, 977, 1280, 1024, 1}}),
    [](const ::testing::TestParamInfo<ReachCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
} // namespace t7
