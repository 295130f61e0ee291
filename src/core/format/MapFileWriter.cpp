#include "core/format/MapFileWriter.h"

#include "core/format/CompressedLayout.h"
#include "core/format/MapFileFormat.h"
#include "core/map/CityMap.h"

#include <cstring>
#include <limits>

namespace t7 {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void PutBytes(std::vector<uint8_t>& out, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

struct TailSizes {
    uint32_t passThroughData = 0;
    uint32_t objects = 0;
    uint32_t records = 0;
};

bool FitsIn32(size_t size) {
    return size <= std::numeric_limits<uint32_t>::max();
}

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

void PutHeader(std::vector<uint8_t>& out, uint32_t version, const CityMap& map,
               const TailSizes& tail, uint32_t columnDataSize, uint32_t blockTableSize) {
    Put32(out, version);
    out.push_back(uint8_t(map.styleNumber));
    out.push_back(0); // bytes 5 to 7 are always written as zero
    out.push_back(0);
    out.push_back(0);
    Put32(out, tail.passThroughData);
    Put32(out, tail.objects);
    Put32(out, columnDataSize);
    Put32(out, blockTableSize);
    Put32(out, tail.records);
}

// Objects, pass-through data, pass-through block and records: the sections both formats end with.
void PutTail(std::vector<uint8_t>& out, const CityMap& map, std::span<const uint8_t> carModels) {
    for (MapObject object : map.objects) {
        if (object.IsCar())
            object.type = object.type < carModels.size() ? carModels[object.type] : 0;
        PutBytes(out, &object, sizeof object);
    }
    PutBytes(out, map.passThroughData.data(), map.passThroughData.size());
    PutBytes(out, map.passThroughBlock.data(), map.passThroughBlock.size());
    for (const PassThroughRecord& record : map.passThroughRecords)
        PutBytes(out, record.data(), record.size());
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
    PutHeader(out, MapFileFormat::QuickVersion, map, tail, 0, 0);
    PutBytes(out, map.grid.Data(), MapGrid::ByteSize);
    PutTail(out, map, carModels);
    return true;
}

bool MapFileWriter::CompressedBytes(const CityMap& map, const CompressedLayout& layout,
                                    std::span<const uint8_t> carModels, std::vector<uint8_t>& out,
                                    std::string* reason) {
    if (!layout.FitsFileFormat()) {
        if (reason)
            *reason = "The map has " + std::to_string(layout.Blocks().size()) +
                      " different blocks; the compressed format can store at most " +
                      std::to_string(CompressedLayout::MaxFileBlocks) +
                      ". Save it as a .t7 file instead.";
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
    PutHeader(out, MapFileFormat::CompressedVersion, map, tail, columnDataSize, blockTableSize);
    for (uint32_t offset : layout.ColumnOffsets())
        Put32(out, offset);
    for (uint32_t value : layout.ColumnValues()) {
        out.push_back(uint8_t(value));
        out.push_back(uint8_t(value >> 8));
    }
    PutBytes(out, layout.Blocks().data(), blockTableSize);
    PutTail(out, map, carModels);
    return true;
}

} // namespace t7
