// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReplaceTilesCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "core/edit/TileReplace.h"
#include "core/map/CityMap.h"
#include "core/map/CubeBox.h"

#include <cstdint>
#include <optional>

namespace t7 {

namespace {

// Replaces one tile number by another in a map file and saves the result under a second name.
// ReadOptions turns the words into a ReplaceOptions, refusing repeated options and requiring both
// tile numbers. RunReplaceTilesCommand then reads the map with its style, has TileReplace::Run
// work out an edit, applies that edit to the map in memory and saves it. Any failure on the way
// returns before the count is printed.
constexpr const char* Synopsis = "replace-tiles IN OUT --from A --to B [--faces lids|sides|both] "
                                 "[--box X0,Y0,Z0,X1,Y1,Z1] [--style STYLE]";

constexpr const char* Help =
    "Usage: t7map replace-tiles IN OUT --from A --to B [options]\n"
    "Reads the map IN with its style, replaces tile A by tile B on the chosen faces of\n"
    "every cube, hidden faces included, and saves the map as OUT as convert does. Prints\n"
    "\"N faces changed in M cubes\" on standard output. Only those tile numbers change.\n"
    "\n"
    "  --from A                   the tile to replace, 1..255\n"
    "  --to B                     the tile to put in its place, 1..255\n"
    "  --faces lids|sides|both    lids take lid tiles, sides side tiles (both)\n"
    "  --box X0,Y0,Z0,X1,Y1,Z1    only the cubes of this box, both ends included, each\n"
    "                             start not above its end, inside the map (the whole map)\n"
    "  --style STYLE              the style file; without it, the one the map names in\n"
    "                             the folder of IN\n"
    "\n"
    "IN or STYLE (not both) may be - for standard input. OUT cannot be standard output.\n";

// from and to have no default, so an unset one shows that its option is missing. The other fields
// start at the widest choice, both kinds of face and the whole grid.
struct ReplaceOptions {
    std::optional<uint8_t> from, to;
    TileFaces faces = TileFaces::Both;
    CubeBox box = CubeBox::WholeGrid();
    std::optional<std::string> stylePath;
};

// Fills options from the option words; on false problem says what is wrong.
bool ReadOptions(const std::vector<CommandArguments::Option>& given, ReplaceOptions& options,
                 std::string& problem) {
    // faces and box hold valid defaults and cannot tell whether they were given; "--faces both"
    // looks the same as no option. These flags catch the repetition, while from, to and stylePath
    // show it by having a value.
    bool facesGiven = false, boxGiven = false;
    for (const CommandArguments::Option& option : given) {
        const std::string& word = option.name;
        const std::string& value = option.value;
        const std::string bad = "bad value for " + word + ": \"" + value + "\"";
        // True the first time an option is seen; otherwise it leaves the message in problem, so
        // that the caller only has to return false.
        const auto once = [&](bool seen) {
            if (seen)
                problem = word + " given twice";
            return !seen;
        };
        if (word == "--from" || word == "--to") {
            // A reference to the chosen field, so that one check and one assignment serve both
            // options.
            std::optional<uint8_t>& tile = word == "--from" ? options.from : options.to;
            if (!once(tile.has_value()))
                return false;
            // Parsed as int so that 256 is seen as too large; narrowed to a byte first, it would
            // turn into 0. The cast below is exact for 1..255.
            const auto v = CommandArguments::ParseNumber<int>(value);
            if (!v || *v < 1 || *v > 255) {
                problem = bad + " (a tile number, 1..255)";
                return false;
            }
            tile = uint8_t(*v);
        } else if (word == "--faces") {
            if (!once(facesGiven))
                return false;
            facesGiven = true;
            if (value == "lids") {
                options.faces = TileFaces::Lids;
            } else if (value == "sides") {
                options.faces = TileFaces::Sides;
            } else if (value == "both") {
                options.faces = TileFaces::Both;
            } else {
                problem = bad + " (lids, sides or both)";
                return false;
            }
        } else if (word == "--box") {
            if (!once(boxGiven))
                return false;
            boxGiven = true;
            const auto v = CommandArguments::ParseList<int32_t>(value, ',', 6);
            // A list that did not parse becomes CubeBox{}, which leaves InsideGrid to decide every
            // case; refusing a malformed value thus depends on CubeBox{} not counting as inside.
            // "0,0,0,255,255,5" is the whole map and passes, while "5,0,0,4,0,0" fails because its
            // start is above its end.
            const CubeBox box =
                v ? CubeBox{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]} : CubeBox{};
            if (!box.InsideGrid()) {
                problem = bad + " (X0,Y0,Z0,X1,Y1,Z1 inside the map, 0..255 and layers 0..5, "
                                "each start not above its end)";
                return false;
            }
            options.box = box;
        } else if (word == "--style") {
            if (!once(options.stylePath.has_value()))
                return false;
            if (value.empty()) {
                problem = "--style needs a style file";
                return false;
            }
            options.stylePath = value;
        }
    }
    // Checked after the loop because the options may come in any order. When both are missing,
    // --from is the one named.
    if (!options.from || !options.to) {
        problem = !options.from ? "--from is required" : "--to is required";
        return false;
    }
    return true;
}

} // namespace

int RunReplaceTilesCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "replace-tiles", Synopsis);
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args,
                     {{"--from", true},
                      {"--to", true},
                      {"--faces", true},
                      {"--box", true},
                      {"--style", true}},
                     problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << Help;
        return CommandReport::Success;
    }
    ReplaceOptions options;
    if (!ReadOptions(words.Options(), options, problem))
        return report.Usage(problem);
    // This has to precede the indexing of the operands below, which needs both IN and OUT to be
    // there. An empty text means no problem.
    if (const std::string inOut =
            CommandMapFiles::InAndOutProblem(words.Operands(), options.stylePath);
        !inOut.empty())
        return report.Usage(inOut);
    const std::string& in = words.Operands()[0];
    const std::string& outPath = words.Operands()[1];

    CityMap map;
    std::vector<uint8_t> models;
    if (const auto failed =
            CommandMapFiles::ReadMapWithStyle(in, options.stylePath, io, report, map, models))
        return *failed;
    // The dereferences rely on ReadOptions having returned true only with both tiles set. The
    // changes come back as an edit, to be applied to the same map it was worked out from.
    const TileReplace::Result result =
        TileReplace::Run(map.grid, *options.from, *options.to, options.faces, options.box);
    if (!result.edit.ApplyTo(map))
        return report.Fail("the tiles could not be replaced"); // cannot happen: made on map
    // models goes from the reading to the saving without being altered here. The count is printed
    // after a successful save, so seeing it means that OUT was written.
    if (const int status = CommandMapFiles::Save(map, models, outPath, io, report);
        status != CommandReport::Success)
        return status;
    io.out << TileReplace::CountText(result.faces, result.cubes).English() << '\n';
    return CommandReport::Success;
}

} // namespace t7
