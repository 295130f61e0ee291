// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExportCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "cli/TerminalProgress.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "export/MapExport.h"

#include <memory>
#include <optional>

namespace t7 {

namespace {

// Repeated as the first line of Help, so the two have to be changed together.
constexpr const char* Synopsis =
    "export MAP OUT [--style STYLE] [--box X0,Y0,Z0,X1,Y1,Z1] [--objects]";

constexpr const char* Help =
    "Usage: t7map export MAP OUT [--style STYLE] [--box X0,Y0,Z0,X1,Y1,Z1] [--objects]\n"
    "Writes the faces the editor's map view draws of MAP, every layer shown, as one 3D\n"
    "model in the format the extension of OUT names:\n"
    "  .glb   binary glTF 2.0, one file\n"
    "  .gltf  glTF 2.0 JSON, with the geometry and the texture in it as data URIs\n"
    "  .obj   Wavefront OBJ, with its materials and its texture beside it in files named\n"
    "         after OUT with the extension .mtl and .png\n"
    "One unit is one cube: +X runs along the map's columns, +Y up and +Z along its rows,\n"
    "so cube (x, y, z) fills x..x+1, 5-z..6-z, y..y+1. The texture is one picture of\n"
    "every tile and sprite the model uses, sampled to the nearest texel; the texels the\n"
    "view leaves out of flat blocks and sprites are cut out.\n"
    "\n"
    "  --style STYLE            the style file; without it, the one the map names in the\n"
    "                           folder of MAP\n"
    "  --box X0,Y0,Z0,X1,Y1,Z1  only the cubes from (X0,Y0,Z0) to (X1,Y1,Z1), both\n"
    "                           included, and with --objects the objects in them\n"
    "  --objects                add each object and car as its sprite, lying where the\n"
    "                           view draws it\n"
    "\n"
    "MAP or STYLE (not both) may be - for standard input. When the map or its style\n"
    "cannot be read or a file cannot be written, no file is changed.\n";

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each name here needs its branch in ReadOptions, which passes over a name it does
// not know without a word.
const std::vector<CommandArguments::OptionRule>& OptionRules() {
    static const std::vector<CommandArguments::OptionRule> rules = {
        {"--style", true}, {"--box", true}, {"--objects", false}};
    return rules;
}

// Fills options and stylePath from the option words; on false problem says what is wrong.
bool ReadOptions(const std::vector<CommandArguments::Option>& given, MapExport::Options& options,
                 std::optional<std::string>& stylePath, std::string& problem) {
    for (const CommandArguments::Option& option : given) {
        // Prepared for each option because two branches may need it. It names the value as typed,
        // so "--style=" yields: bad value for --style: "".
        const std::string bad = "bad value for " + option.name + ": \"" + option.value + "\"";
        if (option.name == "--objects") {
            options.objects = true;
        } else if (option.name == "--style") {
            // One branch covers both a repeat and an empty value, and the repeat wins: once a
            // style is set, a second --style is called a repeat even if its value is empty.
            if (stylePath || option.value.empty()) {
                problem = stylePath ? "--style given twice" : bad;
                return false;
            }
            stylePath = option.value;
        } else if (option.name == "--box") {
            // Asks for exactly six integers: "0,0,0,3,3,2" passes, while "0,0,0,3,3" or an empty
            // item gives nothing.
            const auto v = CommandArguments::ParseList<int32_t>(option.value, ',', 6);
            // The test of v has to stand before the comparisons, which dereference it. A start may
            // equal its end, so "4,4,0,4,4,0" names a single cube, while "5,0,0,4,9,0" is refused
            // because 5 is greater than 4.
            if (options.box || !v || (*v)[0] > (*v)[3] || (*v)[1] > (*v)[4] || (*v)[2] > (*v)[5]) {
                problem = options.box ? "--box given twice"
                                      : bad + " (X0,Y0,Z0,X1,Y1,Z1, each start at most its end)";
                return false;
            }
            // Only the order of the corners has been checked at this point, not whether they lie
            // within the map.
            options.box = CubeBox{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
        }
    }
    return true;
}

} // namespace

// Everything that can be judged from the words alone is checked before a file is opened, so a
// usage error costs no reading. After that the map and style are loaded, the model is written, and
// cars without a record are reported last.
int RunExportCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "export", Synopsis);
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, OptionRules(), problem))
        return report.Usage(problem);
    // Comes before ReadOptions, so a bad option value does not keep the help from being shown.
    if (words.HelpAsked()) {
        io.out << Help;
        return CommandReport::Success;
    }
    MapExport::Options options;
    std::optional<std::string> stylePath;
    if (!ReadOptions(words.Options(), options, stylePath, problem))
        return report.Usage(problem);
    if (words.Operands().size() != 2)
        return report.Usage(words.Operands().size() < 2 ? "MAP and OUT are required"
                                                        : "too many arguments");
    const std::string& mapPath = words.Operands()[0];
    const std::string& outPath = words.Operands()[1];
    if (MapInput::IsStream(outPath))
        return report.Usage("OUT cannot be standard output: a model is replaced only once it "
                            "is complete (name a file)");
    // An extension without a format is turned away here, before the map and style are loaded.
    if (!MapExport::FormatFor(outPath))
        return report.Usage("OUT must end in .glb, .gltf or .obj: \"" + outPath + "\"");
    // Applies only to a style named by option; otherwise its path is worked out from the map
    // later.
    if (MapInput::IsStream(mapPath) && stylePath && MapInput::IsStream(*stylePath))
        return report.Usage("MAP and STYLE cannot both be standard input");

    CityMap map;
    CZantStyle loaded;
    // A filled result is the exit status, and the reason has already been reported, so it is
    // passed on as it is.
    if (const auto failed =
            CommandMapFiles::ReadMapAndStyle(mapPath, stylePath, io, report, map, loaded))
        return *failed;

    std::unique_ptr<ProgressSink> progress;
    // Export takes a sink by reference, so quiet runs get a NullProgress. The terminal line is
    // given the exporter's own ProgressSteps as its total.
    if (io.progress != TerminalProgress::Line::None)
        progress =
            std::make_unique<TerminalProgress>(io.err, MapExport::ProgressSteps, io.progress);
    else
        progress = std::make_unique<NullProgress>();
    MapExport exporter;
    std::string reason;
    const MapExport::Outcome outcome =
        exporter.Export(map, loaded, options, outPath, *progress, &reason);
    progress.reset(); // ends the progress line before any message
    // Every outcome but Written ends the command with a failure and the exporter's reason.
    if (outcome != MapExport::Outcome::Written)
        return report.Fail("cannot export " + outPath + ": " + reason);
    // Asked after the export, because the exporter keeps the count. Cars left out do not change
    // the exit status. ReadMapAndStyle does not mention unbound cars, so this is where the user
    // hears of them.
    if (exporter.MissingCars() > 0)
        report.Note("warning: " + std::to_string(exporter.MissingCars()) +
                    " car(s) have no car record in the style and were left out");
    return CommandReport::Success;
}

} // namespace t7
