// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CZantStyle.h"

#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"
#include "core/style/StyleSummary.h"
#include "fixtures/StyleFileBytes.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace t7 {
namespace {

using F = StyleFixtures;
using Messages = std::vector<std::string>;

// Just the start of the message, because the summary test compares beginnings and leaves the
// numbers that follow open.
const std::string TilesCut = "Style Error: the header promises ";

Messages LoadInto(CZantStyle& style, const std::vector<uint8_t>& bytes) {
    CollectingMessages messages;
    // The recoverable faults in these tests still let LoadBytes return true. What went wrong is
    // told by the messages, so callers compare the returned texts.
    EXPECT_TRUE(style.LoadBytes(bytes, messages));
    return messages.messages;
}

// Checks an image cut from a sprite: its size, the sprite centred in it, transparent margins.
void ExpectSpriteImage(const CDibImage32* image, const StyleBuilder::Sprite& sprite, int width,
                       int height, const std::string& what) {
    SCOPED_TRACE(what);
    // A failed ASSERT leaves this helper but not the test that called it. The checks below rely on
    // it, since they use the pointer and the size.
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->Width(), width);
    ASSERT_EQ(image->Height(), height);
    // An odd spare pixel goes to the right and the bottom, because the division rounds down. A
    // sprite 65 wide in an image of 128 gets 63 / 2 = 31 columns on its left and 32 on its right.
    const int left = (width - sprite.width) / 2, top = (height - sprite.height) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x - left, sy = y - top;
            const bool inside = sx >= 0 && sx < sprite.width && sy >= 0 && sy < sprite.height;
            const uint32_t expected =
                inside ? F::Pixel(sprite.pixels[size_t(sy * sprite.width + sx)]) : 0;
            // Here y counts from the top of the picture while the image stores its bottom row
            // first, so the top row of a 16 high image is row 15.
            ASSERT_EQ(image->GetPixelValue(x, height - 1 - y), expected) << "at " << x << "," << y;
        }
    }
}

void ExpectSolidTile(const CDibImage32* tile, uint8_t colour, const std::string& what) {
    ASSERT_NE(tile, nullptr) << what;
    ASSERT_EQ(tile->Width(), 64);
    ASSERT_EQ(tile->Height(), 64);
    // With one colour throughout, this cannot tell whether rows are stored upside down; the
    // quadrant tiles are there for that.
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(tile->GetPixelValue(x, row), F::Pixel(colour))
                << what << " " << x << "," << row;
}

TEST(CZantStyleLoad, FixtureTilesComeBackWithTheirColours) {
    CZantStyle style;
    EXPECT_TRUE(F::Load(style).empty());

    // Six sides and six lids make twelve tiles, three whole strips of four, so no padding tiles
    // are added to the lids.
    EXPECT_EQ(style.sideTileCount, 6);
    EXPECT_EQ(style.lidTileCount, 6);
    ASSERT_EQ(style.sideTiles.size(), 6u);
    ASSERT_EQ(style.lidTiles.size(), 6u);
    ASSERT_EQ(style.lidColours.size(), 6u);
    // The first four tiles of each kind have a single colour. The patterned ones are looked up by
    // their fixture index further down.
    const uint8_t sideColours[] = {F::Grey, F::Red, F::Green, F::Blue};
    const uint8_t lidColours[] = {F::Grey, F::Yellow, F::Cyan, F::Magenta};
    for (int t = 0; t < 4; ++t) {
        ExpectSolidTile(style.SideTile(t), sideColours[t], "side " + std::to_string(t));
        ExpectSolidTile(style.LidTile(t), lidColours[t], "lid " + std::to_string(t));
        EXPECT_EQ(style.lidColours[size_t(t)], F::LidColour(lidColours[t]));
    }
    // In memory a pixel is blue, green, red, alpha. Full red is 63 in the palette and becomes 63 *
    // 4 = 252.
    const uint8_t redPixel[] = {0, 0, 252, 255};
    EXPECT_EQ(std::vector<uint8_t>(style.SideTile(1)->Bits(), style.SideTile(1)->Bits() + 4),
              std::vector<uint8_t>(std::begin(redPixel), std::end(redPixel)));

    // The first file row of a tile is the top of the picture, stored last.
    for (const CDibImage32* tile :
         {style.SideTile(F::SideQuadrants), style.LidTile(F::LidQuadrants)}) {
        ASSERT_NE(tile, nullptr);
        // Red fills the upper left quarter, columns 0 to 31 and stored rows 32 to 63. Probing its
        // outer and inner corners, (0, 63) and (31, 32), catches a flip as well as a shift by one.
        EXPECT_EQ(tile->GetPixelValue(0, 63), F::Pixel(F::Red));
        EXPECT_EQ(tile->GetPixelValue(31, 32), F::Pixel(F::Red));
        EXPECT_EQ(tile->GetPixelValue(63, 63), F::Pixel(F::Green));
        EXPECT_EQ(tile->GetPixelValue(0, 0), F::Pixel(F::Blue));
        EXPECT_EQ(tile->GetPixelValue(32, 31), F::Pixel(F::Yellow));
    }
    // Lid colour from the texel (32, 32), counted from the top.
    EXPECT_EQ(style.lidColours[F::LidQuadrants], F::LidColour(F::Yellow));
    EXPECT_EQ(style.lidColours[F::LidHalfClear], F::LidColour(F::Orange));

    // The left half, columns 0 to 31, uses the transparent index and must be 0 with no alpha,
    // while column 32 is the first opaque one. Steps of 9 reach both the first and the last row.
    const CDibImage32* clear = style.SideTile(F::SideHalfClear);
    for (int row = 0; row < 64; row += 9) {
        EXPECT_EQ(clear->GetPixelValue(31, row), 0u);
        EXPECT_EQ(clear->GetPixelValue(32, row), F::Pixel(F::White));
    }
    // An index one past the end or below zero gives a null pointer, not a neighbouring tile.
    EXPECT_EQ(style.SideTile(6), nullptr);
    EXPECT_EQ(style.LidTile(-1), nullptr);
}

