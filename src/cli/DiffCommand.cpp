// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DiffCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/JsonWriter.h"
#include "cli/MapInput.h"
#include "core/map/CityMap.h"
#include "core/map/MapDifference.h"

#include <cstring>

namespace t7 {

namespace {

// Handed to CommandReport, which shows it after a usage error. The first line of Help repeats
// these words, so a changed option has to be edited in both.
constexpr const char* Synopsis = "diff A B [--json]";

// Spells out the line forms, JSON keys and exit statuses produced by PrintText, PrintJson and
// RunDiffCommand below; a change to any of them needs the same change here.
constexpr const char* Help =
    "Usage: t7map diff A B [--json]\n"
    "Compares the map B with the map A: their cubes, object records, pass-through\n"
    "sections and style numbers. No style is read; cars are compared by the model\n"
    "numbers the files store. Prints, in this order:\n"
    "  cube X,Y,Z: OLD -> NEW    each changed cube in layer, row, column order, OLD and\n"
    "                            NEW its 8 bytes in hex in file order\n"
    "  object N: added|removed|changed ...\n"
    "                            each record that differs, compared index by index,\n"
    "                            a changed one with its fields that differ (x 96 -> 160)\n"
    "  pass-through: changed     when the sections kept unchanged differ\n"
    "  style: OLD -> NEW         when the style numbers differ\n"
    "and last \"N cubes, M objects differ\" (and what else does) or \"no differences\".\n"
    "A or B may be /dev/null, as version control gives for a map added or removed:\n"
    "then \"map added\" or \"map removed\" is printed.\n"
    "\n"
    "  --json  print one JSON object instead: {\"cubes\": [{\"x\", \"y\", \"z\", \"old\",\n"
    "          \"new\"}], \"objects\": [{\"index\", \"change\", \"fields\": {\"x\": [old, "
    "new]}}],\n"
    "          \"passThrough\": true|false, \"style\": [old, new] or null}; a map added or\n"
    "          removed gives {\"map\": \"added\"} or {\"map\": \"removed\"}\n"
    "\n"
    "A or B (not both) may be - for standard input.\n"
    "Exit status: 0 the maps are alike, 1 they differ, 2 usage error or a map that\n"
    "cannot be read.\n";

// Matched as plain text against the operands and never opened, so it works the same on a system
// that has no such path.
constexpr const char* NoMap = "/dev/null";

// Gives the bytes of the block in the order they lie in memory, two lowercase digits each, without
// separators. Both output forms use it, so a cube reads the same in text and in JSON.
std::string Hex(const Block& block) {
    static constexpr char Digits[] = "0123456789abcdef";
    uint8_t bytes[sizeof(Block)];
    std::memcpy(bytes, &block, sizeof bytes);
    std::string text;
    for (const uint8_t b : bytes) {
        // The high half of the byte comes first: 0x3a gives 3 from the shift and 10 from the mask,
        // hence "3a".
        text += Digits[b >> 4];
        text += Digits[b & 15];
    }
    return text;
}

const char* ChangeName(MapDifference::Object::Change change) {
    switch (change) {
    case MapDifference::Object::Change::Added:
        return "added";
    case MapDifference::Object::Change::Removed:
        return "removed";
    case MapDifference::Object::Change::Changed:
        return "changed";
    }
    // Reached only by a value outside the three enumerators; it gives every path a return value.
    return "changed";
}

// "N things" with the singular for one.
std::string Count(size_t n, const char* singular, const char* plural) {
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

// Collects the whole report in one string and writes it once at the end. The lines follow the
// order in which the difference holds its cubes and objects; nothing is sorted here.
void PrintText(const MapDifference& d, std::ostream& out) {
    std::string text;
    for (const MapDifference::Cube& c : d.Cubes())
        text += "cube " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                std::to_string(c.z) + ": " + Hex(c.before) + " -> " + Hex(c.after) + "\n";
    for (const MapDifference::Object& o : d.Objects()) {
        text += "object " + std::to_string(o.index) + ": " + ChangeName(o.change);
        // Only a changed record is sure to have both sides. An added or removed one lacks a side,
        // so dereferencing both pointers outside this test would be wrong; its line ends after the
        // word.
        if (o.change == MapDifference::Object::Change::Changed) {
            // Starts as a space and becomes a comma after the first field, giving "object 4:
            // changed x 96 -> 160" and then ", " before each further field.
            const char* separator = " ";
            for (const MapDifference::Field& f :
                 MapDifference::ChangedFields(*o.before, *o.after)) {
                text += separator + std::string(f.name) + " " + std::to_string(f.before) + " -> " +
                        std::to_string(f.after);
                separator = ", ";
            }
        }
        text += "\n";
    }
    if (d.PassThroughDiffers())
        text += "pass-through: changed\n";
    if (d.StyleDiffers())
        text += "style: " + std::to_string(d.StyleBefore()) + " -> " +
                std::to_string(d.StyleAfter()) + "\n";
    // The last line is always a summary. One changed cube, no changed objects and a new style
    // number give "1 cube, 0 objects differ, style differs".
    if (d.Empty()) {
        text += "no differences\n";
    } else {
        text += Count(d.Cubes().size(), "cube", "cubes") + ", " +
                Count(d.Objects().size(), "object", "objects") + " differ";
        if (d.PassThroughDiffers())
            text += ", pass-through differs";
        if (d.StyleDiffers())
            text += ", style differs";
        text += "\n";
    }
    out << text;
}

// The four top-level keys are written whatever the result: lists without entries come out as empty
// arrays and an unchanged style as null, so a reader need not test whether a key is there.
void PrintJson(const MapDifference& d, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject().Key("cubes").BeginArray();
    for (const MapDifference::Cube& c : d.Cubes())
        json.BeginObject()
            .Key("x")
            .Number(c.x)
            .Key("y")
            .Number(c.y)
            .Key("z")
            .Number(c.z)
            .Key("old")
            .String(Hex(c.before))
            .Key("new")
            .String(Hex(c.after))
            .EndObject();
    json.EndArray().Key("objects").BeginArray();
    for (const MapDifference::Object& o : d.Objects()) {
        json.BeginObject()
            .Key("index")
            .Number(int64_t(o.index))
            .Key("change")
            .String(ChangeName(o.change))
            .Key("fields")
            .BeginObject();
        // An added or removed record lists every field, null on the side it is missing from.
        const std::vector<MapDifference::Field> fields =
            o.before && o.after ? MapDifference::ChangedFields(*o.before, *o.after)
                                : MapDifference::Fields(o.before ? *o.before : *o.after);
        // Whether a value or null is written depends on which record exists, not on the field. An
        // added record whose x is 96 gives "x": [null, 96], a removed one [96, null], and a
        // changed one both numbers.
        for (const MapDifference::Field& f : fields) {
            json.Key(f.name).BeginArray();
            if (o.before)
                json.Number(f.before);
            else
                json.Null();
            if (o.after)
                json.Number(f.after);
            else
                json.Null();
            json.EndArray();
        }
        // The first call closes "fields", the second the record itself.
        json.EndObject().EndObject();
    }
    json.EndArray().Key("passThrough").Bool(d.PassThroughDiffers()).Key("style");
    if (d.StyleDiffers())
        json.BeginArray().Number(d.StyleBefore()).Number(d.StyleAfter()).EndArray();
    else
        json.Null();
    json.EndObject();
    out << '\n';
}

} // namespace

// Checks the words first, then reads A and B in that order, and only then compares. Messages about
// trouble go to io.err through report, while the differences go to io.out, so the output can be
// piped.
int RunDiffCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "diff", Synopsis);
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--json", false}}, problem))
        return report.Usage(problem);
    // Answered before the operands are counted, so "diff --help" works without any maps.
    if (words.HelpAsked()) {
        io.out << Help;
        return CommandReport::Success;
    }
    // Parse accepts no option but --json, so the presence of any option means that one. Giving it
    // twice changes nothing.
    const bool json = !words.Options().empty();
    if (words.Operands().size() != 2)
        return report.Usage(words.Operands().size() < 2 ? "A and B are required"
                                                        : "too many arguments");
    const std::string& a = words.Operands()[0];
    const std::string& b = words.Operands()[1];
    if (MapInput::IsStream(a) && MapInput::IsStream(b))
        return report.Usage("A and B cannot both be standard input");

