// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small seed inputs for fuzz_style_reader and checks that the reader makes of each the
// tiles, sprites, cars and objects it is meant to show.

#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleBuilder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using t7::StyleBuilder;

StyleBuilder::Sprite Sprite(int width, int height, uint8_t colour) {
    StyleBuilder::Sprite sprite;
    sprite.width = width;
    sprite.height = height;
    sprite.pixels.assign(size_t(width) * size_t(height), colour);
    // A transparent left column, so that images have clear texels too.
    for (int y = 0; y < height; ++y)
        sprite.pixels[size_t(y) * size_t(width)] = 0;
    return sprite;
}

StyleBuilder::Car Car(uint8_t model, int16_t sprite, int doors) {
    StyleBuilder::Car car;
    car.info.raw[0] = 8;  // width
    car.info.raw[2] = 14; // length
    car.info.SetSpriteNumber(sprite);
    car.info.raw[107] = model;
    for (int d = 0; d < doors; ++d)
        car.doors.push_back({uint8_t(d % 2 ? 4 : 252), 255, 2, 0, 0, 0, 0, 0});
    return car;
}

t7::ObjectInfo Object(uint16_t sprite) {
    t7::ObjectInfo object;
    object.SetSpriteNumber(sprite);
    return object;
}

StyleBuilder PaletteOnly() {
    StyleBuilder style;
    for (int i = 0; i < 256; ++i)
        style.palette[size_t(i)] = {uint8_t(i & 63), uint8_t((i * 5) & 63), uint8_t((i * 11) & 63)};
    return style;
}

// Sprites in three classes, one with deltas, two cars (with and without doors) and two objects;
// no tiles, which would take 16 KB a strip.
StyleBuilder Sprites() {
    StyleBuilder style = PaletteOnly();
    style.spriteClasses[0] = {Sprite(4, 4, 9), Sprite(3, 5, 10)};
    StyleBuilder::Sprite withDeltas = Sprite(6, 12, 20);
    withDeltas.deltas = {{4, 1}, {2, 260}};
    style.spriteClasses[StyleBuilder::CarClass] = {withDeltas, Sprite(8, 10, 30)};
    style.cars = {Car(3, 0, 2), Car(7, 1, 0)};
    style.spriteClasses[StyleBuilder::ObjectClass] = {Sprite(6, 6, 40), Sprite(10, 4, 50)};
    style.objects = {Object(0), Object(1)};
    return style;
}

// A car and an object whose sprite numbers lie past the last sprite.
StyleBuilder MissingSprites() {
    StyleBuilder style = Sprites();
    style.cars.push_back(Car(9, 40, 1));
    style.objects.push_back(Object(300));
    return style;
}

Bytes CutTo(Bytes bytes, size_t length) {
    bytes.resize(std::min(bytes.size(), length));
    return bytes;
}

// The header and first kilobyte of a style whose one strip of tiles the file cuts short.
Bytes TilesCutShort() {
    StyleBuilder style = PaletteOnly();
    StyleBuilder::Tile tile{};
    for (size_t i = 0; i < tile.size(); ++i)
        tile[i] = uint8_t(i / 64 + i % 64);
    style.sideTiles = {tile, tile};
    style.lidTiles = {tile, tile};
    return CutTo(style.Build(), StyleBuilder::HeaderSize + 1024);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: style_fuzz_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    // What the reader makes of a seed.
    struct Loaded {
        int sides, lids, sprites, cars, objects;
        bool messages;
    };
    struct Seed {
        const char* name;
        Bytes bytes;
        Loaded loaded;
    };
    const Seed seeds[] = {
        {"palette-only", PaletteOnly().Build(), {0, 0, 0, 0, 0, false}},
        {"sprites", Sprites().Build(), {0, 0, 6, 2, 2, false}},
        {"missing-sprites", MissingSprites().Build(), {0, 0, 6, 3, 3, false}},
        {"sprites-cut-short", CutTo(Sprites().Build(), 2000), {0, 0, 0, 0, 2, true}},
        {"tiles-cut-short", TilesCutShort(), {2, 2, 0, 0, 0, false}},
    };
    int status = 0;
    for (const Seed& seed : seeds) {
        std::ofstream((dir / seed.name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.bytes.data()),
                   std::streamsize(seed.bytes.size()));
        t7::CZantStyle style;
        t7::CollectingMessages messages;
        style.LoadBytes(seed.bytes, messages);
        const Loaded& want = seed.loaded;
        if (style.sideTileCount != want.sides || style.lidTileCount != want.lids ||
            style.spriteCount != want.sprites || style.carCount != want.cars ||
            style.objectCount != want.objects || messages.messages.empty() == want.messages) {
            std::fprintf(stderr,
                         "style_fuzz_seeds: %s: read as %d side and %d lid tiles, %d sprites, "
                         "%d cars and %d objects with %zu messages\n",
                         seed.name, style.sideTileCount, style.lidTileCount, style.spriteCount,
                         style.carCount, style.objectCount, messages.messages.size());
            status = 1;
        }
    }
    return status;
}
