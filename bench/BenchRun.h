// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace t7 {

// What every Google Benchmark program here shares: its clock and its main's run.
class BenchRun {
public:
    using Clock = std::chrono::steady_clock;

    static double SecondsSince(Clock::time_point start);
    // Runs the benchmarks argv selects; 2 when argv holds words the library does not know.
    static int RunSpecified(int argc, char** argv);
};

} // namespace t7
