#pragma once

#include "style/CarInfo.h"
#include "style/ObjectInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

// Assembles the bytes of a style file from tiles, a palette, sprites, cars and objects: the
// writer behind the bundled demonstration style and the test fixtures.
class StyleBuilder {
public:
    static constexpr int TileSide = 64;
    static constexpr int ClassCount = 21;
    // Sprite classes the reader counts from: cars of vehicle type 1 use class 4, objects class 6.
    static constexpr int CarClass = 4;
    static constexpr int ObjectClass = 6;

    // 64 x 64 palette indexes, top row first.
    using Tile = std::array<uint8_t, TileSide * TileSide>;

    struct Sprite {
        int width = 0;  // 1..255
        int height = 0; // 1..255
        std::vector<uint8_t> pixels; // width * height palette indexes, top row first
    };

    struct Car {
        CarInfo info;  // fixed bytes; sprite number relative to the car's sprite class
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
    std::vector<uint8_t> Build() const;
    // Writes Build() to path; false with a reason when the file cannot be written.
    bool WriteFile(const std::string& path, std::string* reason = nullptr) const;
};

} // namespace t7
