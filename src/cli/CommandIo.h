// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/TerminalProgress.h"

#include <istream>
#include <ostream>

namespace t7 {

// The streams a t7map command works with, and how it may show a long save's progress on err.
struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    TerminalProgress::Line progress = TerminalProgress::Line::None;
};

} // namespace t7
