#pragma once

#include "core/map/MapGrid.h"
#include "core/map/MapObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class CZantStyle;
class ProgressSink;

using PassThroughRecord = std::array<uint8_t, 35>;

// One whole city map: style number, cube grid, objects and the sections carried unchanged.
class CityMap {
public:
    enum class SaveOutcome { Saved, Failed, Cancelled };

    CityMap() = default;
    CityMap(const CityMap&) = default;
    CityMap& operator=(const CityMap&) = default;
    virtual ~CityMap() = default;

    // Empties everything but the style number.
    void Clear();

    // Replaces every member from the map file at path (either format, told apart by the version
    // word). On failure returns false, leaves the map exactly as it was and, if reason is given,
    // says what is wrong and where. Car type bytes hold model numbers afterwards.
    bool ReadMapFile(const std::string& path, std::string* reason = nullptr);

    // Writes the game's compressed format, reporting to progress (which may cancel). The old file
    // at path is replaced only when the whole new file has been written; on Failed or Cancelled
    // the disk is as it was. Car type bytes are written as the style's model numbers.
    SaveOutcome WriteCompressed(const std::string& path, const CZantStyle& style,
                                ProgressSink& progress, std::string* reason = nullptr) const;
    // The same with the style's car model numbers given in record order.
    SaveOutcome WriteCompressed(const std::string& path, std::span<const uint8_t> carModels,
                                ProgressSink& progress, std::string* reason = nullptr) const;

    // Writes the quick format (grid stored as one image); same atomic rules as WriteCompressed.
    bool WriteQuick(const std::string& path, const CZantStyle& style,
                    std::string* reason = nullptr) const;
    bool WriteQuick(const std::string& path, std::span<const uint8_t> carModels,
                    std::string* reason = nullptr) const;

    // Turns the car type bytes from model numbers into indexes of modelNumbers (0 when absent).
    void BindCars(std::span<const uint8_t> modelNumbers);

    int32_t styleNumber = 0; // 0..255
    MapGrid grid;
    std::vector<MapObject> objects;
    std::vector<uint8_t> passThroughData;
    std::array<uint8_t, 108> passThroughBlock{};
    std::vector<PassThroughRecord> passThroughRecords;

    friend bool operator==(const CityMap&, const CityMap&) = default;
};

} // namespace t7
