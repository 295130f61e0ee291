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
#include <optional>
#include <utility>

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

// Where layer z finds its block index among a record's 16-bit values when the record has c
// empty layers (6 standing for 6 and more); 0, the count itself, marks an empty layer.
constexpr uint8_t IndexPosition[7][6] = {
    {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}, {0, 0, 1, 2, 3, 4}, {0, 0, 0, 1, 2, 3},
    {0, 0, 0, 0, 1, 2}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0},
};

// Says what is wrong with the record at entry of the column data that column's offset-table
// entry names, checked in this order: the entry lies past the column data, the record runs past
// it, or the lowest layer whose block index lies outside the block table. Returns false; for the
// record of a sound column, which the decoder never hands over, reason says so.
bool ColumnFault(const CompressedGrid& g, size_t column, uint32_t entry, std::string* reason) {
    if (uint64_t(entry) + 2 > g.columns.size()) {
        return Fail(reason, ColumnName(column) + ": its offset-table entry at file offset " +
                                std::to_string(g.offsetsAt + 4 * column) + " points to byte " +
                                std::to_string(entry) + " of the column data, which is " +
                                std::to_string(g.columns.size()) + " bytes long");
    }
    uint16_t values[7] = {};
    std::memcpy(values, &g.columns[entry], std::min<size_t>(g.columns.size() - entry, 14));
    const unsigned empty = std::min<unsigned>(values[0], 6);
    if (empty < 6 && uint64_t(entry) + 2 * (7 - empty) > g.columns.size()) {
        return Fail(reason, ColumnName(column) + ": its record at file offset " +
                                std::to_string(g.columnsAt + entry) + " needs " +
                                std::to_string(2 * (7 - empty)) +
                                " bytes but the column data ends after " +
                                std::to_string(g.columns.size() - entry));
    }
    const size_t blockCount = g.blocks.size() / sizeof(Block);
    for (unsigned z = empty; z < 6; ++z) {
        const unsigned index = values[IndexPosition[empty][z]];
        if (index >= blockCount) {
            const size_t at = entry + 2 * size_t(IndexPosition[empty][z]);
            return Fail(reason, ColumnName(column) + ", layer " + std::to_string(z) +
                                    ": block index " + std::to_string(index) + " at file offset " +
                                    std::to_string(g.columnsAt + at) +
                                    " is outside the block table, which holds " +
                                    std::to_string(blockCount) + " blocks");
        }
    }
    return Fail(reason, ColumnName(column) + ": its record is sound");
}

// Checks every column record and block index against its section and writes every cube of grid,
// in one pass over the columns. On false, with the reason of the first faulty column in column
// order, grid is partly written.
bool DecodeColumns(const CompressedGrid& g, MapGrid& grid, std::string* reason) {
    const size_t blockCount = g.blocks.size() / sizeof(Block);
    // The block table behind one empty block, which the empty layers are copied from: entry
    // k + 1 holds block k.
    std::vector<Block> table(blockCount + 1);
    if (blockCount > 0)
        std::memcpy(static_cast<void*>(table.data() + 1), g.blocks.data(),
                    blockCount * sizeof(Block));
    const Block* blocks = table.data();
    Block* cubes = grid.Data();
    const uint8_t* data = g.columns.data();
    const size_t size = g.columns.size();
    // A reader of fixed size, so that the checks of the reads below fold away.
    ByteReader offsets(g.offsets.first<MapFileFormat::ColumnOffsetTableSize>());
    // Six zeros (the empty block's entry) and then the table entries of a record's six values:
    // the six entries from slot 6 - c on are those of layers 0..5 of a record with c empty
    // layers. Loading them from memory is cheaper than any branch on c, which varies
    // unpredictably from column to column. Volatile keeps the six 4-byte stores apart: merged
    // into one vector store, the 4-byte loads from inside it would wait for it to reach the cache.
    volatile uint32_t window[12] = {};
    // The columns go in batches whose records are all loaded first, so that many of those
    // scattered loads are under way at once.
    constexpr size_t Batch = 256;
    uint16_t records[Batch][8];
    for (size_t first = 0; first < 65536; first += Batch) {
        // A record that lies outside the column data ends the batch before it; its column is
        // reported once the columns before it have checked out.
        size_t end = Batch;
        for (size_t i = 0; i < Batch; ++i) {
            const uint32_t entry = offsets.U32At(4 * (first + i)) & ~1u;
            if (uint64_t(entry) + sizeof records[i] <= size) {
                std::memcpy(records[i], data + entry, sizeof records[i]);
                continue;
            }
            std::memset(records[i], 0, sizeof records[i]);
            if (uint64_t(entry) + 2 > size) {
                end = i;
                break;
            }
            std::memcpy(records[i], data + entry, size - entry);
            const unsigned empty = std::min<unsigned>(records[i][0], 6);
            if (empty < 6 && uint64_t(entry) + 2 * (7 - empty) > size) {
                end = i;
                break;
            }
        }
        for (size_t i = 0; i < end; ++i) {
            const uint16_t* values = records[i];
            const unsigned empty = std::min<unsigned>(values[0], 6);
            window[6] = uint32_t(values[1]) + 1;
            window[7] = uint32_t(values[2]) + 1;
            window[8] = uint32_t(values[3]) + 1;
            window[9] = uint32_t(values[4]) + 1;
            window[10] = uint32_t(values[5]) + 1;
            window[11] = uint32_t(values[6]) + 1;
            const volatile uint32_t* layer = window + 6 - empty;
            const uint32_t e0 = layer[0], e1 = layer[1], e2 = layer[2];
            const uint32_t e3 = layer[3], e4 = layer[4], e5 = layer[5];
            // Every entry names the empty block or one of the table's blocks.
            const uint32_t largest =
                std::max(std::max(e0, e1), std::max(std::max(e2, e3), std::max(e4, e5)));
            const size_t column = first + i;
            if (largest > blockCount)
                return ColumnFault(g, column, offsets.U32At(4 * column) & ~1u, reason);
            Block* cube = cubes + column;
            cube[0 * 65536] = blocks[e0];
            cube[1 * 65536] = blocks[e1];
            cube[2 * 65536] = blocks[e2];
            cube[3 * 65536] = blocks[e3];
            cube[4 * 65536] = blocks[e4];
            cube[5 * 65536] = blocks[e5];
        }
        if (end < Batch)
            return ColumnFault(g, first + end, offsets.U32At(4 * (first + end)) & ~1u, reason);
    }
    return true;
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
    // A compressed grid is decoded into a grid of its own, which replaces the map's only when
    // every column has checked out.
    // DecodeColumns writes every cube, so the grid is not cleared first.
    std::optional<MapGrid> decoded;
    if (!quick && !DecodeColumns(compressed, decoded.emplace(MapGrid::ForOverwrite{}), reason))
        return false;

    // Every check has passed; build the new arrays first so that nothing below can fail halfway.
    std::vector<MapObject> objects(objectCount);
    CopyBytes(objects.data(), objectBytes);
    std::vector<uint8_t> data(passThroughData.begin(), passThroughData.end());
    std::vector<PassThroughRecord> records(recordCount);
    CopyBytes(records.data(), recordBytes);

    if (quick)
        CopyBytes(map.grid.Data(), gridImage);
    else
        std::swap(map.grid, *decoded);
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
