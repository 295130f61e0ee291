// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchCities.h"

#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleCity.h"
#include "sample/SampleHash.h"
#include "sample/SampleStyle.h"

#include <filesystem>

namespace t7 {

namespace {

// A copy of tile with about one texel in eight taken from its right-hand neighbour: the same
// picture, worn, and different bytes. Transparent texels stay transparent.
StyleBuilder::Tile Weathered(const StyleBuilder::Tile& tile, uint32_t copy) {
    StyleBuilder::Tile worn = tile;
    constexpr int Side = StyleBuilder::TileSide;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x + 1 < Side; ++x) {
            const size_t i = size_t(y * Side + x);
            if (tile[i] != 0 && tile[i + 1] != 0 &&
                SampleHash(copy, uint32_t(x), uint32_t(y)) % 8 == 0)
                worn[i] = tile[i + 1];
        }
    return worn;
}

// Grows tiles to count: tile i shows tile i % drawn, weathered for every copy after the first.
void SpreadTiles(std::vector<StyleBuilder::Tile>& tiles, size_t count) {
    const size_t drawn = tiles.size();
    for (size_t i = drawn; i < count; ++i)
        tiles.push_back(Weathered(tiles[i % drawn], uint32_t(i)));
}

// Tile t (1 .. drawn - 1; 0 is the filler no face uses) as one of its copies below count,
// chosen per 4 x 4 patch of columns and per layer.
uint8_t SpreadTile(uint8_t t, int drawn, int count, int x, int y, int z, uint32_t salt) {
    if (t == 0 || t >= drawn)
        return t;
    const int copies = (count - t + drawn - 1) / drawn;
    const uint32_t k = SampleHash(uint32_t(x / 4), uint32_t(y / 4), uint32_t(z) * 8 + salt);
    return uint8_t(t + drawn * int(k % uint32_t(copies)));
}

bool Fail(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
    return false;
}

bool SaveMap(const CityMap& map, const std::string& mapPath, const std::string& stylePath,
             std::string* reason) {
    // The map is saved through the style as loaded from disk, as the editor would save it.
    CZantStyle style;
    CollectingMessages messages;
    if (!style.Load(stylePath, messages))
        return Fail(reason, "cannot read back " + stylePath);
    NullProgress none;
    return map.WriteCompressed(mapPath, style.CarModelNumbers(), none, reason) ==
           CityMap::SaveOutcome::Saved;
}

} // namespace

StyleBuilder BenchCities::FullSizeStyle() {
    StyleBuilder builder = SampleStyle::Build();
    SpreadTiles(builder.sideTiles, FullSideTileCount);
    SpreadTiles(builder.lidTiles, FullLidTileCount);
    // The last class: no car or object counts its sprites from beyond it.
    StyleBuilder::Sprite sprite;
    sprite.width = sprite.height = 64;
    for (int i = 0; i < 64 * 64; ++i)
        sprite.pixels.push_back(uint8_t(i % 7 == 0 ? 0 : 1 + i % 200));
    builder.spriteClasses[StyleBuilder::ClassCount - 1].assign(256, sprite);
    return builder;
}

CityMap BenchCities::FullSizeMap() {
    CityMap map = SampleCity::Build();
    constexpr int Sides = SampleStyle::SideTileCount, Lids = SampleStyle::LidTileCount;
    for (int z = 0; z < 6; ++z)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                Block& b = map.grid.At(x, y, z);
                b.lid = SpreadTile(b.lid, Lids, FullLidTileCount, x, y, z, 0);
                uint32_t salt = 1;
                for (uint8_t* side : {&b.left, &b.right, &b.top, &b.bottom})
                    *side = SpreadTile(*side, Sides, FullSideTileCount, x, y, z, salt++);
            }
    return map;
}

bool BenchCities::Write(City city, const std::string& folder, std::string* reason) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return Fail(reason, "cannot create " + folder + ": " + error.message());
    const bool full = city == City::FullSize;
    const StyleBuilder style = full ? FullSizeStyle() : SampleStyle::Build();
    if (!style.WriteFile(StylePath(folder), reason))
        return false;
    return SaveMap(full ? FullSizeMap() : SampleCity::Build(), MapPath(folder), StylePath(folder),
                   reason);
}

bool BenchCities::WriteEmpty(const std::string& path, std::string* reason) {
    CityMap map;
    map.styleNumber = SampleStyle::StyleNumber;
    NullProgress none;
    return map.WriteCompressed(path, std::span<const uint8_t>(), none, reason) ==
           CityMap::SaveOutcome::Saved;
}

ViewState BenchCities::WholeCityView() {
    ViewState view;
    view.columnsDrawn = view.rowsDrawn = 256;
    // The region's first row is the camera's less half the rows: 383 - 128 = 255, the last row.
    view.cameraX = 128;
    view.cameraY = 383;
    view.cameraZ = -450;
    return view;
}

std::vector<std::string> BenchCities::WholeCityRenderOptions() {
    return {"--camera", "128,383", "--cubes", "256", "--distance", "-450"};
}

std::string BenchCities::MapPath(const std::string& folder) {
    return (std::filesystem::path(folder) / "city.cmp").string();
}

std::string BenchCities::StylePath(const std::string& folder) {
    return StylePathFor(MapPath(folder), SampleStyle::StyleNumber);
}

} // namespace t7