TEST(CZantStyleLoad, FixtureCarsAndObjectsGetAbsoluteSpritesAndCentredImages) {
    CZantStyle style;
    EXPECT_TRUE(F::Load(style).empty());
    const StyleBuilder builder = F::Builder();

    // The seven sprites lie in class order: two fillers, two cars, three objects. The fillers keep
    // the car and object bases away from zero, so a load that forgot to add the base would be
    // noticed.
    EXPECT_EQ(style.spriteCount, 7);
    EXPECT_EQ(style.spriteClassCounts[0], 2);
    EXPECT_EQ(style.spriteClassCounts[StyleBuilder::CarClass], 2);
    EXPECT_EQ(style.spriteClassCounts[StyleBuilder::ObjectClass], 3);
    ASSERT_NE(style.spritePage, nullptr);
    EXPECT_EQ(style.spritePage->Width(), 256);
    EXPECT_EQ(style.spritePage->Height(), builder.PageHeight());
    const std::vector<uint32_t> positions = builder.SpritePositions();
    for (int s = 0; s < style.spriteCount; ++s)
        EXPECT_EQ(style.sprites[size_t(s)].position, positions[size_t(s)]) << "sprite " << s;

    ASSERT_EQ(style.carCount, 2);
    EXPECT_EQ(style.CarModelNumbers(), (std::vector<uint8_t>{3, 7}));
    ASSERT_EQ(style.carImages.size(), 2u);
    // Width and height are rounded up to a power of two separately, so the images need not be
    // square.
    const int carImageSizes[2][2] = {{16, 32}, {32, 64}};
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(style.cars[size_t(c)].SpriteNumber(), F::FillerSprites + c);
        ExpectSpriteImage(style.carImages[size_t(c)].get(),
                          builder.spriteClasses[StyleBuilder::CarClass][size_t(c)],
                          carImageSizes[c][0], carImageSizes[c][1], "car " + std::to_string(c));
    }
    EXPECT_EQ(style.cars[0].DoorCount(), 2);

    ASSERT_EQ(style.objectCount, 3);
    ASSERT_EQ(style.objectImages.size(), 3u);
    const int objectImageSizes[3][2] = {{8, 8}, {32, 16}, {16, 16}};
    for (int o = 0; o < 3; ++o) {
        // Records count sprites within their class, and loading turns that into an index over all
        // sprites. Objects come after the fillers and two cars, so the first object gets
        // FillerSprites + 2.
        EXPECT_EQ(style.objectInfos[size_t(o)].SpriteNumber(), F::FillerSprites + 2 + o);
        // The first record byte, A0 to A2, tells the three objects apart and shows that the raw
        // bytes were kept in order.
        EXPECT_EQ(style.objectInfos[size_t(o)].raw[0], 0xA0 + o);
        ExpectSpriteImage(style.objectImages[size_t(o)].get(),
                          builder.spriteClasses[StyleBuilder::ObjectClass][size_t(o)],
                          objectImageSizes[o][0], objectImageSizes[o][1],
                          "object " + std::to_string(o));
    }
}

