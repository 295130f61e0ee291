// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MapCommands.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/JsonWriter.h"
#include "cli/MapInput.h"
#include "core/check/MapChecker.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/StyleSummary.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace t7 {

namespace {

// Runs the map commands info, convert, check and sample, which share one shape: parse the words,
// answer a request for help, refuse bad operands with a usage error, then read, work, and print or
// save. A step that fails returns its exit status at once, so nothing after it runs. Maps are read
// and saved through CommandMapFiles. The convert and check commands take their style path from
// StyleOption; check fills a MapChecker and hands it to one of two printers, while sample writes a
// style, loads it back and saves the city with it.
constexpr const char* InfoHelp =
    "Usage: t7map info MAP [--json]\n"
    "Prints what the map MAP holds as \"key: value\" lines:\n"
    "  format                compressed or quick\n"
    "  style                 the number of the style the map is drawn with\n"
    "  objects               objects, cars included\n"
    "  cars                  the objects that are cars\n"
    "  pass-through-bytes    bytes of the section kept unchanged\n"
    "  pass-through-records  records of the section kept unchanged\n"
    "  distinct-blocks       distinct 8-byte blocks in the grid\n"
    "  distinct-columns      column records a compressed save of the map stores\n"
    "\n"
    "  --json  print the same as one JSON object with these keys, the format a string\n"
    "          and every other value a number\n"
    "\n"
    "MAP may be - for standard input.\n";

constexpr const char* ConvertHelp =
    "Usage: t7map convert IN OUT [--style STYLE]\n"
    "Reads the map IN with its style, binds its cars to the style and saves it as OUT\n"
    "exactly as the editor's Save would: in the quick format when OUT ends in .t7 (any\n"
    "case), in the game's compressed format otherwise. Nothing is written when the map\n"
    "or its style cannot be read.\n"
    "\n"
    "  --style STYLE  the style file to read; without it, the style file the map names,\n"
    "                 in the folder of IN\n"
    "\n"
    "IN or STYLE (not both) may be - for standard input; a map read from standard input\n"
    "finds the style it names in the current folder. OUT cannot be standard output: a\n"
    "save replaces the file only once the whole new file is written.\n";

// The codes, places and JSON keys listed here are produced by MapProblem and the two printers
// below, so a change on either side needs the same change on the other.
constexpr const char* CheckHelp =
    "Usage: t7map check MAP [--style STYLE] [--json]\n"
    "Checks the map MAP against its style for what the game would draw wrongly or refuse,\n"
    "and prints one line per problem, \"CODE: PLACE: MESSAGE\", errors first, then a last\n"
    "line \"N errors, M warnings\". The codes:\n"
    "  lid-tile-missing     error    a lid tile number the style does not have\n"
    "  side-tile-missing    error    a side face's tile number the style does not have\n"
    "  object-type-missing  error    an object type the style does not have\n"
    "  car-model-missing    warning  a car model the style lacks (kept, not drawn)\n"
    "  object-outside-map   error    an object at x or y 16384 or more, or z 384 or more\n"
    "  object-buried        warning  an object or car inside a building block that is\n"
    "                                not flat\n"
    "  slope-unknown        warning  a slope number from 45 to 63, which has no shape\n"
    "  block-type-unknown   warning  block type 6 or 7\n"
    "  duplicate-object     warning  an object the same in all 14 bytes as an earlier one\n"
    "  too-many-blocks      error    more than 65536 distinct blocks: the map cannot be\n"
    "                                saved in the compressed format\n"
    "PLACE is X,Y,Z for a cube, \"object N\" for an object (N counts from 0 in file\n"
    "order) and \"map\" for the whole map.\n"
    "\n"
    "  --style STYLE  the style file to check against; without it, the style file the\n"
    "                 map names, in the folder of MAP\n"
    "  --json         print one JSON document instead: {\"problems\": [{\"code\",\n"
    "                 \"severity\" (error or warning), \"message\", and \"x\", \"y\", \"z\"\n"
    "                 for a cube or \"object\" for an object}], \"errors\", \"warnings\"}\n"
    "\n"
    "MAP or STYLE (not both) may be - for standard input. Exit status: 0 no problem,\n"
    "1 a problem found or the map or its style unreadable, 2 usage error.\n";

// Both file names are plain text here but are built in RunSampleCommand, from "city.cmp" and
// SampleStyle::StyleNumber, so a change there needs one here.
constexpr const char* SampleHelp =
    "Usage: t7map sample DIR\n"
    "Writes the demonstration city DIR/city.cmp and its style DIR/STYLE001.gry, creating\n"
    "DIR when needed. The same bytes every time.\n";

// The one --style option of words, given in usage as it is wrong; nothing without one.
std::optional<std::string> StyleOption(const CommandArguments& words, std::string& usage) {
    // Callers pass the string that Parse was given and take any text in it for a usage error, so
    // it has to be empty on entry and stays untouched when the options are fine.
    std::optional<std::string> stylePath;
    for (const CommandArguments::Option& option : words.Options()) {
        if (option.name != "--style")
            continue;
        // The repeat is tested first, so a second --style is reported as a repeat even when its
        // value is empty.
        if (stylePath)
            usage = "--style given twice";
        else if (option.value.empty())
            usage = "--style needs a style file";
        // Set even after a problem, because the next turn knows a repeat by it; callers look at
        // usage before they use the path.
        stylePath = option.value;
    }
    return stylePath;
}

// The problems as lines, then a count line.
void PrintProblems(const MapChecker& checker, std::ostream& out) {
    std::string text;
    for (size_t row = 0; row < checker.Count(); ++row) {
        checker.At(row).AppendLine(text);
        text += '\n';
        // The text goes out each time it reaches 64 KiB, which bounds the memory held however many
        // problems there are.
        if (text.size() >= (size_t(1) << 16)) {
            out << text;
            text.clear();
        }
    }
    // Stands outside the loop, so a map with no problems still gets its count line, as the only
    // line.
    text += MapChecker::CountText(checker.ErrorCount(), checker.WarningCount()).English();
    text += '\n';
    out << text;
}

// The problems as one JSON document.
void PrintProblemsJson(const MapChecker& checker, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("problems");
    json.BeginArray();
    std::string message;
    for (size_t row = 0; row < checker.Count(); ++row) {
        const MapProblem& p = checker.At(row);
        json.BeginObject();
        json.Key("code");
        json.String(MapProblem::CodeName(p.code));
        json.Key("severity");
        json.String(MapProblem::SeverityName(p.GetSeverity()));
        json.Key("message");
        // AppendMessage adds to the string it is given, so the one string that serves all rows is
        // emptied for each.
        message.clear();
        p.AppendMessage(message);
        json.String(message);
        // A problem of the whole map gets neither a position nor an object number, so readers of
        // the JSON must expect objects without these keys.
        if (p.place == MapProblem::Place::Cube) {
            json.Key("x");
            json.Number(p.x);
            json.Key("y");
            json.Number(p.y);
            json.Key("z");
            json.Number(p.z);
        } else if (p.place == MapProblem::Place::Object) {
            json.Key("object");
            json.Number(int64_t(p.object));
        }
        json.EndObject();
    }
    json.EndArray();
    json.Key("errors");
    json.Number(int64_t(checker.ErrorCount()));
    json.Key("warnings");
    json.Number(int64_t(checker.WarningCount()));
    json.EndObject();
    // The outermost EndObject has handed all held text to out, so this newline lands after the
    // document; written earlier, it could overtake text still in the writer.
    out << '\n';
}

} // namespace

