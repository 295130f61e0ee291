// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

// The map commands of t7map. Each takes the words after its own name and returns the exit
// status: 0 success (or help shown on io.out), 1 failure (one line on io.err), 2 usage error.

// "info MAP [--json]": key: value lines describing the map on io.out, or with --json one JSON
// object of the same keys.
int RunInfoCommand(const std::vector<std::string>& args, const CommandIo& io);

// "convert IN OUT [--style STYLE]": reads IN with its style and saves OUT as the editor's Save
// would, showing a compressed save's steps on io.err as io.progress says.
int RunConvertCommand(const std::vector<std::string>& args, const CommandIo& io);

// "check MAP [--style STYLE] [--json]": the problems of the map against its style on io.out, as
// lines or as one JSON document; 1 when there is one.
int RunCheckCommand(const std::vector<std::string>& args, const CommandIo& io);

// "sample DIR": writes the demonstration style and city into DIR, creating it if needed.
int RunSampleCommand(const std::vector<std::string>& args, const CommandIo& io);

} // namespace t7
