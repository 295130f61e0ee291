// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CZantStyle.h"

#include "core/style/MessageSink.h"
#include "core/style/StyleReader.h"
#include "core/style/StyleSummary.h"
#include "fixtures/StyleFileBytes.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace t7 {
namespace {

using F = StyleFixtures;
using Messages = std::vector<std::string>;

// The tests compare this list whole, so the wording, the two spaces after the colon and the count
// of one message all matter. The element at index 0 also serves as the exact match in aboutCars
// further down.
const Messages SpaceAfterCars{"Internal Error:  Space left after reading cars!"};
const Messages SpaceAfterSprites{"Internal Error:  Space left after reading sprites!"};
// This prefix and SectionsCut hold the same text, so a match on either does not tell cut tiles
// from cut trailing sections. Tests that need the difference look for later words of the message,
// such as " lid tiles, but".
const std::string TilesCut = "Style Error: the header promises ";
const std::string SectionsCut = "Style Error: the header promises ";
// LoadChecked looks for this start among the messages to decide whether a blank image may stand in
// for a sprite that could have been drawn.
const std::string ImagesOverBudget = "Style Error: the car and object images of this";

// Recognises the placeholder image, 2 x 2 pixels with all four zero. The size is tested first, and
// the short circuit keeps the pixel reads inside smaller images.
bool IsBlank2x2(const CDibImage32& image) {
    return image.Width() == 2 && image.Height() == 2 && image.GetPixelValue(0, 0) == 0 &&
           image.GetPixelValue(1, 0) == 0 && image.GetPixelValue(0, 1) == 0 &&
           image.GetPixelValue(1, 1) == 0;
}

// What every load must leave, whatever the bytes: consistent tables, images for every record,
// and nothing larger than the file can account for.
void ExpectSoundStyle(const CZantStyle& style, size_t fileSize, bool overImageBudget) {
    // Rounds the bytes after the 52-byte header up to strips of 16384, so a strip that only starts
    // inside the file counts too: 53 bytes give (1 + 16383) / 16384 = 1. The guard stops the
    // unsigned subtraction from wrapping for files shorter than the header.
    const size_t strips = fileSize > 52 ? (fileSize - 52 + 16383) / 16384 : 0;
    // The sizes are asserted, not just expected, because the loops below index by the counts. An
    // ASSERT leaves only this function, so a caller that must stop as well has to ask
    // HasFatalFailure.
    ASSERT_EQ(style.sideTiles.size(), size_t(style.sideTileCount));
    ASSERT_EQ(style.lidTiles.size(), size_t(style.lidTileCount));
    ASSERT_EQ(style.lidColours.size(), size_t(style.lidTileCount));
    // One strip holds four 64 x 64 tiles, 4 * 4096 = 16384 bytes, and tiles come in whole strips.
    // Side and lid counts need not be multiples of four on their own, only their sum, as with 6
    // and 10.
    EXPECT_EQ((style.sideTileCount + style.lidTileCount) % 4, 0);
    EXPECT_LE(size_t(style.sideTileCount + style.lidTileCount), strips * 4);
    for (const auto* tiles : {&style.sideTiles, &style.lidTiles})
        for (const auto& tile : *tiles) {
            ASSERT_NE(tile, nullptr);
            ASSERT_EQ(tile->Width(), 64);
            ASSERT_EQ(tile->Height(), 64);
        }
    // Lid colours keep the top byte zero, unlike opaque tile pixels, which carry 0xFF there.
    for (uint32_t colour : style.lidColours)
        EXPECT_EQ(colour >> 24, 0u);

    ASSERT_NE(style.spritePage, nullptr);
    // A page row is 256 bytes, so the height is bounded by the bytes that could have filled it.
    EXPECT_LE(size_t(style.spritePage->Height()) * 256, fileSize);
    ASSERT_EQ(style.sprites.size(), size_t(style.spriteCount));
    // Ten bytes is the smallest sprite record. The same reasoning gives 20 for an object and 174
    // for a car below: a count above these bounds would have come from the header and not from
    // records present.
    EXPECT_LE(size_t(style.spriteCount) * 10, fileSize);
    ASSERT_EQ(style.objectInfos.size(), size_t(style.objectCount));
    EXPECT_LE(size_t(style.objectCount) * 20, fileSize);
    ASSERT_EQ(style.cars.size(), size_t(style.carCount));
    EXPECT_LE(size_t(style.carCount) * 174, fileSize);

    ASSERT_EQ(style.carImages.size(), size_t(style.carCount));
    ASSERT_EQ(style.objectImages.size(), size_t(style.objectCount));
    // The sprite number is taken signed and wide so that negative and far too large numbers arrive
    // unchanged and can be told apart from valid ones. The ASSERTs here leave only the lambda, so
    // the loops below go on to the next image.
    auto expectImage = [&](const std::unique_ptr<CDibImage32>& image, int64_t sprite) {
        ASSERT_NE(image, nullptr);
        ASSERT_FALSE(image->IsEmpty());
        if (sprite < 0 || sprite >= style.spriteCount) {
            EXPECT_TRUE(IsBlank2x2(*image)) << "sprite " << sprite;
            return;
        }
        // Once the budget message has appeared, any valid sprite may have been left blank. An
        // image that is not blank must still meet the size rules below.
        if (overImageBudget && IsBlank2x2(*image))
            return;
        const SpriteInfo& info = style.sprites[size_t(sprite)];
        // A position is row * 256 + column, so the division gives the first row. A sprite starting
        // below the page has no pixels at all, while one that only hangs over the edge still gets
        // a full-size image.
        if (info.position / 256 >= uint32_t(style.spritePage->Height())) {
            EXPECT_TRUE(IsBlank2x2(*image)) << "sprite " << sprite;
            return;
        }
        // The four limits put each side in the range from n up to but not including 2n, with n at
        // least 2. A power of two fits there exactly once: 24 gives 32, and 255 gives 256. Widths
        // of 0 and 1 count as 2.
        EXPECT_GE(image->Width(), std::max<int>(info.width, 2));
        EXPECT_LT(image->Width(), std::max<int>(info.width, 2) * 2);
        EXPECT_GE(image->Height(), std::max<int>(info.height, 2));
        EXPECT_LT(image->Height(), std::max<int>(info.height, 2) * 2);
    };
    for (int c = 0; c < style.carCount; ++c)
        expectImage(style.carImages[size_t(c)], style.cars[size_t(c)].SpriteNumber());
    for (int o = 0; o < style.objectCount; ++o)
        expectImage(style.objectImages[size_t(o)], style.objectInfos[size_t(o)].SpriteNumber());
}

// Loads the bytes, applies the checks common to all loads and hands back the messages for the
// caller to compare. LoadBytes has to return true even for damaged input; the damage shows only in
// the messages. EXPECT is used because gtest's ASSERT cannot appear in a function that returns a
// value.
Messages LoadChecked(CZantStyle& style, const std::vector<uint8_t>& bytes) {
    CollectingMessages messages;
    EXPECT_TRUE(style.LoadBytes(bytes, messages));
    bool overImageBudget = false;
    // Calling rfind with position 0 can match only at the start, which makes it a prefix test.
    for (const std::string& m : messages.messages)
        overImageBudget |= m.rfind(ImagesOverBudget, 0) == 0;
    ExpectSoundStyle(style, bytes.size(), overImageBudget);
    return messages.messages;
}

// One row of the table: damage is applied to a fresh copy of the fixture, the result is loaded,
// and the messages and the style are then compared with the remaining fields.
struct HostileCase {
    const char* name;
    std::function<void(StyleFileBytes&)> damage;
    // An empty list and nullopt differ: Messages{} demands that nothing is reported, while nullopt
    // hands the decision to firstMessageStart.
    std::optional<Messages> exactly; // the whole list of messages, when it is known
    std::string firstMessageStart;   // otherwise: how the first message begins ("" = any)
    // May be left empty, in which case only the common checks and the messages count.
    std::function<void(const CZantStyle&)> check;
};

TEST(CZantStyleHostile, DamagedFilesLoadInBoundsWithTheirMessage) {
    const HostileCase cases[] = {
        {"empty file", [](StyleFileBytes& f) { f.bytes.clear(); }, Messages{}, "",
         [](const CZantStyle& s) {
             EXPECT_EQ(s.sideTileCount + s.lidTileCount + s.carCount + s.spriteCount, 0);
             EXPECT_TRUE(s.spritePage->IsEmpty());
         }},
        {"half a header", [](StyleFileBytes& f) { f.CutTo(26); }, std::nullopt, TilesCut, {}},
        {"header only", [](StyleFileBytes& f) { f.CutTo(52); }, std::nullopt, TilesCut,
         [](const CZantStyle& s) { EXPECT_EQ(s.sideTileCount + s.lidTileCount, 0); }},
        {"huge side tile size", [](StyleFileBytes& f) { f.Set(StyleFileBytes::S, 0xFFFFF000); },
         std::nullopt, TilesCut,
         [](const CZantStyle& s) {
             EXPECT_EQ(s.sideTileCount, 16); // the four strips that start inside the file
             EXPECT_EQ(s.lidTileCount, 0);
         }},
        {"huge lid tile size", [](StyleFileBytes& f) { f.Set(StyleFileBytes::L, 0xFFFFFFFF); },
         std::nullopt, TilesCut,
         [](const CZantStyle& s) {
             // The side tiles keep their 6, and the lids get what remains of the 16 tiles in four
             // strips: 16 - 6 = 10.
             EXPECT_EQ(s.sideTileCount, 6);
             EXPECT_EQ(s.lidTileCount, 10);
         }},
        {"huge object section",
         [](StyleFileBytes& f) { f.Set(StyleFileBytes::O, 0xFFFFFFFF); },
         std::nullopt,
         SectionsCut,
         {}},
        {"huge car section",
         [](StyleFileBytes& f) { f.Set(StyleFileBytes::C, 0xFFFFFFFF); },
         std::nullopt,
         SectionsCut,
         {}},
        {"huge sprite section",
         [](StyleFileBytes& f) { f.Set(StyleFileBytes::P, 0xFFFFFFF0); },
         std::nullopt,
         SectionsCut,
         {}},
        {"huge sprite graphics",
         [](StyleFileBytes& f) { f.Set(StyleFileBytes::G, 0xFFFFFF00); },
         std::nullopt,
         SectionsCut,
         {}},
        {"huge skipped section", [](StyleFileBytes& f) { f.Set(StyleFileBytes::N, 0xFFFFFFFF); },
         Messages{}, "",
         [](const CZantStyle& s) {
             // Zero colour with an opaque top byte: the palette was not found and reads as zeros,
             // yet the load reports nothing and the cars are still read.
             EXPECT_EQ(s.LidTile(1)->GetPixelValue(0, 0), 0xFF000000u) << "zero palette";
             EXPECT_EQ(s.carCount, 2);
         }},
        {"every header word huge",
         [](StyleFileBytes& f) {
             for (int w = 0; w < 13; ++w)
                 f.PutU32(size_t(w) * 4, 0xFFFFFFFF);
         },
         std::nullopt,
         TilesCut,
         {}},
        {"truncated to half",
         [](StyleFileBytes& f) { f.CutTo(f.bytes.size() / 2); },
         std::nullopt,
         TilesCut,
         {}},
        {"end of the file cut off",
         [](StyleFileBytes& f) { f.CutTo(f.bytes.size() - 100); },
         std::nullopt,
         "",
         {}},
        {"car record running past its section",
         [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 172, 1000); }, SpaceAfterCars, "",
         [](const CZantStyle& s) {
             // The first record's count at offset 172 makes it longer than the section. Reading
             // stops there, so the second, undamaged car is lost too.
             EXPECT_EQ(s.carCount, 0);
             EXPECT_EQ(s.spriteCount, 7) << "the sprite section starts where the header says";
             EXPECT_EQ(s.objectImages[1]->Width(), 32);
         }},
        {"car section shorter than a record",
         [](StyleFileBytes& f) {
             // The offsets are taken while the header still describes the old layout; the size
             // word is changed last.
             const size_t at = f.CarsAt();
             f.bytes.erase(f.bytes.begin() + std::ptrdiff_t(at),
                           f.bytes.begin() + std::ptrdiff_t(f.SpritesAt()));
             // 173 bytes is one short of the smallest car record. The section really has that
             // length in the file, so the sprites after it are still found.
             f.Insert(at, 173, 0x01);
             f.Set(StyleFileBytes::C, 173);
         },
         SpaceAfterCars, "",
         [](const CZantStyle& s) {
             EXPECT_EQ(s.carCount, 0);
             EXPECT_EQ(s.spriteCount, 7);
         }},
        {"sprite record running past its section",
         [](StyleFileBytes& f) { f.bytes[f.PageAt() - 10 + 2] = 255; }, SpaceAfterSprites, "",
         [](const CZantStyle& s) {
             // The last of the seven records was made to claim more bytes than the section has
             // left, so the six before it survive.
             EXPECT_EQ(s.spriteCount, 6);
             EXPECT_TRUE(IsBlank2x2(*s.objectImages[2])) << "its sprite was not read";
             EXPECT_EQ(s.objectImages[1]->Width(), 32);
         }},
        {"sprite section shorter than a record",
         [](StyleFileBytes& f) {
             // The object section takes over the bytes given up by the cars and sprites. The sum
             // of the three sizes stays the same, so only the split changes, and 9 bytes is one
             // short of a sprite record.
             f.Set(StyleFileBytes::O, f.Get(StyleFileBytes::O) + f.Get(StyleFileBytes::C) +
                                          f.Get(StyleFileBytes::P) - 9);
             f.Set(StyleFileBytes::C, 0);
             f.Set(StyleFileBytes::P, 9);
         },
         SpaceAfterSprites, "", [](const CZantStyle& s) { EXPECT_EQ(s.spriteCount, 0); }},
        {"sprite position below the page",
         [](StyleFileBytes& f) { f.PutU32(f.SpritesAt() + 2 * 10 + 6, 0xFFFFFFFF); }, Messages{},
         "",
         [](const CZantStyle& s) {
             // The damaged record is number 2, the sprite of car 0. Its position 0xFFFFFFFF gives
             // row 16777215, far below the page, while car 1 uses record 3 and keeps its image.
             EXPECT_TRUE(IsBlank2x2(*s.carImages[0]));
             EXPECT_EQ(s.carImages[1]->Width(), 32);
         }},
        {"car sprite beyond the records",
         [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 174 + 16 + 6, 1000); }, Messages{}, "",
         [](const CZantStyle& s) {
             // The first car takes 174 + 16 bytes, so the patch hit the same field, at offset 6,
             // in the second. The stored 1000 comes back as 1002 because the number counts from
             // where the car sprites begin, after two others.
             EXPECT_EQ(s.cars[1].SpriteNumber(), 1002);
             EXPECT_TRUE(IsBlank2x2(*s.carImages[1]));
             EXPECT_EQ(s.carImages[0]->Width(), 16);
         }},
        {"negative car sprite", [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 6, 0x8000); },
         Messages{}, "", [](const CZantStyle& s) { EXPECT_TRUE(IsBlank2x2(*s.carImages[0])); }},
        {"object sprite beyond the records",
         [](StyleFileBytes& f) { f.PutU16(f.ObjectsAt() + 12, 60000); }, Messages{}, "",
         [](const CZantStyle& s) {
             EXPECT_TRUE(IsBlank2x2(*s.objectImages[0]));
             EXPECT_EQ(s.objectImages[1]->Width(), 32);
         }},
        {"class counts at their largest",
         [](StyleFileBytes& f) {
             // Together the 21 counts add up to 21 * 65535 = 1376235, which no longer fits in 16
             // bits and far exceeds the sprites present.
             for (size_t k = 0; k < 21; ++k)
                 f.PutU16(f.ClassCountsAt() + k * 2, 0xFFFF);
         },
         Messages{},
         "",
         {}},
        {"class counts cut off",
         [](StyleFileBytes& f) { f.CutTo(f.bytes.size() - 41); },
         std::nullopt,
         "",
         {}},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from undamaged bytes and a new style, so neither damage nor loaded
        // state carries over to the next row.
        StyleFileBytes file(F::Bytes());
        c.damage(file);
        CZantStyle style;
        const Messages messages = LoadChecked(style, file.bytes);
        if (c.exactly) {
            EXPECT_EQ(messages, *c.exactly);
        } else if (!c.firstMessageStart.empty()) {
            // Guards the access to messages[0]. A failure here ends the whole test, so the rows
            // after it do not run.
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages[0].rfind(c.firstMessageStart, 0), 0u) << messages[0];
        }
        if (c.check)
            c.check(style);
    }
}