    // A map that cannot be read is trouble, as in diff(1), not a difference.
    constexpr int Trouble = 2;
    CityMap maps[2];
    for (int side = 0; side < 2; ++side) {
        const std::string& path = side == 0 ? a : b;
        // This side's map stays as constructed. With /dev/null on both sides, two such maps go on
        // to the ordinary comparison.
        if (path == NoMap)
            continue;
        if (!CommandMapFiles::ReadSourceMap(path, io, report, maps[side]))
            return Trouble;
    }
    // True when exactly one side is missing. The other map has been read by now, so an unreadable
    // one has already returned 2 instead of being called added or removed.
    if ((a == NoMap) != (b == NoMap)) {
        const char* what = a == NoMap ? "added" : "removed";
        if (json)
            JsonWriter(io.out).BeginObject().Key("map").String(what).EndObject();
        else
            io.out << "map " << what;
        io.out << '\n';
        // Failure is the value 1, which here means that the maps differ; nothing is reported as an
        // error.
        return CommandReport::Failure;
    }
    const MapDifference difference = MapDifference::Between(maps[0], maps[1]);
    if (json)
        PrintJson(difference, io.out);
    else
        PrintText(difference, io.out);
    io.out.flush();
    return difference.Empty() ? CommandReport::Success : CommandReport::Failure;
}

} // namespace t7
