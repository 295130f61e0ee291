// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/WindowState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

} // namespace
} // namespace t7