TEST(CZantStyleHostile, CutMessagesSayWhereTheFileEnds) {
    StyleFileBytes file(F::Bytes());
    const size_t size = file.bytes.size();
    // At 4096 bytes a tile, 0xFFFFF000 is 4294963200 / 4096 = 1048575 side tiles, the number
    // looked for in the first message. The second message comes from the trailing sections, so the
    // order of the two matters.
    file.Set(StyleFileBytes::S, 0xFFFFF000);
    file.Set(StyleFileBytes::G, 0xFFFFFF00);
    CZantStyle style;
    const Messages messages = LoadChecked(style, file.bytes);
    ASSERT_GE(messages.size(), 2u); // the cut sections then hold no whole records
    EXPECT_NE(messages[0].find("1048575 side and 6 lid tiles"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("byte " + std::to_string(size)), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("only " + std::to_string(size)), std::string::npos) << messages[1];
}

TEST(CZantStyleHostile, SpritePixelsOutsideThePageReadAsTransparent) {
    // A 255-wide sprite of the last class fills columns 0..254 of page rows 40..79.
    StyleBuilder builder = F::Builder();
    builder.spriteClasses[20].push_back(F::SolidSprite(255, 40, F::Cyan));
    // Pins the layout that the position below relies on: row 50 leaves 80 - 50 = 30 rows of page.
    ASSERT_EQ(builder.PageHeight(), 80);
    StyleFileBytes file(builder.Build());
    // Car 1's 24 x 40 sprite moved to column 250 of row 50: six columns and thirty rows of it
    // lie inside the page; nothing wraps to the next row.
    file.PutU32(file.SpritesAt() + 3 * 10 + 6, 50 * 256 + 250);
    CZantStyle style;
    EXPECT_TRUE(LoadChecked(style, file.bytes).empty());
    const CDibImage32& image = *style.carImages[1];
    ASSERT_EQ(image.Width(), 32);
    ASSERT_EQ(image.Height(), 64);
    // The sprite is centred in its image: (32 - 24) / 2 = 4 and (64 - 40) / 2 = 12.
    const int left = 4, top = 12;
    for (int j = 0; j < 40; ++j) {
        for (int n = 0; n < 24; ++n) {
            // Only five of the six columns inside the page are cyan: 250 to 254. Column 255
            // belongs to the page but not to the 255-wide sprite, so it is zero there and reads as
            // transparent.
            const uint32_t expected = n < 5 && j < 30 ? F::Pixel(F::Cyan) : 0;
            // Image rows count from the bottom, so sprite row 0 is found at y = 63 - 12 = 51.
            ASSERT_EQ(image.GetPixelValue(left + n, 63 - (top + j)), expected) << n << "," << j;
        }
    }
}

// Records sharing a big sprite cannot make the loader hold far more pixels than the file.
TEST(CZantStyleHostile, ImagesOfSharedSpritesStayWithinABudget) {
    StyleBuilder builder;
    builder.palette[1] = {1, 1, 1};
    builder.spriteClasses[StyleBuilder::ObjectClass].push_back(F::SolidSprite(255, 255, 1));
    // Each 20-byte record asks for its own 256 x 256 image, so 2000 of them would need 131072000
    // pixels from a file holding the sprite's pixels once.
    builder.objects.resize(2000); // all of them sprite 0
    const std::vector<uint8_t> bytes = builder.Build();
    CZantStyle style;
    const Messages messages = LoadChecked(style, bytes);
    // The budget is reported once for the load, not once for each image left blank.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(ImagesOverBudget, 0), 0u) << messages[0];
    ASSERT_EQ(style.objectImages.size(), 2000u);
    EXPECT_EQ(style.objectImages[0]->Width(), 256);
    // Palette value 1 comes out as 4 in each channel. Row 1 is read because the 255 sprite rows
    // sit at the top of the 256, which leaves the bottom row, y = 0, transparent.
    EXPECT_EQ(style.objectImages[0]->GetPixelValue(0, 1), 0xFF040404u);
    // Records are served in order until the budget runs out, so the first has its picture and the
    // last is blank.
    EXPECT_TRUE(IsBlank2x2(*style.objectImages.back()));
    uint64_t pixels = 0;
    for (const auto& image : style.objectImages)
        pixels += uint64_t(image->Width()) * uint64_t(image->Height());
    // The limit is four pixels for each file byte, plus 4194304, plus four pixels for each of the
    // 2000 images in case it is a blank.
    EXPECT_LT(pixels, 4 * bytes.size() + (uint64_t(1) << 22) + 4 * 2000);
}

// Any cut of a good file loads without reading or writing out of bounds.
TEST(CZantStyleHostile, EveryTruncationLoadsSoundly) {
    const std::vector<uint8_t> bytes = F::Bytes();
    // 97 shares no factor with the record, tile or strip sizes, so the cuts fall at many different
    // offsets within them.
    for (size_t length = 0; length < bytes.size(); length += 97) {
        SCOPED_TRACE("length " + std::to_string(length));
        CZantStyle style;
        LoadChecked(style,
                    std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(length)));
        // An ASSERT inside the helper does not end this test. Stopping here keeps one unsound load
        // from being repeated for the lengths that follow.
        if (HasFatalFailure())
            return;
    }
}

