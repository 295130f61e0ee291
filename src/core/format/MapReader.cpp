// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/MapReader.h"

#include "core/format/ByteIo.h"
#include "core/format/MapFileFormat.h"
#include "core/format/RegularFile.h"
#include "core/map/CityMap.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

namespace t7 {

namespace {

void CopyBytes(void* to, std::span<const uint8_t> from) {
    if (!from.empty())
        std::memcpy(to, from.data(), from.size());
}

bool Fail(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
    return false;
}

// The next size bytes of the file as the section called name, or false with a reason when the
// file ends inside it.
bool TakeSection(ByteReader& in, const char* name, uint64_t size, std::span<const uint8_t>& section,
                 std::string* reason) {
    if (in.Take(size, section))
        return true;
    return Fail(reason, std::string("the file ends inside its ") + name + " (offset " +
                            std::to_string(in.Position()) + ", " + std::to_string(size) +
                            " bytes promised, " + std::to_string(in.Remaining()) + " present)");
}

// The column offset table, column data and block table of a compressed file.
struct CompressedGrid {
    std::span<const uint8_t> offsets; // taken whole: MapFileFormat::ColumnOffsetTableSize bytes
    std::span<const uint8_t> columns;
    std::span<const uint8_t> blocks;
    size_t columnsAt = 0; // file offsets of the sections, for messages
    size_t offsetsAt = 0;
};

std::string ColumnName(size_t column) {
    return "column (x " + std::to_string(column % 256) + ", y " + std::to_string(column / 256) +
           ")";
}

// For each empty-layer count c (6 standing for 6 and more), where layer z finds its block index
// among the record's 16-bit values; 0, the count itself, marks an empty layer. Decoding through
// this table needs no branch on c, which varies unpredictably from column to column.
constexpr uint8_t IndexPosition[7][6] = {
    {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}, {0, 0, 1, 2, 3, 4}, {0, 0, 0, 1, 2, 3},
    {0, 0, 0, 0, 1, 2}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0},
};

// LoadRecord for a record that ends within 14 bytes of the end of the column data.
void LoadRecordAtEnd(std::span<const uint8_t> columns, uint32_t entry, uint16_t (&values)[7]) {
    std::memset(values, 0, sizeof values);
    std::memcpy(values, &columns[entry], columns.size() - entry);
}

// The up to seven 16-bit values of the record at entry, zero past the end of the column data.
// Precondition: entry + 2 <= columns.size(). Returns the empty-layer count, at most 6.
inline unsigned LoadRecord(std::span<const uint8_t> columns, uint32_t entry,
                           uint16_t (&values)[7]) {
    if (columns.size() - entry >= sizeof values)
        std::memcpy(values, &columns[entry], sizeof values);
    else
        LoadRecordAtEnd(columns, entry, values);
    return std::min<unsigned>(values[0], 6);
}

// Checks that every column record and block index lies inside its section.
bool ValidateColumns(const CompressedGrid& g, std::string* reason) {
    const size_t blockCount = g.blocks.size() / sizeof(Block);
    // A reader of fixed size, so that the checks of the reads below fold away.
    ByteReader offsets(g.offsets.first<MapFileFormat::ColumnOffsetTableSize>());
    for (size_t column = 0; column < 65536; ++column) {
        const uint32_t entry = offsets.U32At(4 * column) & ~1u;
        if (uint64_t(entry) + 2 > g.columns.size()) {
            return Fail(reason, ColumnName(column) + ": its offset-table entry at file offset " +
                                    std::to_string(g.offsetsAt + 4 * column) + " points to byte " +
                                    std::to_string(entry) + " of the column data, which is " +
                                    std::to_string(g.columns.size()) + " bytes long");
        }
        uint16_t values[7];
        const unsigned empty = LoadRecord(g.columns, entry, values);
        if (empty == 6)
            continue;
        if (uint64_t(entry) + 2 * (7 - empty) > g.columns.size()) {
            return Fail(reason, ColumnName(column) + ": its record at file offset " +
                                    std::to_string(g.columnsAt + entry) + " needs " +
                                    std::to_string(2 * (7 - empty)) +
                                    " bytes but the column data ends after " +
                                    std::to_string(g.columns.size() - entry));
        }
        values[0] = 0;
        unsigned largest = 0;
        for (unsigned z = 0; z < 6; ++z)
            largest = std::max<unsigned>(largest, values[IndexPosition[empty][z]]);
        if (largest < blockCount)
            continue;
        for (unsigned z = empty; z < 6; ++z) {
            const unsigned index = values[IndexPosition[empty][z]];
            if (index >= blockCount) {
                const size_t at = entry + 2 * size_t(IndexPosition[empty][z]);
                return Fail(reason, ColumnName(column) + ", layer " + std::to_string(z) +
                                        ": block index " + std::to_string(index) +
                                        " at file offset " + std::to_string(g.columnsAt + at) +
                                        " is outside the block table, which holds " +
                                        std::to_string(blockCount) + " blocks");
            }
        }
    }
    return true;
}

// The block table with one empty block appended, which the empty layers are copied from.
std::vector<Block> BlockTableWithEmpty(const CompressedGrid& g) {
    const size_t blockCount = g.blocks.size() / sizeof(Block);
    std::vector<Block> table(blockCount + 1);
    if (blockCount > 0)
        std::memcpy(static_cast<void*>(table.data()), g.blocks.data(), blockCount * sizeof(Block));
    return table;
}

// Precondition: ValidateColumns(g) holds. Writes every cube of grid from table, which is
// BlockTableWithEmpty(g).
void DecodeColumns(const CompressedGrid& g, const std::vector<Block>& table, MapGrid& grid) {
    Block* cubes = grid.Data();
    const Block* blocks = table.data();
    // Up to 65,537 entries: the empty block's index needs more than 16 bits.
    const auto emptyBlock = uint32_t(table.size() - 1);
    ByteReader offsets(g.offsets.first<MapFileFormat::ColumnOffsetTableSize>());
    for (size_t column = 0; column < 65536; ++column) {
        uint16_t values[7];
        const unsigned empty = LoadRecord(g.columns, offsets.U32At(4 * column) & ~1u, values);
        uint32_t indexes[7];
        indexes[0] = emptyBlock;
        for (int k = 1; k < 7; ++k)
            indexes[k] = values[k];
        const uint8_t* position = IndexPosition[empty];
        for (unsigned z = 0; z < 6; ++z)
            cubes[z * 65536 + column] = blocks[indexes[position[z]]];
    }
}

} // namespace

