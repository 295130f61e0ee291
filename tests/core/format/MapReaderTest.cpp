// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/MapReader.h"

#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "fixtures/MapFileBuilder.h"
#include "fixtures/MapFixtures.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// The fields differ from one another and from zero, so a decoder that swaps or drops one fails the
// comparison. Tests tell blocks apart by the lid.
Block MakeBlock(uint8_t lid, uint16_t type = 0x0025) {
    Block b;
    b.type = type;
    b.ext = 0x81;
    b.left = 1;
    b.right = 2;
    b.top = 3;
    b.bottom = 4;
    b.lid = lid;
    return b;
}

std::vector<uint8_t> CompressedBytesOf(const CityMap& map) {
    CompressedLayout layout;
    NullProgress progress;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns one. The layout must be built from the same grid before the bytes are
    // made from it.
    EXPECT_TRUE(layout.Build(map.grid, progress));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MapFileWriter::CompressedBytes(map, layout, {}, bytes));
    return bytes;
}

std::vector<uint8_t> QuickBytesOf(const CityMap& map) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MapFileWriter::QuickBytes(map, {}, bytes));
    return bytes;
}

// The first value of a record is the number of empty layers at the top; the values after it are
// block table indexes for the remaining layers, going down to layer 5. So {5, 2} leaves layers 0
// to 4 empty and puts block 2, which is c, in layer 5.
TEST(MapReader, DecodesColumnRecordsOfEveryShape) {
    const Block a = MakeBlock(10), b = MakeBlock(11), c = MakeBlock(12);
    MapFileBuilder file;
    file.AddBlock(a);
    file.AddBlock(b);
    file.AddBlock(c);
    // This block gets index 3, after a, b and c. It gives a record a way to leave a gap below its
    // first filled layer.
    file.AddBlock(Block{});
    const uint32_t full = file.AddColumnRecord({0, 0, 1, 2, 0, 1, 2});
    const uint32_t lowest = file.AddColumnRecord({5, 2});
    // Two layers are empty, then layers 2 to 5 take blocks 3, 0, 3 and 1, which gives e, e, e, a,
    // e, b.
    const uint32_t holes = file.AddColumnRecord({2, 3, 0, 3, 1}); // zero-block indexes below
    // A count of 6 or more leaves the whole column empty.
    const uint32_t beyond = file.AddColumnRecord({7}); // reads no index, even at the very end
    const uint32_t none = file.AddColumnRecord({6});
    file.columnOffsets[0] = full;
    file.columnOffsets[1] = lowest;
    file.columnOffsets[2] = holes + 1; // odd: used with its lowest bit cleared
    file.columnOffsets[3] = beyond;
    // Columns are numbered y * 256 + x, so this is (255, 255), the last entry. The loop below
    // stops short of it to keep this value.
    file.columnOffsets[256 * 255 + 255] = lowest;
    for (size_t i = 4; i < 65536 - 1; ++i)
        file.columnOffsets[i] = none;

    CityMap map = RandomMap(3); // every cube must be overwritten
    ASSERT_TRUE(MapReader::Parse(file.Build(), map));

    struct Expect {
        int x, y;
        std::array<Block, 6> layers;
    };
    const Block e{};
    // Layers are listed from z 0, the top, to z 5. Column (100, 100) stands for the many that
    // share the count-6 record.
    const Expect expected[] = {
        {0, 0, {a, b, c, a, b, c}},     {1, 0, {e, e, e, e, e, c}}, {2, 0, {e, e, e, a, e, b}},
        {3, 0, {e, e, e, e, e, e}},     {4, 0, {e, e, e, e, e, e}}, {100, 100, {e, e, e, e, e, e}},
        {255, 255, {e, e, e, e, e, c}},
    };
    for (const Expect& want : expected) {
        for (int z = 0; z < 6; ++z)
            EXPECT_EQ(map.grid.At(want.x, want.y, z), want.layers[size_t(z)])
                << "x " << want.x << " y " << want.y << " z " << z;
    }
}

// Appends the values low byte first and returns the byte offset of the record, ready to go into
// columnOffsets. It doesn't check the count against the number of values, so it can also make a
// record that is cut short.
uint32_t AddRecord(MapFileBuilder& file, const std::vector<uint16_t>& values) {
    const auto at = uint32_t(file.columnData.size());
    for (uint16_t v : values) {
        file.columnData.push_back(uint8_t(v));
        file.columnData.push_back(uint8_t(v >> 8));
    }
    return at;
}

