// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds two maps to the map difference: the input's first two bytes (little-endian) give the
// length of map A's fuzz input (see MapFuzzInput), the rest is map B's. Where both parse:
//
// - a map differs from itself in nothing, and A from B exactly when they are unequal;
// - the listed cubes, in grid order, hold A's block before and B's after, and putting every
//   after block into A's grid gives B's grid; the same for the object records, index by index;
// - the difference from B to A lists the same things the other way round;
// - a small difference also goes through "t7map diff" in both its outputs, map B read from
//   standard input and map A from a file kept in memory: a line per listed thing, then the
//   count, and the exit status saying whether they differ.

#include "MapFuzzInput.h"

#include "cli/CommandIo.h"
#include "cli/DiffCommand.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/MapDifference.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using Change = t7::MapDifference::Object::Change;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Checks d, the difference from a to b, against both maps, and that applying it to a copy of a
// gives b; work is that copy, reused from input to input.
void CheckDifference(const t7::MapDifference& d, const t7::CityMap& a, const t7::CityMap& b,
                     t7::CityMap& work) {
    work = a;
    size_t previous = 0;
    for (size_t i = 0; i < d.Cubes().size(); ++i) {
        const t7::MapDifference::Cube& c = d.Cubes()[i];
        Require(t7::MapGrid::Contains(c.x, c.y, c.z));
        const size_t at = t7::MapGrid::Index(c.x, c.y, c.z);
        Require(i == 0 || at > previous);
        previous = at;
        Require(c.before == a.grid.At(c.x, c.y, c.z) && c.after == b.grid.At(c.x, c.y, c.z));
        Require(c.before != c.after);
        work.grid.At(c.x, c.y, c.z) = c.after;
    }

    for (size_t i = 0; i < d.Objects().size(); ++i) {
        const t7::MapDifference::Object& o = d.Objects()[i];
        Require(i == 0 || o.index > d.Objects()[i - 1].index);
        Require(o.before.has_value() == (o.index < a.objects.size()));
        Require(o.after.has_value() == (o.index < b.objects.size()));
        Require(!o.before || *o.before == a.objects[o.index]);
        Require(!o.after || *o.after == b.objects[o.index]);
        switch (o.change) {
        case Change::Added:
            Require(!o.before && o.after);
            break;
        case Change::Removed:
            Require(o.before && !o.after);
            break;
        case Change::Changed:
            Require(o.before && o.after && !(*o.before == *o.after));
            Require(!t7::MapDifference::ChangedFields(*o.before, *o.after).empty());
            break;
        }
        if (o.after) {
            if (o.index >= work.objects.size())
                work.objects.resize(o.index + 1);
            work.objects[o.index] = *o.after;
        }
    }
    work.objects.resize(b.objects.size());
    Require(work.objects == b.objects);

    Require(d.PassThroughDiffers() ==
            (a.passThroughData != b.passThroughData || a.passThroughBlock != b.passThroughBlock ||
             a.passThroughRecords != b.passThroughRecords));
    Require(d.StyleBefore() == a.styleNumber && d.StyleAfter() == b.styleNumber);
    // The listed cubes and records were all that differed besides these.
    work.passThroughData = b.passThroughData;
    work.passThroughBlock = b.passThroughBlock;
    work.passThroughRecords = b.passThroughRecords;
    work.styleNumber = b.styleNumber;
    Require(t7::MapFuzzInput::SameMap(work, b));
    Require(d.Empty() == t7::MapFuzzInput::SameMap(a, b));
}

// The difference the other way lists the same cubes and records, before and after swapped.
void CheckMirror(const t7::MapDifference& d, const t7::MapDifference& back) {
    Require(d.Cubes().size() == back.Cubes().size());
    for (size_t i = 0; i < d.Cubes().size(); ++i) {
        const t7::MapDifference::Cube &c = d.Cubes()[i], &r = back.Cubes()[i];
        Require(c.x == r.x && c.y == r.y && c.z == r.z);
        Require(c.before == r.after && c.after == r.before);
    }
    Require(d.Objects().size() == back.Objects().size());
    for (size_t i = 0; i < d.Objects().size(); ++i) {
        const t7::MapDifference::Object &o = d.Objects()[i], &r = back.Objects()[i];
        Require(o.index == r.index && o.before == r.after && o.after == r.before);
    }
    Require(d.PassThroughDiffers() == back.PassThroughDiffers());
    Require(d.StyleDiffers() == back.StyleDiffers());
}

size_t Lines(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// Runs "t7map diff" on A's file bytes (a file in memory) and B's (standard input).
void CheckCommand(const std::vector<uint8_t>& fileA, const std::vector<uint8_t>& fileB,
                  const t7::MapDifference& d) {
    const int fd = memfd_create("map-a", 0);
    if (fd < 0)
        return;
    const bool written = write(fd, fileA.data(), fileA.size()) == ssize_t(fileA.size());
    const std::string pathA = "/proc/self/fd/" + std::to_string(fd);
    for (const bool json : {false, true}) {
        if (!written)
            break;
        std::istringstream in(std::string(fileB.begin(), fileB.end()));
        std::ostringstream out, err;
        const t7::CommandIo io{in, out, err};
        std::vector<std::string> args{pathA, "-"};
        if (json)
            args.emplace_back("--json");
        const int status = t7::RunDiffCommand(args, io);
        Require(status == (d.Empty() ? 0 : 1));
        Require(err.str().empty());
        const std::string text = out.str();
        Require(!text.empty() && text.back() == '\n');
        if (json) {
            Require(Lines(text) == 1 && text.front() == '{');
        } else {
            const size_t extra = size_t(d.PassThroughDiffers()) + size_t(d.StyleDiffers());
            Require(Lines(text) == d.Cubes().size() + d.Objects().size() + extra + 1);
            const size_t last = text.rfind('\n', text.size() - 2);
            const std::string summary = text.substr(last == std::string::npos ? 0 : last + 1);
            Require(d.Empty() ? summary == "no differences\n"
                              : summary.find(" differ") != std::string::npos);
        }
    }
    close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Reused from input to input, as the editor reuses its maps: no grid is allocated here.
    static t7::CityMap a, b, work;
    static std::vector<uint8_t> fileA, fileB;
    if (size < 2)
        return -1;
    const size_t split = std::min<size_t>(size - 2, size_t(data[0]) | size_t(data[1]) << 8);
    t7::MapFuzzInput::ExpandInto({data + 2, split}, fileA);
    t7::MapFuzzInput::ExpandInto({data + 2 + split, size - 2 - split}, fileB);
    if (!t7::MapReader::Parse(fileA, a) || !t7::MapReader::Parse(fileB, b))
        return -1;

    Require(t7::MapDifference::Between(a, a).Empty());
    const t7::MapDifference d = t7::MapDifference::Between(a, b);
    CheckDifference(d, a, b, work);
    CheckMirror(d, t7::MapDifference::Between(b, a));

    // The command's output grows with the difference; a few thousand lines show its paths.
    constexpr size_t CommandLines = 4096;
    if (d.Cubes().size() + d.Objects().size() <= CommandLines)
        CheckCommand(fileA, fileB, d);
    return 0;
}