TEST(CZantStyleLoad, FromFileAndUnopenableFile) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "t7-style-load-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "STYLE001.gry").string();
    std::string reason;
    ASSERT_TRUE(F::Write(path, &reason)) << reason;

    CZantStyle style;
    CollectingMessages messages;
    ASSERT_TRUE(style.Load(path, messages));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(style.sideTileCount, 6);
    EXPECT_EQ(style.carCount, 2);
    EXPECT_EQ(style.objectImages.size(), 3u);

    // The style is still filled from the good load when the first bad path is tried, so the zeros
    // below prove that a failed load empties it instead of leaving old tiles and cars behind. The
    // second path is a folder, which exists but cannot be read as a file.
    for (const std::string& bad : {(dir / "missing.gry").string(), dir.string()}) {
        EXPECT_FALSE(style.Load(bad, messages)) << bad;
        EXPECT_EQ(style.sideTileCount, 0);
        EXPECT_TRUE(style.sideTiles.empty());
        EXPECT_EQ(style.carCount, 0);
        EXPECT_TRUE(style.carImages.empty());
        EXPECT_EQ(style.spritePage, nullptr);
        EXPECT_EQ(style.spriteClassCounts[StyleBuilder::CarClass], 0);
    }
    std::filesystem::remove_all(dir);
}