bool MapReader::IsQuickFile(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && ByteReader(bytes).U32At(0) == MapFileFormat::QuickVersion;
}

bool MapReader::Parse(std::span<const uint8_t> bytes, CityMap& map, std::string* reason) {
    if (bytes.size() < MapFileFormat::HeaderSize) {
        return Fail(reason, "the file is " + std::to_string(bytes.size()) +
                                " bytes long, shorter than the 28-byte map header");
    }
    ByteReader in(bytes);
    const bool quick = in.U32() == MapFileFormat::QuickVersion;
    const uint8_t styleNumber = in.U8();
    in.Skip(3);
    const uint32_t passThroughSize = in.U32();
    const uint32_t objectCount = in.U32() / MapFileFormat::ObjectRecordSize;
    const uint32_t columnDataSize = in.U32();
    const uint32_t blockTableSize = in.U32();
    const uint32_t recordCount = in.U32() / MapFileFormat::PassThroughRecordSize;

    std::span<const uint8_t> gridImage;
    CompressedGrid compressed;
    if (quick) {
        if (!TakeSection(in, "grid image", MapGrid::ByteSize, gridImage, reason))
            return false;
    } else {
        compressed.offsetsAt = size_t(in.Position());
        if (!TakeSection(in, "column offset table", MapFileFormat::ColumnOffsetTableSize,
                         compressed.offsets, reason))
            return false;
        compressed.columnsAt = size_t(in.Position());
        if (!TakeSection(in, "column data", columnDataSize, compressed.columns, reason) ||
            !TakeSection(in, "block table", blockTableSize, compressed.blocks, reason))
            return false;
    }
    std::span<const uint8_t> objectBytes, passThroughData, passThroughBlock, recordBytes;
    if (!TakeSection(in, "object records", uint64_t(objectCount) * MapFileFormat::ObjectRecordSize,
                     objectBytes, reason) ||
        !TakeSection(in, "pass-through data", passThroughSize, passThroughData, reason) ||
        !TakeSection(in, "pass-through block", MapFileFormat::PassThroughBlockSize,
                     passThroughBlock, reason) ||
        !TakeSection(in, "pass-through records",
                     uint64_t(recordCount) * MapFileFormat::PassThroughRecordSize, recordBytes,
                     reason))
        return false;
    if (!quick && !ValidateColumns(compressed, reason))
        return false;
    const std::vector<Block> table = quick ? std::vector<Block>() : BlockTableWithEmpty(compressed);

    // Every check has passed; build the new arrays first so that nothing below can fail halfway.
    std::vector<MapObject> objects(objectCount);
    CopyBytes(objects.data(), objectBytes);
    std::vector<uint8_t> data(passThroughData.begin(), passThroughData.end());
    std::vector<PassThroughRecord> records(recordCount);
    CopyBytes(records.data(), recordBytes);

    if (quick)
        CopyBytes(map.grid.Data(), gridImage);
    else
        DecodeColumns(compressed, table, map.grid);
    map.styleNumber = styleNumber;
    map.objects.swap(objects);
    map.passThroughData.swap(data);
    CopyBytes(map.passThroughBlock.data(), passThroughBlock);
    map.passThroughRecords.swap(records);
    return true;
}

uint64_t MapReader::PromisedSize(std::span<const uint8_t> header) {
    ByteReader in(header);
    const uint64_t objectBytes =
        uint64_t(in.U32At(12) / MapFileFormat::ObjectRecordSize) * MapFileFormat::ObjectRecordSize;
    const uint64_t recordBytes = uint64_t(in.U32At(24) / MapFileFormat::PassThroughRecordSize) *
                                 MapFileFormat::PassThroughRecordSize;
    const uint64_t grid = IsQuickFile(header) ? uint64_t(MapGrid::ByteSize)
                                              : MapFileFormat::ColumnOffsetTableSize +
                                                    uint64_t(in.U32At(16)) + in.U32At(20);
    return MapFileFormat::HeaderSize + grid + objectBytes + in.U32At(8) +
           MapFileFormat::PassThroughBlockSize + recordBytes;
}

bool MapReader::LoadFile(const std::string& path, std::vector<uint8_t>& bytes,
                         std::string* reason) {
    RegularFile file;
    std::vector<uint8_t> header;
    if (!file.Open(path, reason) || !file.Read(0, MapFileFormat::HeaderSize, header, reason))
        return false;
    // A file shorter than the header is read whole, for Parse to say so.
    uint64_t wanted = header.size();
    if (header.size() == MapFileFormat::HeaderSize) {
        wanted = PromisedSize(header);
        if (wanted > MaxFileSize)
            return Fail(reason, "the header promises " + std::to_string(wanted) +
                                    " bytes of sections, more than any map holds (at most " +
                                    std::to_string(MaxFileSize) + ")");
    }
    return file.Read(0, size_t(wanted), bytes, reason);
}

} // namespace t7
