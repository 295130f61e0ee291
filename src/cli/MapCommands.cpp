// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MapCommands.h"

#include "cli/CommandArguments.h"
#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "cli/TerminalProgress.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace t7 {

namespace {

constexpr const char* InfoHelp =
    "Usage: t7map info MAP\n"
    "Prints what the map MAP holds as \"key: value\" lines:\n"
    "  format                compressed or quick\n"
    "  style                 the number of the style the map is drawn with\n"
    "  objects               objects, cars included\n"
    "  cars                  the objects that are cars\n"
    "  pass-through-bytes    bytes of the section kept unchanged\n"
    "  pass-through-records  records of the section kept unchanged\n"
    "  distinct-blocks       distinct 8-byte blocks in the grid\n"
    "  distinct-columns      column records a compressed save of the map stores\n"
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

// Passes the style loader's messages on as lines naming the style.
class StreamMessages final : public MessageSink {
public:
    StreamMessages(const CommandReport& report, std::string source)
        : m_report(report), m_source(std::move(source)) {}
    void Message(const std::string& text) override { m_report.Note(m_source + ": " + text); }

private:
    const CommandReport& m_report;
    std::string m_source;
};

// Reads the map at path ("-": standard input) into map, keeping the file's bytes when asked.
// Nothing on success; on failure, reports why and gives the exit status.
std::optional<int> ReadMap(const std::string& path, const CommandIo& io,
                           const CommandReport& report, CityMap& map,
                           std::vector<uint8_t>* keptBytes = nullptr) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!MapInput::ReadBytes(path, io.in, bytes, reason) || !MapReader::Parse(bytes, map, &reason))
        return report.Fail(MapInput::DisplayName(path) + ": " + reason);
    if (keptBytes)
        keptBytes->swap(bytes);
    return std::nullopt;
}

bool LoadStyle(CZantStyle& style, const std::string& path, const CommandIo& io,
               const CommandReport& report) {
    StreamMessages messages(report, MapInput::DisplayName(path));
    if (!MapInput::IsStream(path))
        return style.Load(path, messages);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!MapInput::ReadBytes(path, io.in, bytes, reason)) {
        messages.Message(reason);
        return false;
    }
    return style.LoadBytes(bytes, messages);
}

// The model numbers of the car records of the style at path ("-": standard input), which is all
// a save needs of a style; its warnings about those records are reported.
bool LoadCarModels(std::vector<uint8_t>& models, const std::string& path, const CommandIo& io,
                   const CommandReport& report) {
    StreamMessages messages(report, MapInput::DisplayName(path));
    if (!MapInput::IsStream(path))
        return CZantStyle::LoadCarModelNumbers(path, models, messages);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!MapInput::ReadBytes(path, io.in, bytes, reason)) {
        messages.Message(reason);
        return false;
    }
    models = StyleReader::CarModelNumbers(bytes, messages);
    return true;
}

// Saves map at path as the editor's Save does, with the style's car model numbers carModels:
// quick format for a ".t7" name, compressed for any other.
int Save(const CityMap& map, std::span<const uint8_t> carModels, const std::string& path,
         const CommandIo& io, const CommandReport& report) {
    std::string reason;
    if (IsQuickFormatName(path)) {
        if (!map.WriteQuick(path, carModels, &reason))
            return report.Fail("cannot save " + path + ": " + reason);
        return CommandReport::Success;
    }
    std::unique_ptr<ProgressSink> progress;
    if (io.progress != TerminalProgress::Line::None)
        progress = std::make_unique<TerminalProgress>(io.err, 256, io.progress);
    else
        progress = std::make_unique<NullProgress>();
    const CityMap::SaveOutcome outcome = map.WriteCompressed(path, carModels, *progress, &reason);
    progress.reset(); // ends the progress line before any message
    switch (outcome) {
    case CityMap::SaveOutcome::Saved:
        return CommandReport::Success;
    case CityMap::SaveOutcome::Cancelled:
        return report.Fail("the save of " + path + " was cancelled");
    default:
        return report.Fail("cannot save " + path + ": " + reason);
    }
}

} // namespace

int RunInfoCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "info", "info MAP");
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << InfoHelp;
        return CommandReport::Success;
    }
    if (words.Operands().size() != 1)
        return report.Usage("needs one map file");
    const std::string& path = words.Operands()[0];
    CityMap map;
    std::vector<uint8_t> bytes;
    if (const auto failed = ReadMap(path, io, report, map, &bytes))
        return *failed;

    size_t cars = 0;
    for (const MapObject& object : map.objects)
        cars += object.IsCar();
    NullProgress quiet;
    CompressedLayout layout;
    layout.Build(map.grid, quiet);

    io.out << "format: " << (MapReader::IsQuickFile(bytes) ? "quick" : "compressed") << '\n'
           << "style: " << map.styleNumber << '\n'
           << "objects: " << map.objects.size() << '\n'
           << "cars: " << cars << '\n'
           << "pass-through-bytes: " << map.passThroughData.size() << '\n'
           << "pass-through-records: " << map.passThroughRecords.size() << '\n'
           << "distinct-blocks: " << layout.Blocks().size() << '\n'
           << "distinct-columns: " << layout.ColumnRecordCount() << '\n';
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
    if (const auto failed = ReadMap(in, io, report, map))
        return *failed;
    const std::string style = stylePath ? *stylePath : StylePathFor(in, map.styleNumber);
    std::vector<uint8_t> models;
    if (!LoadCarModels(models, style, io, report))
        return report.Fail("cannot read the style file " + MapInput::DisplayName(style));
    if (const size_t unbound = map.BindCars(models))
        report.Note("warning: " + CityMap::UnboundCarsMessage(unbound).English());
    return Save(map, models, outPath, io, report);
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
    if (!LoadStyle(style, stylePath, io, report))
        return report.Fail("cannot read the style file " + stylePath);
    return Save(SampleCity::Build(), style.CarModelNumbers(), mapPath, io, report);
}

} // namespace t7
