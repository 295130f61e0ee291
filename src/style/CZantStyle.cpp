/*
 * Empties a style's tiles, sprites, objects and cars, and looks up its tile images and car model
 * numbers. Free clears the lists together with their counts, because the tile lookups test both.
 */
#include "style/CZantStyle.h"

#include "style/MessageSink.h"

namespace t7 {

bool CZantStyle::Load(const std::string&, MessageSink&) {
    Free();
    return false;
}

void CZantStyle::Free() {
    lidTiles.clear();
    lidTileCount = 0;
    lidColours.clear();
    sideTiles.clear();
    sideTileCount = 0;
    spritePage.reset();
    sprites.clear();
    spriteCount = 0;
    objectInfos.clear();
    objectCount = 0;
    spriteClassCounts.fill(0);
    cars.clear();
    carCount = 0;
    carImages.clear();
    objectImages.clear();
}

// Keeps the order of cars, so entry i is the model number of car index i.
std::vector<uint8_t> CZantStyle::CarModelNumbers() const {
    std::vector<uint8_t> models;
    models.reserve(cars.size());
    for (const CarInfo& car : cars)
        models.push_back(car.ModelNumber());
    return models;
}

// n must lie below both the recorded count and the list's real size; a negative or larger n gives
// null.
const CDibImage32* CZantStyle::LidTile(int n) const {
    return n >= 0 && n < lidTileCount && size_t(n) < lidTiles.size() ? lidTiles[size_t(n)].get()
                                                                       : nullptr;
}

const CDibImage32* CZantStyle::SideTile(int n) const {
    return n >= 0 && n < sideTileCount && size_t(n) < sideTiles.size() ? sideTiles[size_t(n)].get()
                                                                         : nullptr;
}

} // namespace t7
