// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/MapFileWriter.h"

#include "core/format/ByteIo.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileFormat.h"
#include "core/map/CityMap.h"

#include <limits>

namespace t7 {

namespace {

// Turns a map held in memory into the bytes of a map file: a header, the grid in one of two forms,
// then a tail that both forms share. The header comes first yet states the byte sizes of later
// sections, so each public function measures and checks everything before it writes. Only then
// does it clear out, reserve the full size and append the sections in file order, which means a
// refused map leaves out as it was. TailSizes carries the measured sizes to the header and to that
// reservation.
struct TailSizes {
    uint32_t passThroughData = 0;
    uint32_t objects = 0;
    uint32_t records = 0;
};

bool FitsIn32(size_t size) {
    return size <= std::numeric_limits<uint32_t>::max();
}

// The sizes are worked out in size_t and compared before the casts, since a cast made first would
// hide an overflow. Three objects and two records give 42 and 70 bytes. When several sections are
// too large, reason names the first in the order tested.
bool MeasureTail(const CityMap& map, TailSizes& sizes, std::string* reason) {
    const size_t objectBytes = map.objects.size() * MapFileFormat::ObjectRecordSize;
    const size_t recordBytes = map.passThroughRecords.size() * MapFileFormat::PassThroughRecordSize;
    const char* tooLarge = !FitsIn32(map.passThroughData.size()) ? "pass-through data"
                           : !FitsIn32(objectBytes)              ? "object list"
                           : !FitsIn32(recordBytes)              ? "pass-through record list"
                                                                 : nullptr;
    if (tooLarge) {
        if (reason)
            *reason = std::string("The map's ") + tooLarge +
                      " is larger than a map file can hold (4 GiB).";
        return false;
    }
    sizes = {uint32_t(map.passThroughData.size()), uint32_t(objectBytes), uint32_t(recordBytes)};
    return true;
}

// Writes 4 + 1 + 3 + 5 * 4 = 28 bytes. The sizes are in bytes, not counts; MapReader::Parse
// divides them by the record size. The pass-through data size precedes the object size here,
// although PutTail writes the objects first.
void PutHeader(ByteWriter& out, uint32_t version, const CityMap& map, const TailSizes& tail,
               uint32_t columnDataSize, uint32_t blockTableSize) {
    out.U32(version);
    out.U8(uint8_t(map.styleNumber));
    out.U8(0); // bytes 5 to 7 are always written as zero
    out.U8(0);
    out.U8(0);
    out.U32(tail.passThroughData);
    out.U32(tail.objects);
    out.U32(columnDataSize);
    out.U32(blockTableSize);
    out.U32(tail.records);
}

// Objects, pass-through data, pass-through block and records: the sections both formats end with.
void PutTail(ByteWriter& out, const CityMap& map, std::span<const uint8_t> carModels) {
    // Each object is taken by value, so that replacing a car's index with its model number leaves
    // the map itself unchanged.
    for (MapObject object : map.objects) {
        if (object.IsCar())
            object.type = object.type < carModels.size() ? carModels[object.type] : 0;
        out.Bytes(&object, sizeof object);
    }
    out.Bytes(map.passThroughData.data(), map.passThroughData.size());
    out.Bytes(map.passThroughBlock.data(), map.passThroughBlock.size());
    for (const PassThroughRecord& record : map.passThroughRecords)
        out.Bytes(record.data(), record.size());
}

} // namespace

bool MapFileWriter::QuickBytes(const CityMap& map, std::span<const uint8_t> carModels,
                               std::vector<uint8_t>& out, std::string* reason) {
    TailSizes tail;
    if (!MeasureTail(map, tail, reason))
        return false;
    out.clear();
    out.reserve(MapFileFormat::HeaderSize + MapGrid::ByteSize + tail.objects +
                tail.passThroughData + MapFileFormat::PassThroughBlockSize + tail.records);
    ByteWriter writer(out);
    // The two zeros stand for the column data and block table, which a quick file lacks; its grid
    // has a fixed size that the header does not state.
    PutHeader(writer, MapFileFormat::QuickVersion, map, tail, 0, 0);
    writer.Bytes(map.grid.Data(), MapGrid::ByteSize);
    PutTail(writer, map, carModels);
    return true;
}

bool MapFileWriter::CompressedBytes(const CityMap& map, const CompressedLayout& layout,
                                    std::span<const uint8_t> carModels, std::vector<uint8_t>& out,
                                    std::string* reason) {
    if (!layout.FitsFileFormat()) {
        if (reason)
            *reason = CompressedLayout::TooManyBlocksReason(layout.Blocks().size());
        return false;
    }
    TailSizes tail;
    if (!MeasureTail(map, tail, reason))
        return false;
    // At most 65,536 records of 14 bytes and 65,536 blocks of 8 bytes: both fit in 32 bits.
    const uint32_t columnDataSize = uint32_t(layout.ColumnDataSize());
    const uint32_t blockTableSize = uint32_t(layout.Blocks().size() * sizeof(Block));

    out.clear();
    out.reserve(MapFileFormat::HeaderSize + MapFileFormat::ColumnOffsetTableSize + columnDataSize +
                blockTableSize + tail.objects + tail.passThroughData +
                MapFileFormat::PassThroughBlockSize + tail.records);
    ByteWriter writer(out);
    PutHeader(writer, MapFileFormat::CompressedVersion, map, tail, columnDataSize, blockTableSize);
    // Offsets, column values and blocks must go out in this order, because MapReader::Parse takes
    // them one after another.
    for (uint32_t offset : layout.ColumnOffsets())
        writer.U32(offset);
    for (uint32_t value : layout.ColumnValues())
        writer.U16(uint16_t(value));
    writer.Bytes(layout.Blocks().data(), blockTableSize);
    PutTail(writer, map, carModels);
    return true;
}

} // namespace t7
