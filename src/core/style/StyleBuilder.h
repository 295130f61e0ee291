// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CarInfo.h"
#include "core/style/ObjectInfo.h"
#include "core/style/SpriteInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

// Assembles the bytes of a style file from tiles, a palette, sprites, cars and objects: the
// writer behind the bundled demonstration style and the test fixtures.
//
// The reader turns the tiles into whole strips of four, so when side + lid tiles is not a
// multiple of 4 the loaded style has up to three extra, blank (transparent) lid tiles.
class StyleBuilder {
public:
    static constexpr int TileSide = 64;
    static constexpr int ClassCount = 21;
    // Sprite classes the reader counts from: cars of vehicle type 1 start after the sprites of
    // classes 0..4, so their sprites go in class 5; objects start after classes 0..5 (class 6).
    static constexpr int CarClass = 5;
    static constexpr int ObjectClass = 6;
    static constexpr uint8_t DefaultVehicleType = 1;
    static constexpr int HeaderSize = 52;
    static constexpr int StripSize = 16384;
    static constexpr int PaletteSize = 768;
    static constexpr int ClassCountsSize = 42;
    static constexpr int PageWidth = 256;

    // 64 x 64 palette indexes, top row first.
    using Tile = std::array<uint8_t, TileSide * TileSide>;

    struct Sprite {
        int width = 0;                         // 0..255
        int height = 0;                        // 0..255
        std::vector<uint8_t> pixels;           // width * height palette indexes, top row first
        std::vector<SpriteInfo::Delta> deltas; // written after the record (at most 255)
    };

    struct Car {
        // Fixed bytes, vehicle type 1 unless changed; sprite number relative to the first
        // sprite of the car's class. The door count bytes are written as doors.size().
        CarInfo info = [] {
            CarInfo c;
            c.raw[106] = DefaultVehicleType;
            return c;
        }();
        std::vector<std::array<uint8_t, 8>> doors; // written after the fixed bytes
    };

    // 256 entries of red, green, blue, each 0..63. Index 0 is transparent in every image.
    std::array<std::array<uint8_t, 3>, 256> palette{};
    std::vector<Tile> sideTiles;
    std::vector<Tile> lidTiles;
    // Sprites by class; the class counts written are the sizes of these lists.
    std::array<std::vector<Sprite>, ClassCount> spriteClasses;
    std::vector<Car> cars;
    std::vector<ObjectInfo> objects; // sprite numbers relative to the object class

    // The whole file: header, tile strips, palette, then object, car and sprite information,
    // sprite graphics (sprites packed into a 256-wide page) and the 42 bytes of class counts.
    // Throws std::invalid_argument for a sprite or car that the format cannot hold.
    std::vector<uint8_t> Build() const;
    // Writes Build() to path through a temporary file renamed over it; false with a reason when
    // the file cannot be written (an existing file is then left as it was).
    bool WriteFile(const std::string& path, std::string* reason = nullptr) const;

    // Where Build() placed each sprite in the page (row * 256 + column), in class order.
    std::vector<uint32_t> SpritePositions() const;
    // Rows of the sprite page Build() writes.
    int PageHeight() const;
};

} // namespace t7
