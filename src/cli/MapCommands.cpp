#include "cli/MapCommands.h"

#include "cli/TerminalProgress.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileFormat.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace t7 {

namespace {

constexpr int Success = 0, Failure = 1, UsageError = 2;

int Usage(std::ostream& err, const std::string& problem) {
    err << "t7map: " << problem << "\nTry 't7map --help' for more information.\n";
    return UsageError;
}

int Fail(std::ostream& err, const std::string& text) {
    err << "t7map: " << text << '\n';
    return Failure;
}

// Passes the style loader's messages on as warnings naming the style file.
class StreamMessages final : public MessageSink {
public:
    StreamMessages(std::ostream& out, std::string source)
        : m_out(out), m_source(std::move(source)) {}
    void Message(const std::string& text) override {
        m_out << "t7map: " << m_source << ": " << text << '\n';
    }

private:
    std::ostream& m_out;
    std::string m_source;
};

// The first 32-bit word of the file, which tells the two map formats apart.
std::optional<uint32_t> VersionWord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    uint8_t bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return std::nullopt;
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

bool LoadStyle(CZantStyle& style, const std::string& path, std::ostream& err) {
    StreamMessages messages(err, path);
    return style.Load(path, messages);
}

// The model numbers of the car records of the style file at path, which is all a save needs of
// a style; its warnings about those records go to err.
bool LoadCarModels(std::vector<uint8_t>& models, const std::string& path, std::ostream& err) {
    StreamMessages messages(err, path);
    return CZantStyle::LoadCarModelNumbers(path, models, messages);
}

// Saves map at path as the editor's Save does, with the style's car model numbers carModels:
// quick format for a ".t7" name, compressed for any other.
int Save(const CityMap& map, std::span<const uint8_t> carModels, const std::string& path,
         std::ostream& err, bool showProgress) {
    std::string reason;
    if (IsQuickFormatName(path)) {
        if (!map.WriteQuick(path, carModels, &reason))
            return Fail(err, "cannot save " + path + ": " + reason);
        return Success;
    }
    std::unique_ptr<ProgressSink> progress;
    if (showProgress)
        progress = std::make_unique<TerminalProgress>(err);
    else
        progress = std::make_unique<NullProgress>();
    const CityMap::SaveOutcome outcome = map.WriteCompressed(path, carModels, *progress, &reason);
    progress.reset(); // ends the progress line before any message
    switch (outcome) {
    case CityMap::SaveOutcome::Saved:
        return Success;
    case CityMap::SaveOutcome::Cancelled:
        return Fail(err, "the save of " + path + " was cancelled");
    default:
        return Fail(err, "cannot save " + path + ": " + reason);
    }
}

} // namespace

int RunInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0].starts_with("--"))
        return Usage(err, "info takes one map file: t7map info MAP");
    const std::string& path = args[0];
    CityMap map;
    std::string reason;
    if (!map.ReadMapFile(path, &reason))
        return Fail(err, path + ": " + reason);
    const std::optional<uint32_t> version = VersionWord(path);
    if (!version)
        return Fail(err, path + ": cannot read the file again");

    size_t cars = 0;
    for (const MapObject& object : map.objects)
        cars += object.IsCar();
    NullProgress quiet;
    CompressedLayout layout;
    layout.Build(map.grid, quiet);

    out << "format: " << (*version == MapFileFormat::QuickVersion ? "quick" : "compressed") << '\n'
        << "style: " << map.styleNumber << '\n'
        << "objects: " << map.objects.size() << '\n'
        << "cars: " << cars << '\n'
        << "pass-through-bytes: " << map.passThroughData.size() << '\n'
        << "pass-through-records: " << map.passThroughRecords.size() << '\n'
        << "distinct-blocks: " << layout.Blocks().size() << '\n'
        << "distinct-columns: " << layout.ColumnRecordCount() << '\n';
    return Success;
}

int RunConvertCommand(const std::vector<std::string>& args, std::ostream& err, bool showProgress) {
    std::vector<std::string> files;
    std::optional<std::string> stylePath;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--style") {
            if (i + 1 >= args.size())
                return Usage(err, "--style needs a style file");
            if (stylePath)
                return Usage(err, "--style given twice");
            stylePath = args[++i];
        } else if (word.starts_with("--style=")) {
            if (stylePath)
                return Usage(err, "--style given twice");
            stylePath = word.substr(8);
        } else if (word.starts_with("--")) {
            return Usage(err, "convert has no option " + word);
        } else {
            files.push_back(word);
        }
    }
    if (files.size() != 2)
        return Usage(err, "convert takes two map files: t7map convert IN OUT [--style STYLE]");
    if (stylePath && stylePath->empty())
        return Usage(err, "--style needs a style file");
    const std::string& in = files[0];
    const std::string& outPath = files[1];

    CityMap map;
    std::string reason;
    if (!map.ReadMapFile(in, &reason))
        return Fail(err, in + ": " + reason);
    const std::string style = stylePath ? *stylePath : StylePathFor(in, map.styleNumber);
    std::vector<uint8_t> models;
    if (!LoadCarModels(models, style, err))
        return Fail(err, "cannot read the style file " + style);
    map.BindCars(models);
    return Save(map, models, outPath, err, showProgress);
}

int RunSampleCommand(const std::vector<std::string>& args, std::ostream& err, bool showProgress) {
    if (args.size() != 1 || args[0].starts_with("--") || args[0].empty())
        return Usage(err, "sample takes one folder: t7map sample DIR");
    const std::filesystem::path dir(args[0]);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return Fail(err, "cannot create the folder " + dir.string() + ": " + error.message());

    const std::string mapPath = (dir / "city.cmp").string();
    const std::string stylePath = StylePathFor(mapPath, SampleStyle::StyleNumber);
    std::string reason;
    if (!SampleStyle::Build().WriteFile(stylePath, &reason))
        return Fail(err, "cannot write " + stylePath + ": " + reason);
    // The map is saved through the style as loaded from disk, as the editor would save it.
    CZantStyle style;
    if (!LoadStyle(style, stylePath, err))
        return Fail(err, "cannot read the style file " + stylePath);
    return Save(SampleCity::Build(), style.CarModelNumbers(), mapPath, err, showProgress);
}

} // namespace t7
