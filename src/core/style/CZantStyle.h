// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage32.h"
#include "core/style/CarInfo.h"
#include "core/style/ObjectInfo.h"
#include "core/style/SpriteInfo.h"
#include "core/style/StyleSummary.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class MessageSink;

// A loaded style file: tile images, lid colours, sprite page, sprite, object and car records and
// ready-cut car and object images, everything the editor draws a map with.
class CZantStyle {
public:
    CZantStyle() = default;
    CZantStyle(const CZantStyle&) = delete;
    CZantStyle& operator=(const CZantStyle&) = delete;
    virtual ~CZantStyle() { Free(); }

    // Reads the style file at path, replacing everything held. Returns false only when the file
    // cannot be opened (the style is then empty). Inconsistencies are reported to messages and
    // reading goes on; every table and image stays in bounds whatever the file holds.
    bool Load(const std::string& path, MessageSink& messages);
    // Reads a style from the bytes of a whole style file, as Load does after reading the file.
    // Always true.
    bool LoadBytes(std::span<const uint8_t> bytes, MessageSink& messages);
    // Back to the empty state.
    void Free();

    // Model numbers of the car records in record order, for CityMap::BindCars.
    std::vector<uint8_t> CarModelNumbers() const;
    // The model numbers Load then CarModelNumbers would give for the style file at path, read
    // from its car records alone; messages gets what Load reports about them. False when the
    // file cannot be opened.
    static bool LoadCarModelNumbers(const std::string& path, std::vector<uint8_t>& models,
                                    MessageSink& messages);
    // The counts and car models of the style.
    StyleSummary Summary() const;
    // The summary Load then Summary would give for the style file at path, without making its
    // images; messages gets what Load reports about the tiles and the object and car records.
    // False when the file cannot be opened.
    static bool LoadSummary(const std::string& path, StyleSummary& summary, MessageSink& messages);

    // Image for a lid / side tile number, or null when the style has no such tile.
    const CDibImage32* LidTile(int n) const;
    const CDibImage32* SideTile(int n) const;

    // Lid tile images and colours (red + green * 2^8 + blue * 2^16), lidTileCount entries each.
    std::vector<std::unique_ptr<CDibImage32>> lidTiles;
    int32_t lidTileCount = 0;
    std::vector<uint32_t> lidColours;
    std::vector<std::unique_ptr<CDibImage32>> sideTiles;
    int32_t sideTileCount = 0;
    std::unique_ptr<CDibImage32> spritePage; // 256 wide
    std::vector<SpriteInfo> sprites;
    int32_t spriteCount = 0;
    std::vector<ObjectInfo> objectInfos;
    int32_t objectCount = 0;
    std::array<uint16_t, 21> spriteClassCounts{};
    std::vector<CarInfo> cars;
    int32_t carCount = 0;
    std::vector<std::unique_ptr<CDibImage32>> carImages;    // one per car record
    std::vector<std::unique_ptr<CDibImage32>> objectImages; // one per object record
};

} // namespace t7
