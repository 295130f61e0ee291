// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/MapGrid.h"
#include "core/map/MapObject.h"
#include "core/text/UiText.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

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

    // The file operations, defined in core/format (CityMapFile.cpp) with the readers and
    // writers they run.
    // Replaces every member from the map file at path (either format, told apart by the version
    // word). On failure returns false, leaves the map exactly as it was and, if reason is given,
    // says what is wrong and where. Car type bytes hold model numbers afterwards.
    bool ReadMapFile(const std::string& path, std::string* reason = nullptr);

    // Writes the game's compressed format, reporting to progress (which may cancel). The old file
    // at path is replaced only when the whole new file has been written; on Failed or Cancelled
    // the disk is as it was. Car type bytes are written as the model numbers carModels gives the
    // style's car records in record order (CZantStyle::CarModelNumbers).
    SaveOutcome WriteCompressed(const std::string& path, std::span<const uint8_t> carModels,
                                ProgressSink& progress, std::string* reason = nullptr) const;

    // Writes the quick format (grid stored as one image); same atomic rules and car models as
    // WriteCompressed.
    bool WriteQuick(const std::string& path, std::span<const uint8_t> carModels,
                    std::string* reason = nullptr) const;

    // Turns the car type bytes from model numbers into indexes of modelNumbers (its first 256
    // entries; the first equal one wins). A car whose model the style lacks keeps it: it gets an
    // index past the style's cars, its model goes into unboundCarModels and the writers put it
    // back unchanged. Returns how many cars use models the style lacks.
    size_t BindCars(std::span<const uint8_t> modelNumbers);
    // What to tell the user after BindCars returned count (> 0).
    static UiText UnboundCarsMessage(size_t count);
    // The car model of each index the writers turn back into model numbers: the style's first
    // 256 models, then the unbound ones.
    std::vector<uint8_t> CarModelsForWriting(std::span<const uint8_t> styleModels) const;

    int32_t styleNumber = 0; // 0..255
    MapGrid grid;
    std::vector<MapObject> objects;
    std::vector<uint8_t> passThroughData;
    std::array<uint8_t, 108> passThroughBlock{};
    std::vector<PassThroughRecord> passThroughRecords;
    // Models of cars the bound style lacks, in the order first met: the car with index
    // boundCarCount + k has model unboundCarModels[k]; both empty and 0 when every car's model
    // was found. Kept in memory only.
    std::vector<uint8_t> unboundCarModels;
    size_t boundCarCount = 0;

    friend bool operator==(const CityMap&, const CityMap&) = default;
};

} // namespace t7
