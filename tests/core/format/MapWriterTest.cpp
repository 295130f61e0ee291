// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/MapFileWriter.h"

#include "core/format/ByteIo.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "fixtures/HostileMaps.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/ReferenceCompressedWriter.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Little-endian words of written bytes; a word past the end fails the test.
uint16_t Get16(const std::vector<uint8_t>& bytes, size_t at) {
    ByteReader in(bytes);
    const uint16_t value = in.U16At(at);
    // A failed EXPECT does not stop the test, so the value is still returned and the caller's
    // comparison runs as well.
    EXPECT_FALSE(in.Overran()) << "16 bits at byte " << at << " of " << bytes.size();
    return value;
}
uint32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
    ByteReader in(bytes);
    const uint32_t value = in.U32At(at);
    EXPECT_FALSE(in.Overran()) << "32 bits at byte " << at << " of " << bytes.size();
    return value;
}

// Keeps the layout beside the bytes made from it, so a test can check the block numbering and the
// stored words of the same build.
struct Compressed {
    CompressedLayout layout;
    std::vector<uint8_t> bytes;
};

// The layout has to be built from the same map before the bytes are written, as the writer takes
// its blocks and records from there. Without models, the map is written as for a style with no
// cars.
Compressed Compress(const CityMap& map, std::span<const uint8_t> models = {}) {
    Compressed c;
    NullProgress progress;
    EXPECT_TRUE(c.layout.Build(map.grid, progress));
    std::string reason;
    EXPECT_TRUE(MapFileWriter::CompressedBytes(map, c.layout, models, c.bytes, &reason)) << reason;
    return c;
}

std::vector<uint8_t> Quick(const CityMap& map, std::span<const uint8_t> models = {}) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MapFileWriter::QuickBytes(map, models, bytes));
    return bytes;
}

// Blocks with different lids differ from each other and, through their type, from the zero block,
// so each one gets a number of its own.
Block Solid(uint8_t lid) {
    Block b;
    b.SetBlockType(5);
    b.lid = lid;
    return b;
}

// Column data starts after the 28 header bytes and one 4-byte offset for each of the 65536
// columns, at byte 262172.
constexpr size_t ColumnDataAt = 28 + 262144;

