// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandMapFiles.h"

#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "cli/TerminalProgress.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"
#include "core/style/StyleSummary.h"

#include <memory>
#include <span>
#include <utility>

namespace t7 {

namespace {

// Passes the style loader's messages on as lines naming the style.
class StreamMessages final : public MessageSink {
public:
    StreamMessages(const CommandReport& report, std::string source)
        : m_report(report), m_source(std::move(source)) {}
    void Message(const std::string& text) override { m_report.Note(m_source + ": " + text); }

private:
    // The report is held by reference, so it must outlive this object. Each instance here is a
    // local of one call that was itself handed the report, which keeps that true.
    const CommandReport& m_report;
    std::string m_source;
};

// Reads what a command needs of the style at path ("-": standard input): fromFile(path, messages)
// reads a file, fromBytes(bytes, messages) the bytes of standard input. What the style's reader
// says is reported in lines naming the style. False when the style cannot be read.
template <class FromFile, class FromBytes>
bool ReadStyle(const std::string& path, const CommandIo& io, const CommandReport& report,
               FromFile fromFile, FromBytes fromBytes) {
    // Built before the path is looked at, so a file's messages, a stream's messages and a failed
    // read of standard input all carry the same name in front.
    StreamMessages messages(report, MapInput::DisplayName(path));
    // A named file is handed on as a path and its bytes are not read here; only the stream case
    // needs the buffer below.
    if (!MapInput::IsStream(path))
        return fromFile(path, messages);
    std::vector<uint8_t> bytes;
    std::string reason;
    // The reason goes through messages rather than Fail, so the caller keeps the choice of whether
    // and how to report the failure itself.
    if (!MapInput::ReadBytes(path, io.in, bytes, reason)) {
        messages.Message(reason);
        return false;
    }
    // The span only borrows bytes, which die when this function returns, so fromBytes must finish
    // its reading before it returns and keep no view of them.
    return fromBytes(std::span<const uint8_t>(bytes), messages);
}

} // namespace

// The result reads the other way round from a bool: a filled optional is the exit status of a
// failure, already reported, and an empty one means map is ready. Callers therefore write "if
// (const auto failed = ReadMap(...)) return *failed;".
std::optional<int> CommandMapFiles::ReadMap(const std::string& path, const CommandIo& io,
                                            const CommandReport& report, CityMap& map,
                                            std::vector<uint8_t>* keptBytes) {
    std::vector<uint8_t> bytes;
    std::string reason;
    // Parse runs only after the bytes were read, so reason comes from whichever of the two steps
    // failed.
    if (!MapInput::ReadBytes(path, io.in, bytes, reason) || !MapReader::Parse(bytes, map, &reason))
        return report.Fail(MapInput::DisplayName(path) + ": " + reason);
    // Done only once the parse has succeeded, so a failure leaves the caller's vector as it was.
    // The swap hands over the buffer without copying it, and the vector's old content goes away
    // with the local.
    if (keptBytes)
        keptBytes->swap(bytes);
    return std::nullopt;
}

// Gives a bool because its callers want different exit statuses for the same failure: diff returns
// 2, while ReadMapAndStyle returns Failure.
bool CommandMapFiles::ReadSourceMap(const std::string& path, const CommandIo& io,
                                    const CommandReport& report, CityMap& map) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (MapInput::ReadBytes(path, io.in, bytes, reason) && MapReader::Parse(bytes, map, &reason))
        return true;
    // Only the message is wanted here; the status that Fail returns is dropped.
    report.Fail("cannot read map " + MapInput::DisplayName(path) + ": " + reason);
    return false;
}

bool CommandMapFiles::LoadStyle(CZantStyle& style, const std::string& path, const CommandIo& io,
                                const CommandReport& report) {
    // These messages are reported as they arrive, even when the load then fails. ReadStyleOf
    // instead collects them and reports them only after a successful load.
    StreamMessages messages(report, MapInput::DisplayName(path));
    return MapInput::LoadStyle(path, io.in, style, messages);
}

bool CommandMapFiles::LoadCarModels(std::vector<uint8_t>& models, const std::string& path,
                                    const CommandIo& io, const CommandReport& report) {
    // Both lambdas fill models through the captured reference, and ReadStyle runs exactly one of
    // them, or neither when standard input cannot be read. For standard input, true means that the
    // bytes were read; whatever the reader finds in them is told through messages alone.
    return ReadStyle(
        path, io, report,
        [&](const std::string& file, MessageSink& messages) {
            return CZantStyle::LoadCarModelNumbers(file, models, messages);
        },
        [&](std::span<const uint8_t> bytes, MessageSink& messages) {
            models = StyleReader::CarModelNumbers(bytes, messages);
            return true;
        });
}

