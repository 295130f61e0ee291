// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

// "t7map diff A B [--json]": args are the words after "diff". Prints what differs from map A
// to map B and returns, as diff(1) does, 0 when they are alike, 1 when they differ and 2 on a
// usage error or a map that cannot be read. /dev/null stands for a map that does not exist.
int RunDiffCommand(const std::vector<std::string>& args, const CommandIo& io);

} // namespace t7