// A record that ends the column data has fewer bytes behind it than a full record needs.
TEST(MapReader, RecordsAtTheEndOfTheColumnDataDecodeWhole) {
    const Block a = MakeBlock(10), b = MakeBlock(11), c = MakeBlock(12);
    const Block e{};
    struct Case {
        std::vector<uint16_t> record;
        std::array<Block, 6> layers;
    };
    // The records take 14, 12, 8, 4, 2 and 2 bytes. A reader that fetches a full 14 bytes each
    // time would run past the data on all but the first, so these cases check that the short ones
    // are still decoded fully.
    const Case cases[] = {
        {{0, 0, 1, 2, 2, 1, 0}, {a, b, c, c, b, a}},
        {{1, 2, 2, 1, 0, 0}, {e, c, c, b, a, a}},
        {{3, 1, 0, 2}, {e, e, e, b, a, c}},
        {{5, 2}, {e, e, e, e, e, c}},
        {{6}, {e, e, e, e, e, e}},
        {{9}, {e, e, e, e, e, e}},
    };
    for (const Case& want : cases) {
        MapFileBuilder file;
        for (const Block& block : {a, b, c})
            file.AddBlock(block);
        const uint32_t plain = file.AddColumnRecord({0, 0, 0, 0, 0, 0, 0});
        // This has to be the last addition to the column data, or the record would have other
        // bytes behind it and the case would prove nothing.
        const uint32_t last = AddRecord(file, want.record);
        // Each other column gets a in all six layers. The neighbour checked below thus shows
        // whether decoding the last record disturbed the one before it.
        std::fill(file.columnOffsets.begin(), file.columnOffsets.end(), plain);
        file.columnOffsets[65535] = last;
        CityMap map;
        std::string reason;
        ASSERT_TRUE(MapReader::Parse(file.Build(), map, &reason)) << reason;
        for (int z = 0; z < 6; ++z) {
            EXPECT_EQ(map.grid.At(255, 255, z), want.layers[size_t(z)])
                << "record of " << want.record.size() << " values, z " << z;
            EXPECT_EQ(map.grid.At(254, 255, z), a);
        }
    }
}