bool CommandMapFiles::LoadSummary(StyleSummary& summary, const std::string& path,
                                  const CommandIo& io, const CommandReport& report) {
    // Follows the same two routes as LoadCarModels, with summary as the target. A change to how
    // one treats files or standard input most likely belongs in the other too.
    return ReadStyle(
        path, io, report,
        [&](const std::string& file, MessageSink& messages) {
            return CZantStyle::LoadSummary(file, summary, messages);
        },
        [&](std::span<const uint8_t> bytes, MessageSink& messages) {
            summary = StyleReader::Summary(bytes, messages);
            return true;
        });
}

std::optional<int> CommandMapFiles::ReadMapWithStyle(const std::string& in,
                                                     const std::optional<std::string>& stylePath,
                                                     const CommandIo& io,
                                                     const CommandReport& report, CityMap& map,
                                                     std::vector<uint8_t>& models) {
    // The map has to come first: without a stylePath, its styleNumber decides which style file is
    // opened next.
    if (const auto failed = ReadMap(in, io, report, map))
        return *failed;
    const std::string style = stylePath ? *stylePath : StylePathFor(in, map.styleNumber);
    if (!LoadCarModels(models, style, io, report))
        return report.Fail("cannot read the style file " + MapInput::DisplayName(style));
    // BindCars gives the number of cars left unbound. Any number above zero only causes a warning,
    // and the function still succeeds.
    if (const size_t unbound = map.BindCars(models))
        report.Note("warning: " + CityMap::UnboundCarsMessage(unbound).English());
    return std::nullopt;
}

std::optional<int> CommandMapFiles::ReadMapAndStyle(const std::string& mapPath,
                                                    const std::optional<std::string>& stylePath,
                                                    const CommandIo& io,
                                                    const CommandReport& report, CityMap& map,
                                                    CZantStyle& style) {
    // ReadSourceMap has already said why, so just the status is returned; a second Fail would
    // print two lines for one fault.
    if (!ReadSourceMap(mapPath, io, report, map))
        return CommandReport::Failure;
    return ReadStyleOf(map, mapPath, stylePath, io, report, style);
}

std::optional<int> CommandMapFiles::ReadStyleOf(CityMap& map, const std::string& mapPath,
                                                const std::optional<std::string>& stylePath,
                                                const CommandIo& io, const CommandReport& report,
                                                CZantStyle& style) {
    const std::string path = stylePath ? *stylePath : StylePathFor(mapPath, map.styleNumber);
    // Held back until the outcome is known. A failed load prints the single "cannot open style
    // file" line and drops what was collected; a successful one prints each message as a warning.
    CollectingMessages messages;
    if (!MapInput::LoadStyle(path, io.in, style, messages))
        return report.Fail("cannot open style file " + MapInput::DisplayName(path));
    for (const std::string& message : messages.messages)
        report.Note("warning: style " + MapInput::DisplayName(path) + ": " + message);
    // The unbound count is ignored here, unlike in ReadMapWithStyle, so a caller that cares must
    // find out for itself, as the export command does with MissingCars().
    map.BindCars(style.CarModelNumbers());
    return std::nullopt;
}

std::string CommandMapFiles::InAndOutProblem(const std::vector<std::string>& operands,
                                             const std::optional<std::string>& stylePath) {
    // Must stay the first check, since the ones below index operands[0] and operands[1].
    if (operands.size() != 2)
        return "needs two map files, IN and OUT";
    if (MapInput::IsStream(operands[1]))
        return "OUT cannot be standard output: a save replaces a file only once it is complete "
               "(name a file, or ./- for one called -)";
    // Standard input can be consumed only once, so it cannot supply both files.
    if (MapInput::IsStream(operands[0]) && stylePath && MapInput::IsStream(*stylePath))
        return "IN and STYLE cannot both be standard input";
    return {};
}

int CommandMapFiles::Save(const CityMap& map, std::span<const uint8_t> carModels,
                          const std::string& path, const CommandIo& io,
                          const CommandReport& report) {
    std::string reason;
    // The name alone picks the format. The quick save takes no progress sink, so io.progress has
    // no effect on it.
    if (IsQuickFormatName(path)) {
        if (!map.WriteQuick(path, carModels, &reason))
            return report.Fail("cannot save " + path + ": " + reason);
        return CommandReport::Success;
    }
    std::unique_ptr<ProgressSink> progress;
    // WriteCompressed takes the sink by reference, so a silent save still needs an object;
    // NullProgress fills that place.
    if (io.progress != TerminalProgress::Line::None)
        progress = std::make_unique<TerminalProgress>(io.err, 256, io.progress);
    else
        progress = std::make_unique<NullProgress>();
    const CityMap::SaveOutcome outcome = map.WriteCompressed(path, carModels, *progress, &reason);
    progress.reset(); // ends the progress line before any message
    // A cancelled save has its own message without reason; any outcome not named here is reported
    // as a failure with it.
    switch (outcome) {
    case CityMap::SaveOutcome::Saved:
        return CommandReport::Success;
    case CityMap::SaveOutcome::Cancelled:
        return report.Fail("the save of " + path + " was cancelled");
    default:
        return report.Fail("cannot save " + path + ": " + reason);
    }
}

} // namespace t7
