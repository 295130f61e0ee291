// t7map: batch work on city maps without a window: information, conversion between the two
// map formats, offscreen drawing of the map view, and the bundled sample city.

#include "cli/MapCommands.h"
#include "cli/RenderCommand.h"
#include "core/document/Version.h"

#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* Version = t7::VersionText;

constexpr const char* Help =
    "Usage: t7map COMMAND ARGUMENTS...\n"
    "Works on the city maps of Zant without a window or a display.\n"
    "\n"
    "Commands:\n"
    "  info MAP                        print the format, style number, object, car and\n"
    "                                  pass-through counts and the distinct blocks and\n"
    "                                  columns of a map\n"
    "  convert IN OUT [--style STYLE]  read IN with its style (STYLE, or the style file the\n"
    "                                  map names beside IN) and save OUT as the editor would:\n"
    "                                  a name ending in .t7 in the quick format, any other\n"
    "                                  in the game's compressed format\n"
    "  render MAP PNG [options]        draw the frame the editor's map view shows:\n"
    "                                  --style STYLE  --size WxH  --camera X,Y  --distance Z\n"
    "                                  --rotate RX,RY,RZ  --cubes N  --hide LAYERS\n"
    "                                  --no-objects  --selection X0,Y0,Z0,X1,Y1,Z1\n"
    "  sample DIR                      write the demonstration city DIR/city.cmp and its\n"
    "                                  style DIR/STYLE001.gry\n"
    "\n"
    "  --help                          show this help\n"
    "  --version                       show the version\n"
    "\n"
    "Exit status: 0 success, 1 failure (with a one-line message), 2 usage error.\n";

int Run(const std::vector<std::string>& words) {
    if (words.empty()) {
        std::cerr << "t7map: no command given\nTry 't7map --help' for more information.\n";
        return 2;
    }
    const std::string& command = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    if (command == "--help" || command == "-h") {
        std::cout << Help;
        return 0;
    }
    if (command == "--version") {
        std::cout << "t7map " << Version << '\n' << t7::LicenceNotice;
        return 0;
    }
    if (command == "info")
        return t7::RunInfoCommand(rest, std::cout, std::cerr);
    if (command == "convert")
        return t7::RunConvertCommand(rest, std::cerr, terminal);
    if (command == "sample")
        return t7::RunSampleCommand(rest, std::cerr, terminal);
    if (command == "render")
        return t7::RunRenderCommand(rest, std::cerr);
    std::cerr << "t7map: unknown command '" << command
              << "'\nTry 't7map --help' for more information.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "t7map: " << e.what() << '\n';
        return 1;
    }
}
