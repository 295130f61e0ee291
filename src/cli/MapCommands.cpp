// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MapCommands.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/JsonWriter.h"
#include "cli/MapInput.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace t7 {

namespace {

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

constexpr const char* SampleHelp =
    "Usage: t7map sample DIR\n"
    "Writes the demonstration city DIR/city.cmp and its style DIR/STYLE001.gry, creating\n"
    "DIR when needed. The same bytes every time.\n";

} // namespace

int RunInfoCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "info", "info MAP [--json]");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--json", false}}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << InfoHelp;
        return CommandReport::Success;
    }
    const bool json = !words.Options().empty();
    if (words.Operands().size() != 1)
        return report.Usage("needs one map file");
    const std::string& path = words.Operands()[0];
    CityMap map;
    std::vector<uint8_t> bytes;
    if (const auto failed = CommandMapFiles::ReadMap(path, io, report, map, &bytes))
        return *failed;

    size_t cars = 0;
    for (const MapObject& object : map.objects)
        cars += object.IsCar();
    NullProgress quiet;
    CompressedLayout layout;
    layout.Build(map.grid, quiet);

    const char* format = MapReader::IsQuickFile(bytes) ? "quick" : "compressed";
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

int RunConvertCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "convert", "convert IN OUT [--style STYLE]");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--style", true}}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << ConvertHelp;
        return CommandReport::Success;
    }
    std::optional<std::string> stylePath;
    for (const CommandArguments::Option& option : words.Options()) {
        if (stylePath)
            return report.Usage("--style given twice");
        if (option.value.empty())
            return report.Usage("--style needs a style file");
        stylePath = option.value;
    }
    if (words.Operands().size() != 2)
        return report.Usage("needs two map files, IN and OUT");
    const std::string& in = words.Operands()[0];
    const std::string& outPath = words.Operands()[1];
    if (MapInput::IsStream(outPath))
        return report.Usage("OUT cannot be standard output: a save replaces a file only once "
                            "it is complete (name a file, or ./- for one called -)");
    if (MapInput::IsStream(in) && stylePath && MapInput::IsStream(*stylePath))
        return report.Usage("IN and STYLE cannot both be standard input");

    CityMap map;
    std::vector<uint8_t> models;
    if (const auto failed =
            CommandMapFiles::ReadMapWithStyle(in, stylePath, io, report, map, models))
        return *failed;
    return CommandMapFiles::Save(map, models, outPath, io, report);
}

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
    if (words.Operands().size() != 1 || words.Operands()[0].empty())
        return report.Usage("needs one folder");
    if (MapInput::IsStream(words.Operands()[0]))
        return report.Usage("DIR cannot be standard output: the sample is two files (name a "
                            "folder, or ./- for one called -)");
    const std::filesystem::path dir(words.Operands()[0]);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return report.Fail("cannot create the folder " + dir.string() + ": " + error.message());

    const std::string mapPath = (dir / "city.cmp").string();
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