TEST(CZantStyleLoad, CarModelNumbersAloneFromAFile) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "t7-style-models-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "STYLE001.gry").string();
    std::string reason;
    ASSERT_TRUE(F::Write(path, &reason)) << reason;

    std::vector<uint8_t> models;
    CollectingMessages messages;
    ASSERT_TRUE(CZantStyle::LoadCarModelNumbers(path, models, messages));
    EXPECT_EQ(models, (std::vector<uint8_t>{F::Cars[0].model, F::Cars[1].model}));
    EXPECT_TRUE(messages.messages.empty());

    // A missing file fails quietly (the caller says which); a folder is not a regular file.
    models = {1, 2};
    // Both failing calls add to the same collector. It is still empty after the missing file, so
    // the one message counted below must come from the folder.
    EXPECT_FALSE(CZantStyle::LoadCarModelNumbers((dir / "missing.gry").string(), models, messages));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(CZantStyle::LoadCarModelNumbers(dir.string(), models, messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find("not a regular file"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The summary read from the header and the object and car records alone is what a whole load
// counts, the padding lids of the last strip and tiles cut at the end of the file included.
TEST(CZantStyleLoad, SummaryAloneCountsAsAWholeLoad) {
    // The change either edits the bytes of the built file directly or alters the builder. In the
    // second case it has to build the file again, because the file passed in was made before the
    // change.
    struct Case {
        const char* name;
        std::function<void(StyleBuilder&, StyleFileBytes&)> change;
        StyleSummary expected;
        Messages messages;
    };
    const Case cases[] = {
        {"the fixture", [](StyleBuilder&, StyleFileBytes&) {}, {6, 6, 3, {3, 7}}, {}},
        {"five sides and six lids",
         [](StyleBuilder& b, StyleFileBytes& f) {
             // Five sides and six lids are eleven tiles. The strips hold twelve, and the extra one
             // is counted as a seventh lid.
             b.sideTiles.resize(5);
             f = StyleFileBytes(b.Build());
         },
         {5, 7, 3, {3, 7}},
         {}},
        {"sides only",
         [](StyleBuilder& b, StyleFileBytes& f) {
             // One side still occupies a strip of four, so three lids are expected although the
             // builder has none.
             b.sideTiles.resize(1);
             b.lidTiles.clear();
             b.objects.clear();
             b.cars.clear();
             f = StyleFileBytes(b.Build());
         },
         {1, 3, 0, {}},
         {}},
        {"tiles promised beyond the file",
         [](StyleBuilder&, StyleFileBytes& f) { f.Set(StyleFileBytes::L, 0xFFFFF000); },
         {6, 10, 3, {3, 7}},
         {TilesCut}},
        {"a car record running past its section",
         [](StyleBuilder&, StyleFileBytes& f) { f.PutU16(f.CarsAt() + 172, 1000); },
         {6, 6, 3, {}},
         {"Internal Error:  Space left after reading cars!"}},
    };
    // The same bytes go through both routes, the whole load and the summary reader, and the two
    // results must agree with each other and with the written-out values. Comparing them only with
    // each other would miss a mistake they share.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBuilder builder = F::Builder();
        StyleFileBytes file(builder.Build());
        c.change(builder, file);
        CZantStyle style;
        const Messages loaded = LoadInto(style, file.bytes);
        CollectingMessages messages;
        const StyleSummary summary = StyleReader::Summary(file.bytes, messages);
        EXPECT_EQ(summary, style.Summary());
        EXPECT_EQ(summary, c.expected);
        ASSERT_EQ(messages.messages.size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for a prefix.
            EXPECT_EQ(messages.messages[i].rfind(c.messages[i], 0), 0u) << messages.messages[i];
            // A whole load reads more sections and may report more, so each summary message is
            // looked up among its messages instead of comparing the two lists.
            EXPECT_NE(std::find(loaded.begin(), loaded.end(), messages.messages[i]), loaded.end())
                << "a whole load says so too";
        }
    }

    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "t7-style-summary-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "STYLE001.gry").string();
    ASSERT_TRUE(F::Write(path));
    StyleSummary read;
    CollectingMessages messages;
    ASSERT_TRUE(CZantStyle::LoadSummary(path, read, messages));
    EXPECT_EQ(read, (StyleSummary{6, 6, 3, {3, 7}}));
    // As with the model numbers, a missing file fails without a message of its own.
    EXPECT_FALSE(CZantStyle::LoadSummary((dir / "missing.gry").string(), read, messages));
    EXPECT_TRUE(messages.messages.empty());
    std::filesystem::remove_all(dir);
}

TEST(CZantStyleLoad, SecondLoadReplacesEverythingOfTheFirst) {
    CZantStyle style;
    F::Load(style);
    // No lids, objects, cars or sprites are given, so whatever the fixture left in those lists
    // would show up in the checks below.
    StyleBuilder small;
    small.palette = F::Palette();
    small.sideTiles = {F::SolidTile(F::Blue)};
    const Messages messages = LoadInto(style, small.Build());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(style.sideTileCount, 1);
    EXPECT_EQ(style.lidTileCount, 3); // the rest of the strip
    EXPECT_EQ(style.lidTiles.size(), 3u);
    EXPECT_EQ(style.lidColours.size(), 3u);
    EXPECT_EQ(style.carCount, 0);
    EXPECT_TRUE(style.cars.empty());
    EXPECT_TRUE(style.carImages.empty());
    EXPECT_EQ(style.objectCount, 0);
    EXPECT_TRUE(style.objectImages.empty());
    EXPECT_EQ(style.spriteCount, 0);
    for (uint16_t count : style.spriteClassCounts)
        EXPECT_EQ(count, 0);
    // Side 0 was grey in the fixture, so blue proves that the pixels were replaced and not just
    // the counts.
    ExpectSolidTile(style.SideTile(0), F::Blue, "side 0");
}

// The palette lies behind the tile area rounded up to whole strips and the N section.
TEST(CZantStyleLoad, PaletteFollowsRoundedTileAreaAndSkippedSection) {
    // The values of X lie on and around a strip of 16384 bytes: 1, 16383 and 16384 each add one
    // strip, 16385 adds two.
    const struct {
        uint32_t further; // X
        uint32_t skipped; // N
    } cases[] = {{0, 0}, {0, 100}, {16384, 0}, {1, 7}, {16383, 0}, {16385, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("X " + std::to_string(c.further) + " N " + std::to_string(c.skipped));
        StyleBuilder builder = F::Builder();
        builder.sideTiles.resize(3);
        builder.lidTiles = {F::SolidTile(7)}; // S + L is one whole strip
        builder.palette[7] = {1, 2, 3};
        StyleFileBytes file(builder.Build());
        const size_t palette = file.PaletteAt();
        // The header takes 52 bytes and the four tiles of 4096 bytes take 16384.
        ASSERT_EQ(palette, 52u + 16384u);
        file.Set(StyleFileBytes::X, c.further);
        file.Set(StyleFileBytes::N, c.skipped);
        // Rounds the whole tile area up to strips and takes off the strip already in the file. For
        // X = 1 that is (16384 + 1 + 16383) / 16384 = 2 strips, so 16384 bytes are inserted.
        const size_t further = (16384 + c.further + 16383) / 16384 * 16384 - 16384;
        // The filler is not zero, so a palette read from too early a place gives wrong colours
        // rather than blank ones.
        file.Insert(palette, further + c.skipped, 0x55);
        ASSERT_EQ(file.PaletteAt(), palette + further + c.skipped);

        CZantStyle style;
        EXPECT_TRUE(LoadInto(style, file.bytes).empty());
        // The area behind X is passed over, not loaded: S and L already fill their strip, so the
        // lid count stays at 1.
        EXPECT_EQ(style.lidTileCount, 1);
        // The palette entry 1, 2, 3 becomes 4, 8, 12. A pixel holds red above green above blue,
        // and a lid colour holds them the other way round.
        EXPECT_EQ(style.LidTile(0)->GetPixelValue(5, 5), 0xFF04080Cu);
        EXPECT_EQ(style.lidColours[0], 0x0C0804u);
    }
}

// Tiles are read a strip at a time; the tiles of the last strip beyond the side and lid counts
// become further lid tiles.
TEST(CZantStyleLoad, LastStripIsTakenInWhole) {
    // For 3 sides and 2 lids, five tiles need two strips. Those hold eight tiles, and the three
    // beyond the counts raise the lids from 2 to 5.
    const struct {
        int sides, lids, loadedLids;
    } cases[] = {{4, 0, 0}, {5, 0, 3}, {5, 6, 7}, {0, 1, 4}, {8, 4, 4}, {3, 2, 5}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sides) + " sides, " + std::to_string(c.lids) + " lids");
        // Every tile of the file has its own colour, index t + 1.
        StyleBuilder builder;
        // Red takes the index modulo 64 and green the index divided by 64, so no two indices share
        // a colour and a misplaced tile is always recognised.
        for (int i = 1; i < 256; ++i)
            builder.palette[size_t(i)] = {uint8_t(i % 64), uint8_t(i / 64), 1};
        const int tiles = (c.sides + c.lids + 3) / 4 * 4;
        for (int t = 0; t < tiles; ++t)
            builder.sideTiles.push_back(F::SolidTile(uint8_t(t + 1)));
        // The file is first built with its tiles all as sides, then the header divides the same
        // bytes anew. X takes the padding tiles, so S + L + X still equals the bytes present and
        // the later sections stay where they were.
        StyleFileBytes file(builder.Build());
        file.Set(StyleFileBytes::S, uint32_t(c.sides) * 4096);
        file.Set(StyleFileBytes::L, uint32_t(c.lids) * 4096);
        file.Set(StyleFileBytes::X, uint32_t(tiles - c.sides - c.lids) * 4096);

        CZantStyle style;
        EXPECT_TRUE(LoadInto(style, file.bytes).empty());
        EXPECT_EQ(style.sideTileCount, c.sides);
        ASSERT_EQ(style.lidTileCount, c.loadedLids);
        ASSERT_EQ(style.lidTiles.size(), size_t(c.loadedLids));
        ASSERT_EQ(style.lidColours.size(), size_t(c.loadedLids));
        EXPECT_EQ((style.sideTileCount + style.lidTileCount) % 4, 0);
        for (int n = 0; n < c.loadedLids; ++n) {
            // File tile t has colour t + 1 and lid n is file tile sides + n. With five sides, lid
            // 0 is tile 5 and has colour 6.
            const uint8_t index = uint8_t(c.sides + n + 1);
            const uint32_t pixel = 0xFF000000u | uint32_t(uint8_t((index % 64) << 2)) << 16 |
                                   uint32_t(uint8_t((index / 64) << 2)) << 8 | 4;
            EXPECT_EQ(style.LidTile(n)->GetPixelValue(10, 20), pixel) << "lid " << n;
            // Swaps red and blue, as a lid colour has red in its lowest byte.
            EXPECT_EQ(style.lidColours[size_t(n)],
                      ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16);
        }
    }
}

TEST(CZantStyleLoad, LidColourOfTransparentCentreIsPaletteEntryZero) {
    StyleBuilder builder = F::Builder();
    // Changes the one texel the lid colour is taken from, row 32 and column 32 from the top. In
    // the image this is stored row 63 - 32 = 31.
    builder.lidTiles[1][32 * 64 + 32] = 0;
    CZantStyle style;
    EXPECT_TRUE(LoadInto(style, builder.Build()).empty());
    // Index 0 is transparent in the image, yet the lid colour still takes the palette's colour for
    // it: 0x28, 0x50 and 0x78 are 10, 20 and 30 times four.
    EXPECT_EQ(style.lidColours[1], F::LidColour(F::Transparent));
    EXPECT_EQ(style.lidColours[1], 0x785028u);
    EXPECT_EQ(style.LidTile(1)->GetPixelValue(32, 31), 0u);
}

TEST(CZantStyleLoad, ColourComponentsAreKeptToEightBits) {
    StyleBuilder builder;
    builder.lidTiles = {F::SolidTile(1)};
    // Each component is multiplied by four and cut to a byte: 0x41 gives 0x104 and keeps 0x04,
    // 0xFF gives 0x3FC and keeps 0xFC, 0x80 gives 0x200 and keeps 0.
    builder.palette[1] = {0x41, 0xFF, 0x80}; // components above 63 lose their top bits
    CZantStyle style;
    EXPECT_TRUE(LoadInto(style, builder.Build()).empty());
    EXPECT_EQ(style.LidTile(0)->GetPixelValue(0, 0), 0xFF04FC00u);
    EXPECT_EQ(style.lidColours[0], 0x00FC04u);
}

TEST(CZantStyleLoad, SpriteImageIsTheSmallestPowerOfTwoWithTheSpriteCentred) {
    // The smallest image side is 2, even for an empty sprite. Sizes 64 and 65 stand on either side
    // of a power of two, and 65 leaves (128 - 65) / 2 = 31 as the margin on the left or at the
    // top.
    const struct {
        int size, image, margin;
    } cases[] = {{0, 2, 1},   {1, 2, 0},     {2, 2, 0},      {3, 4, 0},
                 {64, 64, 0}, {65, 128, 31}, {100, 128, 14}, {255, 256, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("sprite size " + std::to_string(c.size));
        StyleBuilder builder;
        builder.palette[1] = {63, 0, 0};
        builder.palette[2] = {0, 63, 0};
        // Width c.size, height 3 for the car; width 3, height c.size for the object.
        StyleBuilder::Sprite wide = F::SolidSprite(c.size, 3, 1);
        StyleBuilder::Sprite tall = F::SolidSprite(3, c.size, 2);
        // A sprite of size 0 has no pixels, so there is no first one to change.
        if (c.size > 0)
            wide.pixels[0] = tall.pixels[0] = 0; // a transparent sprite pixel
        builder.spriteClasses[StyleBuilder::CarClass] = {wide};
        builder.spriteClasses[StyleBuilder::ObjectClass] = {tall};
        builder.cars.resize(1);
        builder.objects.resize(1);
        CZantStyle style;
        EXPECT_TRUE(LoadInto(style, builder.Build()).empty());
        ASSERT_EQ(style.carImages.size(), 1u);
        ASSERT_EQ(style.objectImages.size(), 1u);
        const CDibImage32& car = *style.carImages[0];
        EXPECT_EQ(car.Width(), c.image);
        EXPECT_EQ(car.Height(), 4);
        const CDibImage32& object = *style.objectImages[0];
        EXPECT_EQ(object.Width(), 4);
        EXPECT_EQ(object.Height(), c.image);
        // Without pixels there is no colour to look for; the image size is the whole result for
        // size 0.
        if (c.size == 0)
            continue;
        const uint32_t red = 0xFFFC0000, green = 0xFF00FC00;
        // Car: top margin 0 of 4 rows for height 3; the first sprite pixel is transparent.
        EXPECT_EQ(car.GetPixelValue(c.margin, 3), 0u);
        EXPECT_EQ(car.GetPixelValue(c.margin, 2), red);
        EXPECT_EQ(car.GetPixelValue(c.margin, 1), red);
        EXPECT_EQ(car.GetPixelValue(c.margin + c.size - 1, 1), red);
        // One column past the sprite. It lies inside the image when the size is not itself a power
        // of two; the column just before it, checked above, is the sprite's last.
        EXPECT_EQ(car.GetPixelValue(c.margin + c.size, 1), 0u);
        // Without a margin, the column to the left would be -1, outside the image.
        if (c.margin > 0) {
            EXPECT_EQ(car.GetPixelValue(c.margin - 1, 1), 0u);
        }
        EXPECT_EQ(car.GetPixelValue(c.margin, 0), 0u) << "row below the sprite";
        // Object: left margin 0 of 4 columns for width 3.
        const int topRow = c.image - 1 - c.margin;
        EXPECT_EQ(object.GetPixelValue(0, topRow), 0u);
        EXPECT_EQ(object.GetPixelValue(1, topRow), green);
        EXPECT_EQ(object.GetPixelValue(2, topRow - c.size + 1), green);
        EXPECT_EQ(object.GetPixelValue(3, topRow), 0u);
        if (c.margin > 0) {
            EXPECT_EQ(object.GetPixelValue(1, topRow + 1), 0u);
        }
        // When the sprite reaches the bottom of its image there is no row below it: size 64 gives
        // 63 - 64 = -1.
        if (topRow - c.size >= 0) {
            EXPECT_EQ(object.GetPixelValue(1, topRow - c.size), 0u);
        }
    }
}

TEST(CZantStyleLoad, CarRecordsConsumeTheirDoorsAndKeepFour) {
    StyleBuilder builder = F::Builder();
    // Covers no doors, fewer than the four slots, and more than them. The cars after the one with
    // six doors show whether its two surplus doors were passed over.
    const int doorCounts[] = {0, 2, 6, 0, 1};
    builder.cars.clear();
    for (int c = 0; c < 5; ++c) {
        StyleBuilder::Car car;
        // Byte 107 holds the model number. Distinct values 10 to 14 make a car read from a wrong
        // offset visible.
        car.info.raw[107] = uint8_t(10 + c);
        car.info.raw[173] = 0x7F; // overwritten by the written door count
        // The car and door numbers open each door and 0xEE closes it, so both ends of the 8 bytes
        // are checked after loading.
        for (int d = 0; d < doorCounts[c]; ++d)
            car.doors.push_back({uint8_t(c), uint8_t(d), 0, 0, 0, 0, 0, 0xEE});
        builder.cars.push_back(car);
    }
    StyleFileBytes file(builder.Build());
    // A record is 174 bytes and each door adds 8: two doors make 190, six make 222 and one makes
    // 182.
    EXPECT_EQ(file.Get(StyleFileBytes::C), 174u + 190 + 222 + 174 + 182);
    // A negative door count means no doors: car 3 written with -3.
    file.PutU16(file.CarsAt() + 174 + 190 + 222 + 172, uint16_t(-3));

    CZantStyle style;
    EXPECT_TRUE(LoadInto(style, file.bytes).empty());
    ASSERT_EQ(style.carCount, 5);
    EXPECT_EQ(style.CarModelNumbers(), (std::vector<uint8_t>{10, 11, 12, 13, 14}));
    // The count is kept as the file has it, negative here, so it is not a number of filled slots.
    EXPECT_EQ(style.cars[3].DoorCount(), -3);
    for (int c = 0; c < 5; ++c) {
        const int kept = std::max(0, std::min(doorCounts[c], 4));
        for (int slot = 0; slot < 4; ++slot) {
            // The kept doors lie in four slots of 8 bytes that begin at byte 174, right behind the
            // 16-bit door count.
            const uint8_t* door = &style.cars[size_t(c)].raw[size_t(174 + slot * 8)];
            if (slot < kept) {
                EXPECT_EQ(door[0], c);
                EXPECT_EQ(door[1], slot);
                EXPECT_EQ(door[7], 0xEE);
            } else {
                for (int b = 0; b < 8; ++b)
                    EXPECT_EQ(door[b], 0) << "car " << c << " slot " << slot;
            }
        }
    }
    EXPECT_EQ(style.spriteCount, 7) << "sprite records start right after the last car";
}

TEST(CZantStyleLoad, PartObjectRecordIsNotReadAndCarsFollowTheWholeOnes) {
    StyleFileBytes file(F::Bytes());
    // Seven more object bytes: the trailing sections now start... where they did, and the cars
    // follow the three whole records; the seven bytes at the end of the file are never read.
    file.Set(StyleFileBytes::O, file.Get(StyleFileBytes::O) + 7);
    file.Insert(file.bytes.size(), 7, 0x99);
    CZantStyle style;
    EXPECT_TRUE(LoadInto(style, file.bytes).empty());
    EXPECT_EQ(style.objectCount, 3);
    EXPECT_EQ(style.CarModelNumbers(), (std::vector<uint8_t>{3, 7}));
    EXPECT_EQ(style.spriteCount, 7);
    EXPECT_EQ(style.spriteClassCounts[StyleBuilder::ObjectClass], 3);
    // An image with the right pixels needs both the object record and the sprite section to be
    // found at their proper places.
    ExpectSpriteImage(style.objectImages[1].get(),
                      F::Builder().spriteClasses[StyleBuilder::ObjectClass][1], 32, 16, "object 1");
}

// Recoverable faults: each shows its message, and the rest of the fixture still loads right.
TEST(CZantStyleLoad, MessagesForRecoverableFaults) {
    struct Case {
        const char* name;
        // Applies one fault and returns the messages it should cause. It may change the builder
        // too, whose sprites the image checks below compare with.
        std::function<Messages(StyleBuilder&, StyleFileBytes&)> damage;
    };
    const Case cases[] = {
        {"bytes left after the cars",
         [](StyleBuilder&, StyleFileBytes& file) {
             // The end of the cars is taken before the header changes, because it is worked out
             // from the header and would otherwise move along with the new size. The new bytes go
             // in exactly there, so the sprite records still follow the section.
             const size_t end = file.SpritesAt();
             file.Set(StyleFileBytes::C, file.Get(StyleFileBytes::C) + 10);
             file.Insert(end, 10);
             return Messages{"Internal Error:  Space left after reading cars!"};
         }},
        {"bytes left after the sprites",
         [](StyleBuilder&, StyleFileBytes& file) {
             // Taken before P grows, for the same reason as in the case above.
             const size_t end = file.PageAt();
             file.Set(StyleFileBytes::P, file.Get(StyleFileBytes::P) + 4);
             file.Insert(end, 4);
             return Messages{"Internal Error:  Space left after reading sprites!"};
         }},
        {"sprite with more than 20 deltas",
         [](StyleBuilder& builder, StyleFileBytes& file) {
             builder.spriteClasses[0][1].deltas.resize(25, {0x1234, 0x56789});
             // Twenty deltas on the sprite before it must cause no message, which sets the limit
             // between 20 and 21 or more.
             builder.spriteClasses[0][0].deltas.resize(20, {1, 2}); // the most allowed
             file = StyleFileBytes(builder.Build());
             // The faulty sprite is the second one. The first takes 10 bytes and twenty deltas of
             // 6 bytes each, so the second starts 130 bytes into the section.
             const size_t at = file.SpritesAt() + 10 + 20 * 6;
             char text[100];
             std::snprintf(text, sizeof text,
                           "Style Error: Sprite at offset %zu (%zX) had more than MAX_DELTAS. 25 "
                           "in fact.",
                           at, at);
             return Messages{text};
         }},
        {"car of vehicle type 2",
         [](StyleBuilder& builder, StyleFileBytes& file) {
             // Byte 106 holds the vehicle type. Type 2 is reported but the car is kept, with its
             // sprite number worked out as for the others.
             builder.cars[1].info.raw[106] = 2;
             file = StyleFileBytes(builder.Build());
             return Messages{"Style error: has a car that is VTYPE_JUGGERNAUT_BACK in"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBuilder builder = F::Builder();
        StyleFileBytes file(builder.Build());
        const Messages expected = c.damage(builder, file);
        CZantStyle style;
        // The whole list is compared, so a further message or a repeated one fails the case too.
        EXPECT_EQ(LoadInto(style, file.bytes), expected);
        ASSERT_EQ(style.carCount, 2);
        ASSERT_EQ(style.objectCount, 3);
        EXPECT_EQ(style.CarModelNumbers(), (std::vector<uint8_t>{3, 7}));
        for (int car = 0; car < 2; ++car)
            EXPECT_EQ(style.cars[size_t(car)].SpriteNumber(), 2 + car);
        ExpectSpriteImage(style.carImages[1].get(),
                          builder.spriteClasses[StyleBuilder::CarClass][1], 32, 64, "car 1");
        ExpectSpriteImage(style.objectImages[2].get(),
                          builder.spriteClasses[StyleBuilder::ObjectClass][2], 16, 16, "object 2");
    }
}

TEST(CZantStyleLoad, SpriteDeltasBeyondTwentyAreConsumedFirstTwentyKept) {
    StyleBuilder builder = F::Builder();
    auto& deltas = builder.spriteClasses[0][0].deltas;
    // Each delta has its own size and position, so the last one kept can be recognised: number 19
    // has size 19 and position 1019.
    for (int d = 0; d < 23; ++d)
        deltas.push_back({uint16_t(d), uint32_t(1000 + d)});
    CZantStyle style;
    EXPECT_EQ(LoadInto(style, builder.Build()).size(), 1u);
    const SpriteInfo& sprite = style.sprites[0];
    // The count stays as in the file, so it can be greater than the number of deltas kept.
    EXPECT_EQ(sprite.deltaCount, 23);
    EXPECT_EQ(sprite.deltas[19].size, 19);
    EXPECT_EQ(sprite.deltas[19].position, 1019u);
    // The next sprite is right only if the reader went past the three deltas it did not keep.
    EXPECT_EQ(style.sprites[1].width, 4);
    EXPECT_EQ(style.sprites[1].position, builder.SpritePositions()[1]);
}

// The sprite number in a car record counts from the first sprite of its vehicle type's class.
TEST(CZantStyleLoad, VehicleTypeSelectsTheSpriteBase) {
    // A base is the sum of the class counts before it, and with powers of two each sum names its
    // class: 15 is 1 + 2 + 4 + 8, so four classes come first, and 31 means five. Types without a
    // class of their own, 200 among them, share base 31.
    const struct {
        uint8_t type;
        int base;
    } cases[] = {{0, 15}, {1, 31}, {2, 31},   {3, 4095}, {4, 31},  {5, 31},
                 {6, 31}, {7, 31}, {8, 2047}, {9, 31},   {200, 31}};
    StyleBuilder builder;
    for (const auto& c : cases) {
        StyleBuilder::Car car;
        car.info.raw[106] = c.type;
        car.info.SetSpriteNumber(1);
        builder.cars.push_back(car);
    }
    builder.objects.resize(2);
    // 0xFFF0 plus the object base 63 is 65583, which wraps to 47 in 16 bits.
    builder.objects[1].SetSpriteNumber(0xFFF0);
    StyleFileBytes file(builder.Build());
    // A count has 16 bits, so classes from 15 on stay at 32768. The highest base checked, 4095,
    // sums classes 0 to 11 and is not affected.
    for (int k = 0; k < 21; ++k) // class k counts 2^k sprites (the counts alone set the bases)
        file.PutU16(file.ClassCountsAt() + size_t(k) * 2, uint16_t(1u << std::min(k, 15)));

    CZantStyle style;
    EXPECT_EQ(LoadInto(style, file.bytes),
              Messages{"Style error: has a car that is VTYPE_JUGGERNAUT_BACK in"});
    ASSERT_EQ(style.carCount, int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(style.cars[i].SpriteNumber(), cases[i].base + 1) << "type " << int(cases[i].type);
    EXPECT_EQ(style.objectInfos[0].SpriteNumber(), 63);
    EXPECT_EQ(style.objectInfos[1].SpriteNumber(), uint16_t(0xFFF0 + 63)) << "16-bit sum";
    // No sprite records: every image is the blank 2 x 2.
    for (const auto& image : style.carImages) {
        // The sprite numbers point past the empty sprite list, and loading still gives each car an
        // image instead of a null pointer.
        ASSERT_EQ(image->Width(), 2);
        ASSERT_EQ(image->Height(), 2);
        EXPECT_EQ(image->GetPixelValue(0, 0), 0u);
    }
    EXPECT_EQ(style.objectImages.size(), 2u);
}

} // namespace
} // namespace t7
