// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandIo.h"

#include <string>
#include <vector>

namespace t7 {

// "t7map render MAP PNG [options]": args are the words after "render". Returns the exit status
// (0 success or help shown on io.out, 1 failure with a one-line message on io.err, 2 usage
// error). A PNG named "-" goes to io.out.
int RunRenderCommand(const std::vector<std::string>& args, const CommandIo& io);

} // namespace t7
