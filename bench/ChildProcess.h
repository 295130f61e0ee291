// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace t7 {

// Runs a program as a child process and takes the system's account of it.
class ChildProcess {
public:
    struct Result {
        bool ok = false;                               // started and exited with status 0
        std::chrono::steady_clock::time_point started; // just before the fork
        double wallMs = 0;                             // from fork to reaping
        double cpuMs = 0;                              // user and system time
        double peakMb = 0;                             // peak resident size
        std::string output;                            // what it wrote to standard output
    };

    // Runs args[0] (a path) with args; standard error is left to this process's.
    static Result Run(const std::vector<std::string>& args);
};

} // namespace t7
