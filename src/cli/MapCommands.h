#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace t7 {

// The map commands of t7map. Each takes the words after its own name and returns the exit
// status: 0 success, 1 failure (one line on err), 2 usage error.

// "info MAP": key: value lines describing the map on out.
int RunInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "convert IN OUT [--style STYLE]": reads IN with its style and saves OUT as the editor's Save
// would. showProgress reports the compressed writer's steps on err.
int RunConvertCommand(const std::vector<std::string>& args, std::ostream& err, bool showProgress);

// "sample DIR": writes the demonstration style and city into DIR, creating it if needed.
int RunSampleCommand(const std::vector<std::string>& args, std::ostream& err, bool showProgress);

} // namespace t7
