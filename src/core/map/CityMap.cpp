#include "core/map/CityMap.h"

#include "core/format/AtomicFile.h"
#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"

namespace t7 {

void CityMap::Clear() {
    grid.Fill(Block{});
    std::vector<MapObject>().swap(objects);
    std::vector<uint8_t>().swap(passThroughData);
    passThroughBlock.fill(0);
    std::vector<PassThroughRecord>().swap(passThroughRecords);
}

bool CityMap::ReadMapFile(const std::string& path, std::string* reason) {
    std::vector<uint8_t> bytes;
    return MapReader::LoadFile(path, bytes, reason) && MapReader::Parse(bytes, *this, reason);
}

CityMap::SaveOutcome CityMap::WriteCompressed(const std::string& path, const CZantStyle& style,
                                              ProgressSink& progress, std::string* reason) const {
    return WriteCompressed(path, style.CarModelNumbers(), progress, reason);
}

CityMap::SaveOutcome CityMap::WriteCompressed(const std::string& path,
                                              std::span<const uint8_t> carModels,
                                              ProgressSink& progress, std::string* reason) const {
    CompressedLayout layout;
    if (!layout.Build(grid, progress))
        return SaveOutcome::Cancelled;
    progress.SetMessageLine("Writing to disk!");
    std::vector<uint8_t> bytes;
    if (!MapFileWriter::CompressedBytes(*this, layout, carModels, bytes, reason) ||
        !AtomicFile::Replace(path, bytes, reason))
        return SaveOutcome::Failed;
    return SaveOutcome::Saved;
}

bool CityMap::WriteQuick(const std::string& path, const CZantStyle& style,
                         std::string* reason) const {
    return WriteQuick(path, style.CarModelNumbers(), reason);
}

bool CityMap::WriteQuick(const std::string& path, std::span<const uint8_t> carModels,
                         std::string* reason) const {
    std::vector<uint8_t> bytes;
    return MapFileWriter::QuickBytes(*this, carModels, bytes, reason) &&
           AtomicFile::Replace(path, bytes, reason);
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
