// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

// "t7map export MAP OUT [--style STYLE] [--box X0,Y0,Z0,X1,Y1,Z1] [--objects]": args are the
// words after "export". Writes the map's faces as a 3D model in the format OUT's extension names
// and returns the exit status (0 success or help shown on io.out, 1 failure with a one-line
// message on io.err and no file changed, 2 usage error).
int RunExportCommand(const std::vector<std::string>& args, const CommandIo& io);

} // namespace t7
