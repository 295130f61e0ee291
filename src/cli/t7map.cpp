// SPDX-License-Identifier: GPL-3.0-or-later
// t7map: batch work on city maps without a window: information, conversion between the two
// map formats, offscreen drawing of the map view, thumbnails, export as a 3D model, and the
// bundled sample city.

#include "cli/CommandIo.h"
#include "cli/DiffCommand.h"
#include "cli/ExportCommand.h"
#include "cli/MapCommands.h"
#include "cli/RenderCommand.h"
#include "cli/ReplaceTilesCommand.h"
#include "cli/TerminalProgress.h"
#include "cli/ThumbnailCommand.h"
#include "core/document/Version.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Turns the command line into one call of a command function, and that function's result into the
// exit status of the process. main bundles the standard streams and the progress display into one
// CommandIo, then Run picks the command by its first word and hands it the words that follow. Run
// also writes the command's name into a string owned by main, so that an exception caught there
// can still be reported under that name. Help that was asked for goes to io.out with status 0,
// while a missing or unknown command puts a message and the short hint on io.err with status 2.
constexpr const char* Help =
    "Usage: t7map COMMAND ARGUMENTS...\n"
    "Works on the city maps of Zant without a window or a display.\n"
    "\n"
    "Commands:\n"
    "  info MAP [--json]               print the format, style number, object, car and\n"
    "                                  pass-through counts and the distinct blocks and\n"
    "                                  columns of a map\n"
    "  diff A B [--json]               print the cubes, objects and other sections that\n"
    "                                  differ from map A to map B (exit status 1 when\n"
    "                                  any do)\n"
    "  convert IN OUT [--style STYLE]  read IN with its style (STYLE, or the style file the\n"
    "                                  map names beside IN) and save OUT as the editor would:\n"
    "                                  a name ending in .t7 in the quick format, any other\n"
    "                                  in the game's compressed format\n"
    "  render MAP PNG [options]        draw the frame the editor's map view shows:\n"
    "                                  --style STYLE  --size WxH  --camera X,Y  --distance Z\n"
    "                                  --rotate RX,RY,RZ  --cubes N  --hide LAYERS\n"
    "                                  --no-objects  --selection X0,Y0,Z0,X1,Y1,Z1\n"
    "                                  --compression 0-9\n"
    "  thumbnail MAP PNG [--size N]    draw the whole map from above as the Mini Map\n"
    "                                  shows it, N x N pixels (256), with no display\n"
    "  check MAP [--style STYLE]       list what the game would draw wrongly or refuse:\n"
    "          [--json]                tiles, objects and cars the style lacks, objects\n"
    "                                  outside the map or buried, unknown slopes and\n"
    "                                  block types, duplicate objects, too many blocks\n"
    "  export MAP OUT [options]        write the faces the map view draws as a 3D model:\n"
    "                                  OUT.glb, OUT.gltf or OUT.obj (with .mtl and .png)\n"
    "                                  --style STYLE  --box X0,Y0,Z0,X1,Y1,Z1  --objects\n"
    "  sample DIR                      write the demonstration city DIR/city.cmp and its\n"
    "                                  style DIR/STYLE001.gry\n"
    "  replace-tiles IN OUT --from A --to B [options]\n"
    "                                  replace tile A by tile B on the lids, sides or both\n"
    "                                  of the map IN or of a box of it, and save OUT as\n"
    "                                  convert does: --faces lids|sides|both\n"
    "                                  --box X0,Y0,Z0,X1,Y1,Z1  --style STYLE\n"
    "\n"
    "  --help                          show this help\n"
    "  --version                       show the version and the licence\n"
    "\n"
    "'t7map COMMAND --help' shows a command's own help. '--' ends the options; '-' is\n"
    "standard input where a map or style is read and standard output for a PNG.\n"
    "\n"
    "Exit status: 0 success, 1 failure (with a one-line message) or, for check, a problem\n"
    "found, 2 usage error; diff exits 0 for alike maps, 1 for maps that differ and 2 for\n"
    "trouble.\n";

constexpr const char* Hint = "Try 't7map --help' for more information.\n";

// words is a copy because a leading "--" may be erased from it. command is set before the command
// runs and keeps its value when that command throws, so it has to belong to the caller. The status
// a command returns is passed on unchanged.
int Run(std::vector<std::string> words, const t7::CommandIo& io, std::string& command) {
    // Only one "--" is dropped: "t7map -- info A" runs info on A, but a second "--" would be
    // looked up as a command name and refused. The test for an empty list has to follow, since
    // "t7map --" leaves no words.
    if (!words.empty() && words[0] == "--")
        words.erase(words.begin());
    if (words.empty()) {
        io.err << "t7map: no command given\n" << Hint;
        return 2;
    }
    command = words[0];
    // words has at least one entry here, so begin() + 1 is at most end(), and for a command
    // without arguments rest is simply empty.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    // Only the first word is compared, so "t7map info --help" goes to RunInfoCommand with --help
    // in rest.
    if (command == "--help" || command == "-h") {
        io.out << Help;
        return 0;
    }
    if (command == "--version") {
        io.out << "t7map " << t7::VersionText << '\n' << t7::LicenceNotice;
        return 0;
    }
    if (command == "info")
        return t7::RunInfoCommand(rest, io);
    if (command == "convert")
        return t7::RunConvertCommand(rest, io);
    if (command == "check")
        return t7::RunCheckCommand(rest, io);
    if (command == "sample")
        return t7::RunSampleCommand(rest, io);
    if (command == "render")
        return t7::RunRenderCommand(rest, io);
    if (command == "replace-tiles")
        return t7::RunReplaceTilesCommand(rest, io);
    if (command == "thumbnail")
        return t7::RunThumbnailCommand(rest, io);
    if (command == "diff")
        return t7::RunDiffCommand(rest, io);
    if (command == "export")
        return t7::RunExportCommand(rest, io);
    io.err << "t7map: " << command << ": no such command\n" << Hint;
    // The word named no command, so the string returns to the empty state that means no command
    // was started.
    command.clear();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Progress depends on whether standard error is a terminal, not standard output, which may be
    // carrying a PNG. getenv gives a null pointer when TERM is unset, and Choose receives it as it
    // is.
    const t7::CommandIo io{
        std::cin, std::cout, std::cerr,
        t7::TerminalProgress::Choose(::isatty(STDERR_FILENO) == 1, std::getenv("TERM"))};
    // Declared outside the try block so that the handler can still read it.
    std::string command;
    try {
        // argv + 1 skips the program's own name, which makes the command words[0].
        return Run(std::vector<std::string>(argv + 1, argv + argc), io, command);
    } catch (const std::exception& e) {
        // An exception out of render reads "t7map: render: ...", while one thrown before a command
        // was chosen leaves the middle part out.
        std::cerr << "t7map: " << (command.empty() ? "" : command + ": ") << e.what() << '\n';
        return 1;
    }
}
