#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace t7 {

// "t7map render MAP PNG [options]": args are the words after "render". Returns the exit status
// (0 success, 1 failure with a one-line message on err, 2 usage error).
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& err);

} // namespace t7
