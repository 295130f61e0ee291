// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace t7 {

// Percentage of the range lower..upper reached at bar position p, as the progress window shows
// it: past 100 it starts over (modulo 100) as the bar does, except that exactly 100 stays 100.
// An empty range (upper == lower) gives 0.
int ProgressPercent(int position, int lower, int upper);

// The label text for ProgressPercent: the number followed by "%", e.g. "50%".
std::string ProgressPercentText(int position, int lower, int upper);

} // namespace t7
