// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

// "replace-tiles IN OUT --from A --to B [--faces lids|sides|both] [--box X0,Y0,Z0,X1,Y1,Z1]
// [--style STYLE]": reads IN, replaces tile A by tile B on the chosen faces of the box's cubes,
// saves OUT as convert does and prints how many faces changed on io.out. Returns the exit
// status: 0 success (or help shown), 1 failure, 2 usage error.
int RunReplaceTilesCommand(const std::vector<std::string>& args, const CommandIo& io);

} // namespace t7
