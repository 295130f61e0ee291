// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/CityMap.h"

#include <algorithm>
#include <array>

namespace t7 {

void CityMap::Clear() {
    grid.Fill(Block{});
    // Swapping with an empty temporary gives the memory back, which clear() alone need not do.
    std::vector<MapObject>().swap(objects);
    std::vector<uint8_t>().swap(passThroughData);
    passThroughBlock.fill(0);
    std::vector<PassThroughRecord>().swap(passThroughRecords);
    unboundCarModels.clear();
    boundCarCount = 0;
}

size_t CityMap::BindCars(std::span<const uint8_t> modelNumbers) {
    const size_t styleCars = std::min<size_t>(modelNumbers.size(), 256);
    boundCarCount = styleCars;
    unboundCarModels.clear();
    // Index of each model number: in the style, then past it, 0xFFFF for not seen yet.
    std::array<uint16_t, 256> indexOf;
    indexOf.fill(0xFFFF);
    // Walking backwards writes the lowest index last, so the first of several equal models wins.
    for (size_t i = styleCars; i-- > 0;)
        indexOf[modelNumbers[i]] = uint16_t(i);
    size_t unbound = 0;
    for (MapObject& object : objects) {
        if (!object.IsCar())
            continue;
        // A reference, so that an index given to a new model below is found again by later cars of
        // that model. With style models 5, 9 and cars of models 9, 7, 7, 5 the types become 1, 2,
        // 2, 0, unboundCarModels holds 7 and the result is 2.
        uint16_t& index = indexOf[object.type];
        if (index == 0xFFFF || index >= styleCars)
            ++unbound;
        if (index == 0xFFFF) {
            // A car index is one byte: a model that no longer fits is bound to the first car.
            if (styleCars + unboundCarModels.size() < 256) {
                index = uint16_t(styleCars + unboundCarModels.size());
                unboundCarModels.push_back(object.type);
            } else {
                index = 0;
            }
        }
        object.type = uint8_t(index);
    }
    // Without kept models nothing needs the count, and maps compare as their files do.
    if (unboundCarModels.empty())
        boundCarCount = 0;
    return unbound;
}

UiText CityMap::UnboundCarsMessage(size_t count) {
    if (count == 1)
        return T7_TR("t7::CityMap", "1 car uses a car model that this style does not have; it is "
                                    "kept unchanged but not drawn.");
    return T7_TR("t7::CityMap", "%1 cars use car models that this style does not have; they are "
                                "kept unchanged but not drawn.")
        .Arg(count);
}

std::vector<uint8_t> CityMap::CarModelsForWriting(std::span<const uint8_t> styleModels) const {
    std::vector<uint8_t> models(styleModels.begin(), styleModels.end());
    if (!unboundCarModels.empty()) {
        // Kept models must start at index boundCarCount, so a list of another length is first cut
        // or padded with zeros. Models 5, 9 and a kept 7 give 5, 9, 7, so index 2 is written as 7.
        models.resize(boundCarCount, 0);
        models.insert(models.end(), unboundCarModels.begin(), unboundCarModels.end());
    }
    return models;
}

} // namespace t7
