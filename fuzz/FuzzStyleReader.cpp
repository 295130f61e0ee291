// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: reads arbitrary bytes as a style file and checks that what the reader
// builds is consistent and in bounds.
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"
#include "core/style/StyleSummary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Most fuzz inputs are broken style files, so what the reader says about them is dropped rather
// than collected or printed.
class DiscardMessages final : public t7::MessageSink {
public:
    void Message(const std::string&) override {}
};

// Aborts so that the fuzzer records the input as a crash. Unlike assert, it still works when
// NDEBUG is defined.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Holds for cars and objects alike. The sprite number is taken as 64 bits, so signed and unsigned
// numbers both arrive unchanged and a negative one can be told apart.
void CheckImage(const t7::CZantStyle& style, const t7::CDibImage32* image, int64_t sprite) {
    Require(image != nullptr && !image->IsEmpty());
    Require(image->Width() >= 2 && image->Width() <= 256);
    Require(image->Height() >= 2 && image->Height() <= 256);
    // A number outside 0 to spriteCount - 1 must give a 2 x 2 image. With 6 sprites, 40 is such a
    // number. The reverse is not checked, as a real sprite may be that small too.
    if (sprite < 0 || sprite >= style.spriteCount)
        Require(image->Width() == 2 && image->Height() == 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static t7::CZantStyle style; // reused, so every run also frees the previous one
    DiscardMessages messages;
    style.LoadBytes(std::span<const uint8_t>(data, size), messages);
    // Reading the car records alone gives the model numbers of the whole load.
    Require(t7::StyleReader::CarModelNumbers(std::span<const uint8_t>(data, size), messages) ==
            style.CarModelNumbers());
    // And the header with the object and car sections alone give the whole load's counts.
    Require(t7::StyleReader::Summary(std::span<const uint8_t>(data, size), messages) ==
            style.Summary());

    Require(style.sideTiles.size() == size_t(style.sideTileCount));
    Require(style.lidTiles.size() == size_t(style.lidTileCount));
    Require(style.lidColours.size() == size_t(style.lidTileCount));
    Require((style.sideTileCount + style.lidTileCount) % 4 == 0);
    for (int t = 0; t < style.sideTileCount; ++t)
        Require(style.SideTile(t) != nullptr && style.SideTile(t)->Width() == 64);
    for (int t = 0; t < style.lidTileCount; ++t)
        Require(style.LidTile(t) != nullptr && style.LidTile(t)->Height() == 64);
    Require(style.spritePage != nullptr);
    Require(style.sprites.size() == size_t(style.spriteCount));
    Require(style.objectInfos.size() == size_t(style.objectCount));
    Require(style.cars.size() == size_t(style.carCount));
    Require(style.carImages.size() == size_t(style.carCount));
    Require(style.objectImages.size() == size_t(style.objectCount));
    for (int c = 0; c < style.carCount; ++c)
        CheckImage(style, style.carImages[size_t(c)].get(), style.cars[size_t(c)].SpriteNumber());
    for (int o = 0; o < style.objectCount; ++o)
        CheckImage(style, style.objectImages[size_t(o)].get(),
                   style.objectInfos[size_t(o)].SpriteNumber());
    return 0;
}