// Asks for the map alone and names no style. Most values are read off the map directly, but the
// two distinct counts need a CompressedLayout built from the grid, and the format needs the bytes
// of the file.
int RunInfoCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "info", "info MAP [--json]");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--json", false}}, problem))
        return report.Usage(problem);
    // Help is answered before the operands are counted, so it can be asked for without naming a
    // map.
    if (words.HelpAsked()) {
        io.out << InfoHelp;
        return CommandReport::Success;
    }
    // Parse is told of --json alone, so any option means JSON. A second option would call for a
    // test by name, as in RunCheckCommand.
    const bool json = !words.Options().empty();
    if (words.Operands().size() != 1)
        return report.Usage("needs one map file");
    const std::string& path = words.Operands()[0];
    CityMap map;
    std::vector<uint8_t> bytes;
    // A value returned is the exit status of a failed read, passed on as it is. The raw bytes are
    // kept beside the map because the format is told from them further down, not from the path,
    // which for standard input says nothing.
    if (const auto failed = CommandMapFiles::ReadMap(path, io, report, map, &bytes))
        return *failed;

    size_t cars = 0;
    for (const MapObject& object : map.objects)
        cars += object.IsCar();
    NullProgress quiet;
    CompressedLayout layout;
    // Built whichever format the map came in, because the distinct counts describe what a
    // compressed save would store.
    layout.Build(map.grid, quiet);

    const char* format = MapReader::IsQuickFile(bytes) ? "quick" : "compressed";
    // Both outputs walk this one table, so the lines and the JSON keep the same keys in the same
    // order; a key added or renamed here must follow in InfoHelp.
    const std::pair<const char*, int64_t> counts[] = {
        {"style", map.styleNumber},
        {"objects", int64_t(map.objects.size())},
        {"cars", int64_t(cars)},
        {"pass-through-bytes", int64_t(map.passThroughData.size())},
        {"pass-through-records", int64_t(map.passThroughRecords.size())},
        {"distinct-blocks", int64_t(layout.Blocks().size())},
        {"distinct-columns", int64_t(layout.ColumnRecordCount())},
    };
    if (json) {
        JsonWriter out(io.out);
        out.BeginObject().Key("format").String(format);
        for (const auto& [key, value] : counts)
            out.Key(key).Number(value);
        out.EndObject();
        io.out << '\n';
    } else {
        io.out << "format: " << format << '\n';
        for (const auto& [key, value] : counts)
            io.out << key << ": " << value << '\n';
    }
    return CommandReport::Success;
}

