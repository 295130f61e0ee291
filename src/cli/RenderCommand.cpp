#include "cli/RenderCommand.h"

namespace t7 {

int RunRenderCommand(const std::vector<std::string>&, std::ostream& err) {
    err << "t7map: render is not available in this build\n";
    return 1;
}

} // namespace t7