TEST(CompressedWriter, ANewMapIsOneZeroBlockAndOneRecord) {
    const CityMap map;
    const std::vector<uint8_t> bytes = Compress(map).bytes;
    // The one record has 7 words, a count and six indexes, which is 14 bytes; the single block
    // takes 8 and the tail 108.
    ASSERT_EQ(bytes.size(), ColumnDataAt + 14 + 8 + 108);
    EXPECT_EQ(Get32(bytes, 0), 331u);
    EXPECT_EQ(Get32(bytes, 4), 0u); // style 0 and the three zero bytes
    EXPECT_EQ(Get32(bytes, 8), 0u);
    EXPECT_EQ(Get32(bytes, 12), 0u);
    // Bytes 16 and 20 of the header hold the sizes of the column data and the block data in bytes,
    // not in records or blocks.
    EXPECT_EQ(Get32(bytes, 16), 14u);
    EXPECT_EQ(Get32(bytes, 20), 8u);
    EXPECT_EQ(Get32(bytes, 24), 0u);
    // Every offset 0, the record (count 0, six indexes of block 0), the zero block, the zero tail.
    EXPECT_TRUE(std::all_of(bytes.begin() + 28, bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(CompressedWriter, NumbersBlocksAndRecordsByFirstAppearance) {
    const Block a = Solid(1), b = Solid(2), c = Solid(3), d = Solid(4);
    const Block e{};
    CityMap map;
    // Takes the six layers from z = 0 upwards, the order in which the blocks of a column are
    // numbered.
    auto setColumn = [&](int x, int y, std::array<Block, 6> layers) {
        for (int z = 0; z < 6; ++z)
            map.grid.At(x, y, z) = layers[size_t(z)];
    };
    setColumn(0, 0, {e, e, a, e, b, a}); // zero block 0, a 1, b 2
    setColumn(1, 0, {c, e, e, e, e, e}); // c 3
    setColumn(2, 0, {e, e, a, e, b, a}); // same as (0, 0)
    setColumn(3, 0, {e, e, a, e, b, d}); // one layer differs; d 4
    setColumn(0, 1, {e, e, e, e, e, a}); // the wholly empty columns before it come first

    const Compressed out = Compress(map);
    // The empty block comes first because layer 0 of the first column is empty. The repeats in
    // later columns add no number, and d, met last, gets 4.
    EXPECT_EQ(out.layout.Blocks(), (std::vector<Block>{e, a, b, c, d}));
    // Records, in creation order, with their byte offsets.
    const std::vector<uint16_t> records[] = {
        {2, 1, 0, 2, 1},       // 0: (0, 0), leading empties counted, empties below kept
        {0, 3, 0, 0, 0, 0, 0}, // 10: (1, 0)
        {2, 1, 0, 2, 4},       // 24: (3, 0)
        {0, 0, 0, 0, 0, 0, 0}, // 34: (4, 0), a wholly empty column stores six zero indexes
        {5, 1},                // 48: (0, 1)
    };
    std::vector<uint16_t> columnData;
    for (const auto& r : records)
        columnData.insert(columnData.end(), r.begin(), r.end());
    // The records have 5, 7, 5, 7 and 2 words, 26 together, so the header must say 52 bytes.
    ASSERT_EQ(Get32(out.bytes, 16), 2 * columnData.size());
    for (size_t i = 0; i < columnData.size(); ++i)
        EXPECT_EQ(Get16(out.bytes, ColumnDataAt + 2 * i), columnData[i]) << i;
    EXPECT_EQ(out.layout.ColumnRecordCount(), 5u);

    // A column's place in the table is x + 256 * y, so 256 is (0, 1) and 65535 the last corner.
    // Equal columns share an offset: 2 points to record 0, and the empty ones to byte 34.
    const std::pair<int, uint32_t> offsets[] = {
        {0, 0}, {1, 10}, {2, 0}, {3, 24}, {4, 34}, {255, 34}, {256, 48}, {257, 34}, {65535, 34}};
    for (const auto& [column, offset] : offsets)
        EXPECT_EQ(Get32(out.bytes, 28 + 4 * size_t(column)), offset) << column;
}

TEST(CompressedWriter, TheZeroBlockNeedNotBeBlockZero) {
    const Block a = Solid(1), b = Solid(2);
    CityMap map;
    map.grid.At(0, 0, 0) = a;
    map.grid.At(0, 0, 1) = b;
    // Everything else is empty: the zero block is found third.
    const Compressed out = Compress(map);
    EXPECT_EQ(out.layout.Blocks(), (std::vector<Block>{a, b, Block{}}));
    // The first record keeps its empty layers on top as index 2, since just those at the bottom
    // are counted away. The second is the wholly empty column, with count 0 and six times index 2.
    const std::vector<uint16_t> expected = {0, 0, 1, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Get16(out.bytes, ColumnDataAt + 2 * i), expected[i]) << i;
    // Column 1 is empty and points to the second record, after the 7 words of the first.
    EXPECT_EQ(Get32(out.bytes, 28 + 4), 14u);
}

TEST(CompressedWriter, MatchesTheLinearFirstMatchWriter) {
    struct Case {
        uint32_t seed;
        RandomMapShape shape;
    };
    // The shapes take the writer through different mixes: no zero block, mostly empty columns with
    // few blocks, and many blocks and columns. The empty shape of the first case keeps the
    // defaults.
    RandomMapShape noEmpties;
    noEmpties.emptyTopPercent = 0;
    noEmpties.emptyInsidePercent = 0;
    noEmpties.emptyColumn = false; // the zero block does not occur at all
    RandomMapShape mostlyEmpty;
    mostlyEmpty.emptyTopPercent = 95;
    mostlyEmpty.emptyInsidePercent = 60;
    mostlyEmpty.distinctBlocks = 5;
    mostlyEmpty.distinctColumns = 200;
    RandomMapShape manyBlocks;
    manyBlocks.distinctBlocks = 150;
    manyBlocks.distinctColumns = 400;
    const Case cases[] = {{1, {}}, {2, noEmpties}, {3, mostlyEmpty}, {4, manyBlocks}};
    const std::vector<uint8_t> models = {90, 91, 92};
    for (const Case& c : cases) {
        const CityMap map = RandomMap(c.seed, c.shape);
        const Compressed out = Compress(map, models);
        // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both long byte
        // vectors on a failure.
        EXPECT_TRUE(out.bytes == ReferenceCompressedWriter::Write(map, models)) << c.seed;
        EXPECT_EQ(CompressedLayout::CountDistinctBlocks(map.grid), out.layout.Blocks().size())
            << c.seed;
    }
}

// Every one of blocks made to collide in a hash is counted and numbered, in the order first met.
TEST(CompressedWriter, CountsBlocksMadeToCollideInAHash) {
    const CityMap map = HostileMaps::CollidingBlocks();
    // No two cubes of this map are equal, so the count must reach the number of cubes, 393216.
    // Blocks merged because their hashes agree would make it smaller.
    EXPECT_EQ(CompressedLayout::CountDistinctBlocks(map.grid), MapGrid::CubeCount);
    CompressedLayout layout;
    NullProgress progress;
    ASSERT_TRUE(layout.Build(map.grid, progress));
    ASSERT_EQ(layout.Blocks().size(), MapGrid::CubeCount);
    EXPECT_EQ(layout.Blocks()[1], map.grid.At(0, 0, 1)) << "layers first, then columns";
    // A column has its layers numbered before the next column starts, so the bottom block of
    // column (1, 0) follows the six of (0, 0).
    EXPECT_EQ(layout.Blocks()[MapGrid::Layers], map.grid.At(1, 0, 0));
}

TEST(CompressedWriter, CountsPastTheFormatsLimitAndRefusesToSave) {
    // Distinct blocks numbered from 1; one layer of 65,536 cubes holds up to 65,535 of them
    // beside the zero block.
    auto mapWithBlocks = [](uint32_t distinct) {
        CityMap map;
        // The loop stops one short because the cubes left empty supply the zero block: for 65536
        // distinct blocks it places 65535.
        for (uint32_t i = 1; i < distinct; ++i) {
            Block b;
            b.type = uint16_t(i);
            // The type holds the low 16 bits and the lid the rest. Block 65536 has type 0 and lid
            // 1; without the lid it would be the zero block again.
            b.lid = uint8_t(i >> 16);
            // Blocks up to 65535 fill cubes 0 to 65534. From there on 65536 cubes are skipped, so
            // block 65536 lands in cube 131071.
            map.grid.Data()[i - 1 + (i > 65535 ? 65536 : 0)] = b;
        }
        return map;
    };
    // Indexes are 16-bit words, so 65536 blocks, numbered 0 to 65535, are the most a file can
    // refer to. Reading the file back shows that the highest index survives.
    const CityMap largest = mapWithBlocks(65536);
    const Compressed fits = Compress(largest);
    EXPECT_EQ(fits.layout.Blocks().size(), 65536u);
    EXPECT_EQ(CompressedLayout::CountDistinctBlocks(largest.grid), 65536u);
    CityMap back;
    ASSERT_TRUE(MapReader::Parse(fits.bytes, back));
    EXPECT_EQ(back, largest);

    const CityMap tooMany = mapWithBlocks(70123);
    CompressedLayout layout;
    NullProgress progress;
    // Build itself has no limit and still numbers all 70123 blocks. The refusal comes when the
    // bytes are made, which lets the message state the true count.
    ASSERT_TRUE(layout.Build(tooMany.grid, progress));
    EXPECT_EQ(layout.Blocks().size(), 70123u);
    EXPECT_EQ(CompressedLayout::CountDistinctBlocks(tooMany.grid), 70123u);
    // The blocks of the full layer make every column different, so each one needs its own record.
    EXPECT_EQ(layout.ColumnRecordCount(), 65536u);
    std::vector<uint8_t> bytes;
    std::string reason;
    EXPECT_FALSE(MapFileWriter::CompressedBytes(tooMany, layout, {}, bytes, &reason));
    EXPECT_EQ(reason, "The map has 70123 different blocks; the compressed format can store at "
                      "most 65536. Save it as a .t7 file instead.");

    TempFolder folder;
    const auto style = StyleWithCarModels({});
    EXPECT_EQ(tooMany.WriteCompressed(folder.File("big.cmp"), style->CarModelNumbers(), progress,
                                      &reason),
              CityMap::SaveOutcome::Failed);
    // The refusal has to come before a file is opened; not even a temporary may remain.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(QuickWriter, FileLengthFollowsTheSections) {
    struct Case {
        int objects, passThroughBytes, records;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{0, 17, 0}, Case{1, 2, 5}}) {
        CityMap map;
        map.objects.resize(size_t(c.objects));
        map.passThroughData.resize(size_t(c.passThroughBytes));
        map.passThroughRecords.resize(size_t(c.records));
        const std::vector<uint8_t> bytes = Quick(map);
        // The fixed part is 28 header bytes, 3145728 for the grid and 108 for the tail. The last
        // case adds 14, 2 and 175, which gives 3146055.
        EXPECT_EQ(bytes.size(), 3145864u + 14 * c.objects + c.passThroughBytes + 35 * c.records);
        EXPECT_EQ(Get32(bytes, 0), 14164u);
        EXPECT_EQ(Get32(bytes, 8), uint32_t(c.passThroughBytes));
        EXPECT_EQ(Get32(bytes, 12), uint32_t(14 * c.objects));
        // The sizes of column and block data are 0 here, because this format stores the grid as it
        // is.
        EXPECT_EQ(Get32(bytes, 16), 0u);
        EXPECT_EQ(Get32(bytes, 20), 0u);
        EXPECT_EQ(Get32(bytes, 24), uint32_t(35 * c.records));
    }
}

TEST(MapWriters, WriteCarIndexesAsTheStylesModelNumbers) {
    struct Case {
        std::vector<uint8_t> models;
        uint8_t index;
        uint8_t written;
    };
    // An index selects an entry of models: 2 gives 60. An index past the end, as 3 of 3 or 0 of
    // none, is written as 0 instead of being read out of range.
    const Case cases[] = {
        {{40, 50, 60}, 0, 40},
        {{40, 50, 60}, 2, 60},
        {{40, 50, 60}, 3, 0}, // no such record
        {{}, 0, 0},           // no cars at all
        {{}, 9, 0},
    };
    for (const Case& c : cases) {
        CityMap map;
        MapObject car;
        car.type = c.index;
        car.remap = 0x80;
        MapObject object;
        // The second object has a type of 200 and another remap, so a writer that translated every
        // object would change it.
        object.type = 200;
        object.remap = 5;
        map.objects = {car, object};
        const CityMap before = map;
        const size_t quickAt = 28 + MapGrid::ByteSize;
        const Compressed compressed = Compress(map, c.models);
        // The grid of this map is empty, so one record of 14 bytes and one block of 8 stand before
        // the objects.
        const size_t compressedAt = ColumnDataAt + 14 + 8;
        for (const auto& [bytes, at] : {std::pair{Quick(map, c.models), quickAt},
                                        std::pair{compressed.bytes, compressedAt}}) {
            // Byte 6 of a 14-byte object is its type and byte 7 its remap; the second object
            // begins 14 bytes on.
            EXPECT_EQ(bytes.at(at + 6), c.written) << int(c.index);
            EXPECT_EQ(bytes.at(at + 7), 0x80);
            EXPECT_EQ(bytes.at(at + 14 + 6), 200); // objects are never translated
        }
        // The translation must go into the written bytes alone. A map changed by saving would have
        // its model numbers taken for indexes at the next save.
        EXPECT_EQ(map, before); // the car indexes in memory stay
    }
}

TEST(MapWriters, RoundTripThroughBothFormatsByteForByte) {
    CityMap map = RandomMap(21);
    // Unnamed block types, every slope and lid rotation, every extension bit.
    for (int i = 0; i < 64 * 4 * 2; ++i) {
        Block b;
        b.SetBlockType(6 + i % 2);
        b.SetSlope(i / 2 % 64);
        b.SetLidRotation(i / 128);
        b.ext = 0xFF;
        b.lid = 1;
        map.grid.At(i % 256, 10 + i / 256, 5) = b;
    }
    // The numbers are distinct and out of order, so each leads back to one index, and an index
    // mistaken for a model number would show.
    const std::vector<uint8_t> models = {3, 1, 4, 5, 9}; // the map's car indexes are 0..3
    const auto style = StyleWithCarModels(models);
    NullProgress progress;
    TempFolder folder;
    ASSERT_EQ(map.WriteCompressed(folder.File("a.cmp"), style->CarModelNumbers(), progress),
              CityMap::SaveOutcome::Saved);
    ASSERT_TRUE(map.WriteQuick(folder.File("a.t7"), style->CarModelNumbers()));

    for (const char* name : {"a.cmp", "a.t7"}) {
        CityMap back;
        std::string reason;
        ASSERT_TRUE(back.ReadMapFile(folder.File(name), &reason)) << reason;
        // The files hold model numbers; binding turns them back into the indexes of this list.
        // Without it the comparison with map would fail on the cars.
        back.BindCars(models);
        EXPECT_EQ(back, map) << name;
        // Written again in the other format, the file is the one saved directly.
        ASSERT_TRUE(back.WriteQuick(folder.File("b.t7"), style->CarModelNumbers()));
        ASSERT_EQ(back.WriteCompressed(folder.File("b.cmp"), style->CarModelNumbers(), progress),
                  CityMap::SaveOutcome::Saved);
        EXPECT_TRUE(TempFolder::Read(folder.File("b.t7")) == TempFolder::Read(folder.File("a.t7")))
            << name;
        EXPECT_TRUE(TempFolder::Read(folder.File("b.cmp")) ==
                    TempFolder::Read(folder.File("a.cmp")))
            << name;
    }
}

TEST(MapWriters, HeaderBytesFiveToSevenAreAlwaysZero) {
    std::vector<uint8_t> file = Quick(RandomMap(2));
    // Puts values other than zero into the three bytes. The parser must accept them, and neither
    // writer may pass them on.
    file[5] = 0xAB;
    file[6] = 0xCD;
    file[7] = 0xEF;
    CityMap map;
    ASSERT_TRUE(MapReader::Parse(file, map));
    for (const std::vector<uint8_t>& bytes : {Quick(map), Compress(map).bytes}) {
        // Byte 4, the style, sits next to them and must still be carried over.
        EXPECT_EQ(bytes[4], file[4]);
        EXPECT_EQ(bytes[5], 0);
        EXPECT_EQ(bytes[6], 0);
        EXPECT_EQ(bytes[7], 0);
    }
}

} // namespace
} // namespace t7
