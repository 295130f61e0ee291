// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchRun.h"

#include <benchmark/benchmark.h>

namespace t7 {

// Measures spans in fractional seconds and runs the benchmark library from start to shutdown.
double BenchRun::SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int BenchRun::RunSpecified(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so a leftover word stops the run here.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace t7
