// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/ProgressPercent.h"

#include <gtest/gtest.h>

#include <ostream>

namespace t7 {
namespace {

struct PercentCase {
    int position;
    int lower;
    int upper;
    const char* text;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.position << " of " << c.lower << ".." << c.upper;
}

class ProgressPercentTable : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ProgressPercentTable, FollowsTheBar) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(ProgressPercentText(c.position, c.lower, c.upper), c.text)
        << "position " << c.position << " of " << c.lower << ".." << c.upper;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressPercentTable,
    ::testing::Values(
        // The progress window's range 0..256, one step per Advance.
        PercentCase{0, 0, 256, "0%"}, PercentCase{1, 0, 256, "0%"}, PercentCase{3, 0, 256, "1%"},
        PercentCase{128, 0, 256, "50%"}, PercentCase{255, 0, 256, "99%"},
        PercentCase{256, 0, 256, "100%"},
        // Past the end the bar starts over and the number follows, but exactly 100 stays.
        PercentCase{257, 0, 256, "100%"}, PercentCase{259, 0, 256, "1%"},
        PercentCase{384, 0, 256, "50%"}, PercentCase{512, 0, 256, "0%"},
        // Other ranges are measured from their lower bound.
        PercentCase{15, 10, 20, "50%"}, PercentCase{20, 10, 20, "100%"},
        // No range at all, and extremes that must not overflow.
        PercentCase{5, 7, 7, "0%"}, PercentCase{2147483647, 0, 2147483647, "100%"},
        PercentCase{0, -2147483647 - 1, 2147483647, "50%"}));

} // namespace
} // namespace t7