// Whatever kind each fault is, the message names the first faulty column in column order and,
// in that column, the first check that fails: offset, record length, then the lowest layer.
TEST(MapReader, TheFirstFaultyColumnIsReported) {
    struct Fault {
        // The column's index in the offset table, y * 256 + x: 300 is (44, 1).
        size_t column;
        std::vector<uint16_t> record; // empty: the offset points past the column data
    };
    struct Case {
        const char* name;
        std::vector<Fault> faults;
        // Compared as a whole, so numbers and wording both have to match the reader's message.
        const char* reason;
    };
    // The column data holds a sound 14-byte record at 0 and the faulty records behind it, so
    // that the first faulty record starts at file offset 262172 + 14 = 262186.
    const Case cases[] = {
        {"an index fault before an offset fault",
         {{3, {4, 0, 7}}, {300, {}}},
         "column (x 3, y 0), layer 5: block index 7 at file offset 262190 is outside the block "
         "table, which holds 2 blocks"},
        {"an offset fault before a length fault",
         {{300, {}}, {1000, {3, 1}}},
         "column (x 44, y 1): its offset-table entry at file offset 1228 points to byte 4000 of "
         "the column data, which is 18 bytes long"},
        {"the lowest of two bad layers",
         {{65535, {2, 0, 5, 1, 9}}},
         "column (x 255, y 255), layer 3: block index 5 at file offset 262190 is outside the "
         "block table, which holds 2 blocks"},
        {"a length fault before an index fault in a later column",
         {{70, {0, 0, 0, 0, 0, 0, 0}}, {71, {2, 9, 9, 9, 9}}},
         "column (x 71, y 0), layer 2: block index 9 at file offset 262202 is outside the block "
         "table, which holds 2 blocks"},
    };
    const CityMap before = RandomMap(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFileBuilder file;
        file.AddBlock(Block{});
        file.AddBlock(MakeBlock(9));
        file.AddColumnRecord({0, 0, 1, 0, 1, 0, 1});
        // Records are appended in the order of the list, so adding or reordering faults moves the
        // file offsets in the expected messages. 4000 lies far behind the few dozen bytes of
        // column data.
        for (const Fault& fault : c.faults)
            file.columnOffsets[fault.column] =
                fault.record.empty() ? 4000 : AddRecord(file, fault.record);
        // The map starts with contents, so a reader that writes columns before it meets the fault
        // would fail the comparison below.
        CityMap map = before;
        std::string reason;
        EXPECT_FALSE(MapReader::Parse(file.Build(), map, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(map, before);
    }
}

TEST(MapReader, TheVersionWordAloneDecidesTheFormat) {
    RandomMapShape noCars; // the bytes below are written without a style
    noCars.cars = 0;
    CityMap source = RandomMap(11, noCars);
    const std::vector<uint8_t> compressed = CompressedBytesOf(source);
    const std::vector<uint8_t> quick = QuickBytesOf(source);
    TempFolder folder;
    // Names that suggest the other format.
    TempFolder::Write(folder.File("quick.cmp"), quick);
    TempFolder::Write(folder.File("compressed.t7"), compressed);
    for (const char* name : {"quick.cmp", "compressed.t7"}) {
        CityMap map;
        std::string reason;
        ASSERT_TRUE(map.ReadMapFile(folder.File(name), &reason)) << name << ": " << reason;
        EXPECT_EQ(map, source) << name;
    }
    // A quick file's column data and block table sizes are not looked at.
    std::vector<uint8_t> quickWithSizes = quick;
    // Bytes 16 to 23 hold the two sizes, four bytes each, so both become 0xFFFFFFFF. In a
    // compressed file sizes like these make the read fail.
    std::fill(quickWithSizes.begin() + 16, quickWithSizes.begin() + 24, 0xFF);
    CityMap fromQuick;
    ASSERT_TRUE(MapReader::Parse(quickWithSizes, fromQuick));
    EXPECT_EQ(fromQuick, source);

    // The list takes the neighbours on both sides of 14164 as well as both ends of the range, so a
    // reader that compared with less-than or greater-than would not pass. Each of these words is
    // read as the compressed format.
    for (uint32_t version : {0u, 1u, 14163u, 14165u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> bytes = compressed;
        // The version is the first four bytes of the file; the sizes and sections behind it stay
        // as they were.
        std::memcpy(bytes.data(), &version, 4);
        CityMap map;
        ASSERT_TRUE(MapReader::Parse(bytes, map)) << version;
        EXPECT_EQ(map, source) << version;
    }
}

// Object records are 14 bytes and pass-through records 35, and a section size that isn't a
// multiple is rounded down to whole records. The two remainders are treated differently: the
// object one belongs to the next section, the record one is ignored.
TEST(MapReader, OddSectionSizesFollowTheFormatsRounding) {
    MapFileBuilder file;
    file.styleNumber = 200;
    file.headerBytes5to7 = {1, 2, 3};
    file.AddBlock(Block{});
    file.AddColumnRecord({0, 0, 0, 0, 0, 0, 0});
    MapObject car;
    car.type = 77; // a model number: not bound by reading
    car.remap = 0x85;
    car.x = 0x1234;
    car.roll = 0xBEEF;
    file.objects.resize(14);
    std::memcpy(file.objects.data(), &car, 14);
    // Five more bytes than one object: they are the start of the pass-through data.
    file.objectSize = 14 + 5;
    file.passThroughData = {1, 2, 3, 4, 5, 6, 7, 8};
    file.passThroughSize = 8;
    file.passThroughBlock[0] = 0xAA;
    file.passThroughBlock[107] = 0xBB;
    // 80 bytes give 80 / 35 = 2 records.
    file.records.assign(35 * 2 + 10, 0x5A); // 10 bytes past the second record
    // The first byte of the second record gets its own value, so a wrong record length shows in
    // the last check.
    file.records[35] = 0x11;
    file.trailing = {9, 9, 9};

    std::vector<uint8_t> bytes = file.Build();
    // The record remainder may also be missing altogether.
    for (size_t cut : {size_t(0), size_t(10)}) {
        CityMap map;
        // The three trailing bytes are dropped both times. With a cut of 10 the file ends right
        // behind the second record, although the header still promises 80 bytes, and it has to be
        // read all the same.
        ASSERT_TRUE(
            MapReader::Parse(std::span<const uint8_t>(bytes).first(bytes.size() - 3 - cut), map));
        EXPECT_EQ(map.styleNumber, 200);
        ASSERT_EQ(map.objects.size(), 1u);
        EXPECT_EQ(map.objects[0], car);
        EXPECT_EQ(map.passThroughData, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(map.passThroughBlock[0], 0xAA);
        EXPECT_EQ(map.passThroughBlock[107], 0xBB);
        ASSERT_EQ(map.passThroughRecords.size(), 2u);
        EXPECT_EQ(map.passThroughRecords[1][0], 0x11);
    }
}

TEST(MapReader, FailsOnAFileThatCannotBeOpened) {
    TempFolder folder;
    const CityMap before = RandomMap(5);
    for (const std::string& path : {folder.File("missing.cmp"), folder.File("")}) {
        CityMap map = before;
        std::string reason;
        EXPECT_FALSE(map.ReadMapFile(path, &reason)) << path;
        EXPECT_NE(reason.find("cannot open"), std::string::npos) << reason;
        EXPECT_EQ(map, before);
    }
    std::string reason;
    CityMap map;
    EXPECT_FALSE(map.ReadMapFile(folder.File("missing.cmp"), &reason));
    // The message also carries the system's own text for the error, so this check depends on how
    // the platform words a missing file.
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
}

// A well-formed compressed file with every section non-empty, to break in one place at a time.
MapFileBuilder WellFormed() {
    // The section sizes that follow from this, 20 bytes of column data, 16 of blocks, 28 of
    // objects, 13 and 70, are repeated in the cut tables and in expected file offsets below.
    // Change them together.
    MapFileBuilder file;
    file.AddBlock(Block{});
    file.AddBlock(MakeBlock(9));
    file.AddColumnRecord({0, 0, 0, 0, 0, 0, 0});
    const uint32_t other = file.AddColumnRecord({4, 1, 1});
    // This is column (5, 2), number 517. Its record leaves four layers empty and puts block 1 in
    // layers 4 and 5, which the end of the malformed-file test checks.
    file.columnOffsets[256 * 2 + 5] = other;
    file.objects.assign(28, 1);
    file.passThroughData.assign(13, 2);
    file.records.assign(70, 3);
    return file;
}

TEST(MapReader, RejectsMalformedFilesAndLeavesTheMapAlone) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // A part of the message that must appear in it; the rest is free.
        const char* reasonPart;
    };
    std::vector<Case> cases;
    // Each case starts from a fresh well-formed file and makes its change before Build, so no case
    // inherits the damage of another.
    auto add = [&](const char* name, auto change, const char* reasonPart) {
        MapFileBuilder file = WellFormed();
        change(file);
        cases.push_back({name, file.Build(), reasonPart});
    };
    cases.push_back({"empty file", {}, "28-byte map header"});
    cases.push_back({"half a header", std::vector<uint8_t>(27, 0), "27 bytes long"});
    // The column data is 20 bytes long, so 24 is outside it. The entry itself is at 28 + 4 * 517 =
    // 2096.
    add(
        "offset past the column data", [](MapFileBuilder& f) { f.columnOffsets[517] = 24; },
        "column (x 5, y 2): its offset-table entry at file offset 2096 points to byte 24");
    // Adding a record length to this offset in 32 bits would wrap to a small number and seem to be
    // inside the data.
    add(
        "largest offset", [](MapFileBuilder& f) { f.columnOffsets[65535] = 0xFFFFFFFF; },
        "column (x 255, y 255)");
    // A count of 3 needs three indexes, so 2 + 3 * 2 = 8 bytes, but 6 are there. The record starts
    // behind the 20 well-formed bytes, at 262172 + 20 = 262192.
    add(
        "record cut by the end of the column data",
        [](MapFileBuilder& f) {
            f.columnOffsets[1] = f.AddColumnRecord({3, 1, 1});
        },
        "column (x 1, y 0): its record at file offset 262192 needs 8 bytes");
    // A count of 0 asks for six indexes, 2 + 6 * 2 = 14 bytes, and just the count is present.
    add(
        "count alone at the end of the column data",
        [](MapFileBuilder& f) { f.columnOffsets[1] = f.AddColumnRecord({0}); }, "needs 14 bytes");
    // Two blocks make 0 and 1 the valid indexes, so 2 is the nearest bad one.
    add(
        "block index one past the table",
        [](MapFileBuilder& f) {
            f.columnOffsets[7] = f.AddColumnRecord({5, 2});
        },
        "column (x 7, y 0), layer 5: block index 2 at file offset 262194 is outside the block "
        "table, which holds 2 blocks");
    // Layer 4 has the valid index 1, so the fault is found in layer 5 of the very last column,
    // which a loop that stops one column early would miss.
    add(
        "block index one past the table in the last column",
        [](MapFileBuilder& f) {
            f.columnOffsets[65535] = f.AddColumnRecord({4, 1, 2});
        },
        "column (x 255, y 255), layer 5: block index 2");
    // The table grows to 20 bytes, which is still 20 / 8 = 2 whole blocks. Index 2 would start
    // inside the table but end outside it, so the count must be rounded down.
    add(
        "block index into a partial block",
        [](MapFileBuilder& f) {
            f.blockTable.resize(f.blockTable.size() + 4);
            f.columnOffsets[7] = f.AddColumnRecord({5, 2});
        },
        "block index 2");
    add(
        "huge column data size", [](MapFileBuilder& f) { f.columnDataSize = 0xFFFFFFFF; },
        "the file ends inside its column data (offset 262172, 4294967295 bytes promised");
    add(
        "huge block table size", [](MapFileBuilder& f) { f.blockTableSize = 0xFFFFFFF8; },
        "ends inside its block table");
    // The promise is rounded down to whole 14-byte objects, which makes 4294967295 into
    // 4294967292. The offset is 262172 + 20 + 16 = 262208.
    add(
        "huge object size", [](MapFileBuilder& f) { f.objectSize = 0xFFFFFFFF; },
        "ends inside its object records (offset 262208, 4294967292 bytes promised");
    // As a signed 32-bit number this size would be negative and could slip past a simple upper
    // limit.
    add(
        "huge pass-through size", [](MapFileBuilder& f) { f.passThroughSize = 0x80000000; },
        "ends inside its pass-through data");
    add(
        "huge record size", [](MapFileBuilder& f) { f.recordSize = 0xFFFFFFFF; },
        "ends inside its pass-through records");

    // Cut each file at the start of every section and one byte short of its end.
    using Sections = std::vector<std::pair<const char*, size_t>>;
    // The section's name serves both as the case name and as the text to look for in the message.
    // So the reader has to blame the section that was cut, not just fail.
    auto addCuts = [&](const std::vector<uint8_t>& bytes, const Sections& sections) {
        size_t start = MapFileFormat::HeaderSize;
        for (const auto& [name, size] : sections) {
            // The first cut leaves nothing of the section, the second all but its last byte.
            // Sections before it are complete in both.
            for (size_t cut : {start, start + size - 1})
                cases.push_back({name, {bytes.begin(), bytes.begin() + long(cut)}, name});
            start += size;
        }
        // The sizes must add up to the whole file; otherwise the table is out of step with
        // WellFormed and the cuts would fall in the wrong places.
        ASSERT_EQ(start, bytes.size());
    };
    const std::vector<uint8_t> compressed = WellFormed().Build();
    addCuts(compressed, {{"column offset table", 262144},
                         {"column data", 20},
                         {"block table", 16},
                         {"object records", 28},
                         {"pass-through data", 13},
                         {"pass-through block", 108},
                         {"pass-through records", 70}});
    // The same builder with another version word: the grid image then takes the place of the
    // offset table, the column data and the block table, and the later sections are unchanged.
    MapFileBuilder quickFile = WellFormed();
    quickFile.version = MapFileFormat::QuickVersion;
    const std::vector<uint8_t> quick = quickFile.Build();
    addCuts(quick, {{"grid image", MapGrid::ByteSize},
                    {"object records", 28},
                    {"pass-through data", 13},
                    {"pass-through block", 108},
                    {"pass-through records", 70}});

    const CityMap before = RandomMap(1);
    for (const Case& c : cases) {
        // Each case gets a new copy of a filled map, so any field written before the failure is
        // noticed, and one case can't affect the next.
        CityMap map = before;
        std::string reason;
        EXPECT_FALSE(MapReader::Parse(c.bytes, map, &reason)) << c.name;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
        EXPECT_EQ(map, before) << c.name;
    }

    // The unbroken files are read, so each failure above came from the one change.
    CityMap map;
    EXPECT_TRUE(MapReader::Parse(compressed, map));
    // Index 1 in the lowest layer of column (5, 2), which shows that the compressed file was
    // decoded and not merely accepted.
    EXPECT_EQ(map.grid.At(5, 2, 5), MakeBlock(9));
    EXPECT_TRUE(MapReader::Parse(quick, map));
}

TEST(MapReader, ReportsTheExactPlaceOfATruncation) {
    MapFileBuilder file;
    file.columnData.assign(800, 0);
    // The header promises 400 bytes more than the column data has.
    file.columnDataSize = 1200;
    const std::vector<uint8_t> bytes = file.Build();
    CityMap map;
    std::string reason;
    // Cutting behind the 800 bytes matters: anything Build puts after them would otherwise count
    // towards the missing 400 and change the number reported as present. The data starts at 28 +
    // 262144 = 262172.
    ASSERT_FALSE(
        MapReader::Parse(std::span<const uint8_t>(bytes).first(28 + 262144 + 800), map, &reason));
    EXPECT_EQ(reason, "the file ends inside its column data (offset 262172, 1200 bytes promised, "
                      "800 present)");
}

} // namespace
} // namespace t7
