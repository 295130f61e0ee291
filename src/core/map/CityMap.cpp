#include "core/map/CityMap.h"

#include "core/format/AtomicFile.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"

#include <new>

namespace t7 {

namespace {

constexpr const char* OutOfMemory = "there is not enough memory for it";

bool Fail(std::string* reason, const char* text) {
    if (reason)
        *reason = text;
    return false;
}

} // namespace

void CityMap::Clear() {
    grid.Fill(Block{});
    std::vector<MapObject>().swap(objects);
    std::vector<uint8_t>().swap(passThroughData);
    passThroughBlock.fill(0);
    std::vector<PassThroughRecord>().swap(passThroughRecords);
}

bool CityMap::ReadMapFile(const std::string& path, std::string* reason) {
    try {
        std::vector<uint8_t> bytes;
        return MapReader::LoadFile(path, bytes, reason) && MapReader::Parse(bytes, *this, reason);
    } catch (const std::bad_alloc&) {
        // Parse builds every new array before it changes the map, so the map is as it was.
        return Fail(reason, OutOfMemory);
    }
}

CityMap::SaveOutcome CityMap::WriteCompressed(const std::string& path, const CZantStyle& style,
                                              ProgressSink& progress, std::string* reason) const {
    try {
        CompressedLayout layout;
        if (!layout.Build(grid, progress))
            return SaveOutcome::Cancelled;
        progress.SetMessageLine("Writing to disk!");
        std::vector<uint8_t> bytes;
        if (!MapFileWriter::CompressedBytes(*this, layout, style.CarModelNumbers(), bytes,
                                            reason) ||
            !AtomicFile::Replace(path, bytes, reason))
            return SaveOutcome::Failed;
        return SaveOutcome::Saved;
    } catch (const std::bad_alloc&) {
        Fail(reason, OutOfMemory);
        return SaveOutcome::Failed;
    }
}

bool CityMap::WriteQuick(const std::string& path, const CZantStyle& style,
                         std::string* reason) const {
    try {
        std::vector<uint8_t> bytes;
        return MapFileWriter::QuickBytes(*this, style.CarModelNumbers(), bytes, reason) &&
               AtomicFile::Replace(path, bytes, reason);
    } catch (const std::bad_alloc&) {
        return Fail(reason, OutOfMemory);
    }
}

void CityMap::BindCars(std::span<const uint8_t> modelNumbers) {
    for (MapObject& object : objects) {
        if (!object.IsCar())
            continue;
        uint8_t index = 0;
        for (size_t i = 0; i < modelNumbers.size() && i < 256; ++i) {
            if (modelNumbers[i] == object.type) {
                index = uint8_t(i);
                break;
            }
        }
        object.type = index;
    }
}

} // namespace t7