TEST(CZantStyleHostile, ExtremeHeaderWordsLoadSoundly) {
    const std::vector<uint8_t> good = F::Bytes();
    // Several values sit one below a unit: 19 for an object record, 4095 for a tile, 16383 for a
    // strip. The others probe zero, the signed and unsigned limits, and the file's own size with
    // one byte more.
    const uint32_t values[] = {0,
                               1,
                               19,
                               4095,
                               16383,
                               0x7FFFFFFF,
                               0xFFFFFFFF,
                               uint32_t(good.size()),
                               uint32_t(good.size() + 1)};
    for (int word = 0; word < 13; ++word) {
        for (uint32_t value : values) {
            SCOPED_TRACE("word " + std::to_string(word) + " = " + std::to_string(value));
            StyleFileBytes file(good);
            file.PutU32(size_t(word) * 4, value);
            CZantStyle style;
            LoadChecked(style, file.bytes);
            if (HasFatalFailure())
                return;
        }
    }
}

// The car models read alone: the same numbers as a whole load, and of its messages those about
// the trailing sections' sizes and the car records, whatever the bytes.
TEST(CZantStyleHostile, CarModelNumbersAloneAgreeWithTheWholeLoad) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    const std::vector<uint8_t> good = F::Bytes();
    files.emplace_back("the fixture", good);
    StyleBuilder manyDoors = F::Builder();
    // The mixed door counts make records of different lengths, so a reader that skips doors
    // wrongly misses the next car. Byte 107 becomes 26, 20, 23 and 21, different in each of the
    // four.
    for (int doors : {6, 0, 3, 1}) {
        StyleBuilder::Car car;
        car.info.raw[107] = uint8_t(20 + doors);
        car.doors.assign(size_t(doors), {1, 2, 3, 4, 5, 6, 7, 8});
        manyDoors.cars.push_back(car);
    }
    files.emplace_back("cars with up to six doors", manyDoors.Build());
    // Each call patches its own copy of the good file, so the damages do not add up.
    auto damaged = [&](const std::string& name,
                       const std::function<void(StyleFileBytes&)>& damage) {
        StyleFileBytes file(good);
        damage(file);
        files.emplace_back(name, file.bytes);
    };
    damaged("a part object record", [](StyleFileBytes& f) {
        // Seven bytes are too few for an object record. The filler goes at the end of the file,
        // not into the section, so the sections after the objects now begin seven bytes late, in
        // the middle of older data.
        f.Set(StyleFileBytes::O, f.Get(StyleFileBytes::O) + 7);
        f.Insert(f.bytes.size(), 7, 0x99);
    });
    damaged("a car record running past its section",
            [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 172, 1000); });
    // Read as a signed 16-bit number, 0x8000 is -32768.
    damaged("a negative door count", [](StyleFileBytes& f) { f.PutU16(f.CarsAt() + 172, 0x8000); });
    damaged("a car section shorter than a record", [](StyleFileBytes& f) {
        f.Set(StyleFileBytes::C, 173);
        f.Set(StyleFileBytes::P, f.Get(StyleFileBytes::P) + 174 + 16 - 173);
    });
    damaged("a damaged sprite section",
            [](StyleFileBytes& f) { f.bytes[f.PageAt() - 10 + 2] = 255; });
    for (size_t length = 0; length < good.size(); length += 97)
        files.emplace_back(
            "cut to " + std::to_string(length),
            std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(length)));
    // 174 is exactly one car record without doors, and 19 is one byte short of an object record.
    for (int word = 0; word < 13; ++word)
        for (uint32_t value : {0u, 19u, 174u, 0x7FFFFFFFu, 0xFFFFFFFFu, uint32_t(good.size())}) {
            StyleFileBytes file(good);
            file.PutU32(size_t(word) * 4, value);
            files.emplace_back("word " + std::to_string(word) + " = " + std::to_string(value),
                               file.bytes);
        }

    // The car message is matched whole, but the section message contains sizes that vary, so its
    // fixed start and a later phrase are matched instead. The start alone would also let the tile
    // message through.
    auto aboutCars = [](const Messages& all) {
        Messages kept;
        for (const std::string& m : all)
            if (m == SpaceAfterCars[0] ||
                (m.rfind(SectionsCut, 0) == 0 &&
                 m.find("bytes of object, car and sprite sections") != std::string::npos))
                kept.push_back(m);
        return kept;
    };
    // The summary's messages are those about the cars and about tiles cut by the file's end.
    auto aboutSummary = [&](const Messages& all) {
        // The filter for cars is reused on a list of one message, and the order of the whole load
        // is kept, since the comparison is of ordered lists.
        Messages kept;
        for (const std::string& m : all)
            if ((m.rfind(TilesCut, 0) == 0 && m.find(" lid tiles, but") != std::string::npos) ||
                !aboutCars({m}).empty())
                kept.push_back(m);
        return kept;
    };
    // Without these two flags the comparisons could pass with nothing but empty results on both
    // sides.
    bool someCarsFound = false, someMessagesKept = false;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        CZantStyle style;
        // Three separate collectors, so that what each of the two partial readers reports can be
        // compared with the filtered messages of the whole load.
        CollectingMessages whole, alone, summary;
        style.LoadBytes(bytes, whole);
        // The style must be loaded before this line, as it supplies the expected numbers; the
        // partial readers work from the bytes alone.
        EXPECT_EQ(StyleReader::CarModelNumbers(bytes, alone), style.CarModelNumbers());
        EXPECT_EQ(alone.messages, aboutCars(whole.messages));
        EXPECT_TRUE(StyleReader::Summary(bytes, summary) == style.Summary());
        EXPECT_EQ(summary.messages, aboutSummary(whole.messages));
        someCarsFound |= style.carCount > 0;
        someMessagesKept |= !alone.messages.empty();
    }
    EXPECT_TRUE(someCarsFound);
    EXPECT_TRUE(someMessagesKept);
}

} // namespace
} // namespace t7