// Reads map and style together, since the save needs the car models the style yields as well as
// the map. OUT is touched only by the last step, so a usage error or a failed read leaves it
// alone.
int RunConvertCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "convert", "convert IN OUT [--style STYLE]");
    CommandArguments words;
    std::string problem;
    // The flag says whether the option takes a value: --style does, while --json in the other
    // commands does not.
    if (!words.Parse(args, {{"--style", true}}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << ConvertHelp;
        return CommandReport::Success;
    }
    const std::optional<std::string> stylePath = StyleOption(words, problem);
    if (!problem.empty())
        return report.Usage(problem);
    // This check has to refuse fewer than two operands, as both are indexed right after it.
    if (const std::string inOut = CommandMapFiles::InAndOutProblem(words.Operands(), stylePath);
        !inOut.empty())
        return report.Usage(inOut);
    const std::string& in = words.Operands()[0];
    const std::string& outPath = words.Operands()[1];

    CityMap map;
    std::vector<uint8_t> models;
    if (const auto failed =
            CommandMapFiles::ReadMapWithStyle(in, stylePath, io, report, map, models))
        return *failed;
    // No format is chosen here: Save gets the path, and its result is the exit status of the
    // command.
    return CommandMapFiles::Save(map, models, outPath, io, report);
}

// Reads the map first, as its styleNumber picks the style file when no --style is given, then
// binds the cars to that style and runs the checker over the result.
int RunCheckCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "check", "check MAP [--style STYLE] [--json]");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--style", true}, {"--json", false}}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << CheckHelp;
        return CommandReport::Success;
    }
    const std::optional<std::string> stylePath = StyleOption(words, problem);
    if (!problem.empty())
        return report.Usage(problem);
    // Here --style may be among the options too, so a non-empty list does not yet mean JSON.
    const bool json = std::any_of(words.Options().begin(), words.Options().end(),
                                  [](const auto& option) { return option.name == "--json"; });
    if (words.Operands().size() != 1)
        return report.Usage("needs one map file");
    const std::string& path = words.Operands()[0];
    // Standard input can be read to its end just once, so it cannot supply both. Only a style path
    // the user gave is compared; one derived from the map is worked out later.
    if (MapInput::IsStream(path) && stylePath && MapInput::IsStream(*stylePath))
        return report.Usage("MAP and STYLE cannot both be standard input");

    CityMap map;
    if (const auto failed = CommandMapFiles::ReadMap(path, io, report, map))
        return *failed;
    const std::string style = stylePath ? *stylePath : StylePathFor(path, map.styleNumber);
    StyleSummary summary;
    if (!CommandMapFiles::LoadSummary(summary, style, io, report))
        return report.Fail("cannot read the style file " + MapInput::DisplayName(style));
    map.BindCars(summary.carModels); // a car the style lacks is a problem of its own

    MapChecker checker;
    // The summary is moved into the checker, so BindCars has to take its carModels before this
    // call.
    checker.CheckAll(map, std::move(summary));
    if (json)
        PrintProblemsJson(checker, io.out);
    else
        PrintProblems(checker, io.out);
    // Errors and warnings weigh the same here: a single warning, such as a duplicate object,
    // already gives Failure.
    return checker.Count() == 0 ? CommandReport::Success : CommandReport::Failure;
}

// Writes the style first and the city second, because saving the city takes the car models of the
// style as read back from disk. Nothing is removed when a later step fails, so the folder or the
// style file may remain.
int RunSampleCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "sample", "sample DIR");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << SampleHelp;
        return CommandReport::Success;
    }
    // An empty operand is refused along with a missing one, as it names no folder.
    if (words.Operands().size() != 1 || words.Operands()[0].empty())
        return report.Usage("needs one folder");
    // IsStream matches exactly "-", which is why "./-" gets past this test.
    if (MapInput::IsStream(words.Operands()[0]))
        return report.Usage("DIR cannot be standard output: the sample is two files (name a "
                            "folder, or ./- for one called -)");
    const std::filesystem::path dir(words.Operands()[0]);
    std::error_code error;
    // With an error_code, file system failures are reported instead of thrown. A folder that
    // already exists sets no error, so the command can be run again on the same DIR.
    std::filesystem::create_directories(dir, error);
    if (error)
        return report.Fail("cannot create the folder " + dir.string() + ": " + error.message());

    const std::string mapPath = (dir / "city.cmp").string();
    // The same function gives RunCheckCommand the style of a map, so the naming rule for style
    // files stays in one place.
    const std::string stylePath = StylePathFor(mapPath, SampleStyle::StyleNumber);
    std::string reason;
    if (!SampleStyle::Build().WriteFile(stylePath, &reason))
        return report.Fail("cannot write " + stylePath + ": " + reason);
    // The map is saved through the style as loaded from disk, as the editor would save it.
    CZantStyle style;
    if (!CommandMapFiles::LoadStyle(style, stylePath, io, report))
        return report.Fail("cannot read the style file " + stylePath);
    return CommandMapFiles::Save(SampleCity::Build(), style.CarModelNumbers(), mapPath, io, report);
}

} // namespace t7
