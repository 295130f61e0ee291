// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/ProgressPercent.h"

#include <cstdint>

namespace t7 {

// Scales the position in 64-bit arithmetic, so that extreme int bounds cannot overflow, then
// wraps: over 0..100, position 250 gives 50 and 200 gives 0.
int ProgressPercent(int position, int lower, int upper) {
    const int64_t range = int64_t(upper) - int64_t(lower);
    if (range == 0)
        return 0;
    int64_t percent = (int64_t(position) - int64_t(lower)) * 100 / range;
    if (percent != 100)
        percent %= 100;
    return int(percent);
}

std::string ProgressPercentText(int position, int lower, int upper) {
    return std::to_string(ProgressPercent(position, lower, upper)) + "%";
}

} // namespace t7
