// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/StyleReader.h"

#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleSummary.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace t7 {

namespace {

// Turns the bytes of a whole style file into the tables and images of a CZantStyle. The header
// words come first, since they give every later size and position. Tiles and palette are located
// from the front of the file, while the object, car, sprite and page sections are located from its
// end and read one after another through the shared position of m_in. The palette becomes two
// lookup tables, and the pixel table must be ready before tiles or the sprite page are converted.
// Last, record sprite numbers are made absolute and each car and object gets its own image cut
// from the page. Two shorter paths stop after the car records and make no images.
constexpr uint64_t HeaderSize = 52;
// Four tiles of 4096 bytes side by side: 256 pixels wide, 64 rows high, one byte per pixel.
constexpr uint64_t StripSize = 16384;
constexpr uint64_t TileBytes = 4096;
constexpr int TileSide = 64;
constexpr int StripWidth = 256;
constexpr uint64_t PaletteSize = 768;
constexpr uint64_t ObjectRecordSize = ObjectInfo::Size;
// Width, height, delta count and reserved byte, a 16-bit value and a 32-bit position: 4 + 2 + 4
// bytes.
constexpr uint64_t SpriteFixedSize = 10;
// A 16-bit size and a 32-bit position, packed in the file; the size of the Delta struct in memory
// may be larger because of alignment.
constexpr uint64_t DeltaSize = 6;
constexpr int PageWidth = 256;
constexpr int ClassCount = 21;
constexpr uint8_t JuggernautBack = 2;
// Car and object images together hold at most this many pixels per byte of the file, plus
// ImagePixelsAlways.
constexpr uint64_t ImagePixelsPerFileByte = 4;
// Room for 64 images of the largest size, 256 x 256, so that even a tiny file gets a useful
// budget.
constexpr uint64_t ImagePixelsAlways = uint64_t(1) << 22;

// The header words that give section sizes, by index.
enum Word { S = 1, L = 2, X = 3, N = 4, O = 8, C = 9, P = 10, G = 11, U = 12 };

// The text is cut at 255 characters. The arguments must match the conversions exactly, so 64-bit
// values go with the PRI macros and smaller ones are cast first.
std::string Format(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Smallest power of two that is at least n and at least 2.
int ImageSide(int n) {
    // A width of 40 gives 64, and 0, 1 and 2 all give 2. Sprite sides are single bytes, so the
    // result is at most 256 there and the doubling can't overflow.
    int side = 2;
    while (side < n)
        side *= 2;
    return side;
}

// Stands in for a sprite that can't be cut. It is a real, fully transparent image rather than
// null, so the image lists stay parallel to the record lists.
std::unique_ptr<CDibImage32> BlankSpriteImage() {
    return std::make_unique<CDibImage32>(2, 2);
}

} // namespace

// The style must be empty, because cars, sprites and cut images are appended to what it holds;
// LoadBytes calls Free first. The order matters: from FindTrailingSections to ReadClassCounts each
// step starts where the one before left the reader. A failed allocation passes through as an
// exception and leaves the style partly filled for the caller to free.
void StyleReader::Read(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages) {
    StyleReader reader(bytes, style, messages);
    reader.ReadHeader();
    reader.ReadPalette();
    reader.ReadTiles();
    reader.FindTrailingSections();
    reader.ReadObjects();
    reader.ReadCars();
    reader.ReadSprites();
    reader.ReadSpritePage();
    reader.ReadClassCounts();
    reader.RebaseSpriteNumbers();
    reader.CutImages();
}

// Fills the cars of a temporary style and returns only their model numbers. Objects are still
// stepped over, since the car section begins where they end.
std::vector<uint8_t> StyleReader::CarModelNumbers(std::span<const uint8_t> bytes,
                                                  MessageSink& messages) {
    CZantStyle cars;
    StyleReader reader(bytes, cars, messages);
    reader.ReadHeader();
    reader.FindTrailingSections();
    reader.SkipObjects();
    reader.ReadCars();
    return cars.CarModelNumbers();
}

// PromisedTiles runs before FindTrailingSections, as it does in Read, so their messages come in
// the same order.
StyleSummary StyleReader::Summary(std::span<const uint8_t> bytes, MessageSink& messages) {
    CZantStyle cars;
    StyleReader reader(bytes, cars, messages);
    reader.ReadHeader();
    const auto [sides, lids] = reader.PromisedTiles();
    reader.FindTrailingSections();
    reader.SkipObjects();
    reader.ReadCars();
    StyleSummary summary;
    // With 5 side and 2 lid tiles, 7 is rounded up to 8, leaving 3 lids. ReadTiles reaches the
    // same count by growing lidTileCount in the last strip, so the two must change together.
    summary.sideTileCount = int32_t(sides);
    // The tiles are read in whole strips of four, and the last strip's tiles all become lids.
    summary.lidTileCount = int32_t((sides + lids + 3) / 4 * 4 - sides);
    summary.objectCount = int32_t(reader.m_objectBytes / ObjectRecordSize);
    summary.carModels = cars.CarModelNumbers();
    return summary;
}

StyleReader::StyleReader(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages)
    : m_in(bytes), m_fileSize(bytes.size()), m_style(style), m_messages(messages) {}

// Words are read in file order, so the Word values index them directly: word k lies at byte 4 * k.
void StyleReader::ReadHeader() {
    m_in.Seek(0);
    for (uint32_t& word : m_header)
        word = m_in.U32();
}

void StyleReader::ReadPalette() {
    // The palette lies behind the tile area (rounded up to whole strips) and the N section.
    uint64_t tileArea = HeaderWord(S) + HeaderWord(L) + HeaderWord(X);
    // A tile area of 20480 bytes, five tiles, is rounded up to 32768, two strips. The palette then
    // starts at 52 + 32768 + the N word.
    tileArea = (tileArea + StripSize - 1) / StripSize * StripSize;
    std::array<uint8_t, PaletteSize> palette;
    m_in.Seek(HeaderSize + tileArea + HeaderWord(N));
    m_in.Read(palette.data(), palette.size());
    for (int p = 0; p < 256; ++p) {
        // Palette components run from 0 to 63, so the shift spreads them over 0 to 252.
        const uint8_t r = uint8_t(palette[size_t(p) * 3] << 2);
        const uint8_t g = uint8_t(palette[size_t(p) * 3 + 1] << 2);
        const uint8_t b = uint8_t(palette[size_t(p) * 3 + 2] << 2);
        // Red is in the low byte here, but blue is in the low byte of m_pixels below: the lid
        // colours and the image pixels use opposite orders.
        m_lidColours[size_t(p)] = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
        // Index 0 is the transparent one, so it must not be given the opaque alpha. Its lid colour
        // is set all the same.
        if (p != 0)
            m_pixels[size_t(p)] = uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | 0xFF000000u;
    }
}

// Returns a pointer straight into the file when count bytes are left, which saves a copy;
// otherwise the bytes go through spare, which must hold count bytes. The result may point into
// spare, so use it before the next call with the same buffer.
const uint8_t* StyleReader::Next(uint64_t count, uint8_t* spare) {
    std::span<const uint8_t> inside;
    if (m_in.Take(count, inside))
        return inside.data();
    m_in.Read(spare, size_t(count));
    return spare;
}

// Needs the table made by ReadPalette. Writes count * 4 bytes to bits, going through memcpy
// because bits is a plain byte pointer.
void StyleReader::ConvertRow(const uint8_t* indexes, int count, uint8_t* bits) const {
    // Four pixels go out in one 16-byte store: the stores, not the table lookups, bound the
    // conversion, and the compiler makes this one vector store.
    const uint32_t* pixels = m_pixels.data();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const uint32_t four[4] = {pixels[indexes[x]], pixels[indexes[x + 1]],
                                  pixels[indexes[x + 2]], pixels[indexes[x + 3]]};
        std::memcpy(bits + 4 * x, four, sizeof four);
    }
    // Handles the last one to three pixels; the tile and page rows, 64 and 256 wide, leave none.
    for (; x < count; ++x) {
        const uint32_t pixel = pixels[indexes[x]];
        std::memcpy(bits + 4 * x, &pixel, 4);
    }
}

std::array<uint64_t, 2> StyleReader::PromisedTiles() {
    // Only strips that start inside the file are read, which bounds the images made.
    uint64_t sides = HeaderWord(S) / TileBytes;
    uint64_t lids = HeaderWord(L) / TileBytes;
    // Rounded up, so a strip cut short by the end of the file still counts. A file of 52 + 16384 +
    // 1 bytes has two strips and a limit of 8 tiles.
    const uint64_t stripsInFile =
        m_fileSize > HeaderSize ? (m_fileSize - HeaderSize + StripSize - 1) / StripSize : 0;
    const uint64_t tileLimit = stripsInFile * 4;
    if (sides + lids > tileLimit) {
        m_messages.Message(Format("Style Error: the header promises %" PRIu64 " side and %" PRIu64
                                  " lid tiles, but the file ends at byte %" PRIu64
                                  "; only the %" PRIu64
                                  " tiles whose strips start inside the file are read.",
                                  sides, lids, m_fileSize, tileLimit));
        // Side tiles come first in the file, so they take the limit first: 6 side and 6 lid tiles
        // with a limit of 8 become 6 and 2.
        sides = std::min(sides, tileLimit);
        lids = std::min(lids, tileLimit - sides);
    }
    return {sides, lids};
}

void StyleReader::ReadTiles() {
    CZantStyle& s = m_style;
    const auto [sides, lids] = PromisedTiles();
    s.sideTileCount = int32_t(sides);
    s.lidTileCount = int32_t(lids);
    s.sideTiles.resize(size_t(s.sideTileCount));
    // Rounding up to a whole strip adds at most three lids, so four spare entries cover them. The
    // vectors are not resized inside the loop, which keeps slot valid; the surplus is trimmed at
    // the end.
    s.lidTiles.resize(size_t(s.lidTileCount) + 4);
    s.lidColours.assign(size_t(s.lidTileCount) + 4, 0);

    // A strip holds four tiles side by side; the tiles of the last strip past the promised ones
    // become lid tiles too.
    std::array<uint8_t, StripSize> spare;
    m_in.Seek(HeaderSize);
    // lidTileCount can grow inside the loop, but only up to the end of the last strip, so the
    // growth never causes another pass.
    for (int64_t i = 0; i < int64_t(s.sideTileCount) + s.lidTileCount; i += 4) {
        const uint8_t* strip = Next(StripSize, spare.data());
        for (int64_t t = i; t < i + 4; ++t) {
            std::unique_ptr<CDibImage32>* slot;
            const int64_t lid = t - s.sideTileCount;
            if (t < s.sideTileCount) {
                slot = &s.sideTiles[size_t(t)];
            } else {
                // Reached by the padding tiles: with 5 side and 2 lid tiles, tile 7 is lid 2 and
                // raises the count to 3.
                if (lid + 1 > s.lidTileCount)
                    s.lidTileCount = int32_t(lid + 1);
                slot = &s.lidTiles[size_t(lid)];
            }
            auto image = std::make_unique<CDibImage32>();
            const uint8_t* source = strip + (t % 4) * TileSide;
            // Tile 6 starts at byte 128 of its strip, and its rows are 256 bytes apart. The image
            // stores the bottom row first, so stored row 0 comes from file row 63.
            image->CreateByRows(TileSide, TileSide, [&](int row, uint8_t* bits) {
                ConvertRow(source + (TileSide - 1 - row) * StripWidth, TileSide, bits);
            });
            // The pixel at column 32, row 32 gives the colour that represents the whole lid.
            if (t >= s.sideTileCount)
                s.lidColours[size_t(lid)] = m_lidColours[source[32 * StripWidth + 32]];
            *slot = std::move(image);
        }
    }
    s.lidTiles.resize(size_t(s.lidTileCount));
    s.lidColours.resize(size_t(s.lidTileCount));
}

// Sets the section sizes and leaves the reader at the first object record, where ReadObjects or
// SkipObjects must start.
void StyleReader::FindTrailingSections() {
    // The trailing sections fill the end of the file. When the header promises more than the
    // whole file, they are read from its start and each is cut at the end of the file.
    m_objectBytes = HeaderWord(O);
    m_carBytes = HeaderWord(C);
    m_spriteBytes = HeaderWord(P);
    m_pageBytes = HeaderWord(G);
    const uint64_t trailing =
        m_objectBytes + m_carBytes + m_spriteBytes + m_pageBytes + HeaderWord(U);
    if (trailing > m_fileSize) {
        m_messages.Message(Format("Style Error: the header promises %" PRIu64
                                  " bytes of object, car and sprite sections, but the file has "
                                  "only %" PRIu64 "; they are read from byte 0 and cut at its end.",
                                  trailing, m_fileSize));
        // Each section is cut to what the earlier ones leave: in a 100-byte file, promised sizes
        // of 80, 50 and 10 become 80, 20 and 0. The subtractions therefore can't go below zero.
        m_objectBytes = std::min(m_objectBytes, m_fileSize);
        m_carBytes = std::min(m_carBytes, m_fileSize - m_objectBytes);
        m_spriteBytes = std::min(m_spriteBytes, m_fileSize - m_objectBytes - m_carBytes);
        m_pageBytes =
            std::min(m_pageBytes, m_fileSize - m_objectBytes - m_carBytes - m_spriteBytes);
        m_in.Seek(0);
    } else {
        m_in.Seek(m_fileSize - trailing);
    }
}

void StyleReader::ReadObjects() {
    m_style.objectCount = int32_t(m_objectBytes / ObjectRecordSize);
    m_style.objectInfos.resize(size_t(m_style.objectCount));
    for (ObjectInfo& object : m_style.objectInfos)
        m_in.Read(object.raw.data(), object.raw.size());
}

// Moves over the same whole records that ReadObjects reads, so ReadCars starts at the same byte on
// either path: a 45-byte section advances the reader by 40.
void StyleReader::SkipObjects() {
    m_in.Skip(m_objectBytes / ObjectRecordSize * ObjectRecordSize);
}

void StyleReader::ReadCars() {
    // Records follow one another until the section is used up; a record that would run past the
    // section ends it.
    const uint64_t carStart = m_in.Position();
    uint64_t carsLeft = m_carBytes;
    while (carsLeft > 0) {
        if (carsLeft < uint64_t(CarInfo::FixedSize))
            break;
        // The door count is looked up ahead of the read because it decides the record's size. The
        // check above ensures the field lies inside the section, and a negative count is taken as
        // no doors.
        const int64_t doors = std::max<int64_t>(m_in.I16At(m_in.Position() + 172), 0);
        const uint64_t size = uint64_t(CarInfo::FixedSize) + uint64_t(doors) * CarInfo::DoorSize;
        if (size > carsLeft)
            break;
        // Added only once the whole record is known to fit, so a cut record leaves no entry
        // behind.
        CarInfo& car = m_style.cars.emplace_back();
        m_in.Read(car.raw.data(), CarInfo::FixedSize);
        // With 6 doors the record takes 174 + 48 = 222 bytes: four doors are kept and the 16 bytes
        // of the others skipped. DoorCount still returns 6, so bound it by MaxDoors before using
        // it as an index.
        const int64_t kept = std::min<int64_t>(doors, CarInfo::MaxDoors);
        m_in.Read(car.raw.data() + CarInfo::FixedSize, size_t(kept) * CarInfo::DoorSize);
        m_in.Skip(uint64_t(doors - kept) * CarInfo::DoorSize);
        carsLeft -= size;
    }
    if (carsLeft != 0)
        m_messages.Message("Internal Error:  Space left after reading cars!");
    m_style.carCount = int32_t(m_style.cars.size());
    // Goes to the section's end even when records stopped early, so the sprites are read from
    // their own start.
    m_in.Seek(carStart + m_carBytes);
}

void StyleReader::ReadSprites() {
    // Records in the same way as the cars.
    const uint64_t spriteStart = m_in.Position();
    uint64_t spritesLeft = m_spriteBytes;
    while (spritesLeft > 0) {
        if (spritesLeft < SpriteFixedSize)
            break;
        // The delta count is the third byte of the record; 3 deltas make it 10 + 18 = 28 bytes
        // long.
        const uint8_t deltaCount = m_in.U8At(m_in.Position() + 2);
        const uint64_t size = SpriteFixedSize + uint64_t(deltaCount) * DeltaSize;
        if (size > spritesLeft)
            break;
        const uint64_t recordAt = m_in.Position();
        SpriteInfo& sprite = m_style.sprites.emplace_back();
        sprite.width = m_in.U8();
        sprite.height = m_in.U8();
        sprite.deltaCount = m_in.U8();
        sprite.reserved = m_in.U8();
        sprite.value = m_in.U16();
        sprite.position = m_in.U32();
        if (deltaCount > SpriteInfo::MaxDeltas)
            m_messages.Message(Format("Style Error: Sprite at offset %" PRIu64 " (%" PRIX64
                                      ") had more than MAX_DELTAS. %d in fact.",
                                      recordAt, recordAt, int(deltaCount)));
        // All deltas are read, even those past MaxDeltas that are dropped, so the reader ends at
        // the next record. The stored deltaCount stays as in the file and can exceed the size of
        // deltas.
        for (int d = 0; d < deltaCount; ++d) {
            SpriteInfo::Delta delta;
            delta.size = m_in.U16();
            delta.position = m_in.U32();
            if (d < SpriteInfo::MaxDeltas)
                sprite.deltas[size_t(d)] = delta;
        }
        spritesLeft -= size;
    }
    if (spritesLeft != 0)
        m_messages.Message("Internal Error:  Space left after reading sprites!");
    m_style.spriteCount = int32_t(m_style.sprites.size());
    m_in.Seek(spriteStart + m_spriteBytes);
}

void StyleReader::ReadSpritePage() {
    // 256 pixels wide, top row first in the file, bottom row first in the image.
    const uint64_t pageStart = m_in.Position();
    // An incomplete last row is dropped. With no rows the page stays an empty image, not null, and
    // CutImages then finds a height of 0.
    const int pageRows = int(std::min<uint64_t>(m_pageBytes / PageWidth, INT32_MAX));
    m_style.spritePage = std::make_unique<CDibImage32>();
    std::array<uint8_t, PageWidth> spare;
    m_style.spritePage->CreateByRows(PageWidth, pageRows, [&](int row, uint8_t* bits) {
        // In a page of 3 rows, stored row 0 is read from pageStart + 512, the last row in the
        // file.
        m_in.Seek(pageStart + uint64_t(pageRows - 1 - row) * PageWidth);
        ConvertRow(Next(PageWidth, spare.data()), PageWidth, bits);
    });
    m_in.Seek(pageStart + m_pageBytes);
}

// Takes the 21 counts from right behind the sprite page, where ReadSpritePage leaves the reader.
void StyleReader::ReadClassCounts() {
    for (uint16_t& count : m_style.spriteClassCounts)
        count = m_in.U16();
}

// Must run after the class counts are read and before CutImages, and only once, as each run adds
// the base again.
void StyleReader::RebaseSpriteNumbers() {
    // Sprite numbers in the file count from the first sprite of the record's class.
    auto classBase = [this](int classes) {
        // Class counts of 10, 0, 3, 0 and 2 give classBase(5) = 15, so a car's sprite 4 becomes
        // sprite 19.
        uint32_t base = 0;
        for (int k = 0; k < classes && k < ClassCount; ++k)
            base += m_style.spriteClassCounts[size_t(k)];
        return base;
    };
    for (CarInfo& car : m_style.cars) {
        int classes;
        switch (car.VehicleType()) {
        case 0:
            classes = 4;
            break;
        case JuggernautBack:
            m_messages.Message("Style error: has a car that is VTYPE_JUGGERNAUT_BACK in");
            classes = 5;
            break;
        case 3:
            classes = 12;
            break;
        case 8:
            classes = 11;
            break;
        default:
            classes = 5;
            break;
        }
        // The sum wraps at 16 bits and is stored signed, so 40000 becomes -25536; CutImages gives
        // such a car a blank image. Object numbers stay unsigned.
        car.SetSpriteNumber(int16_t(uint16_t(uint16_t(car.SpriteNumber()) + classBase(classes))));
    }
    for (ObjectInfo& object : m_style.objectInfos)
        object.SetSpriteNumber(uint16_t(object.SpriteNumber() + classBase(6)));
}

void StyleReader::CutImages() {
    // Records may share a sprite, so the images are bounded by a pixel budget that no real style
    // comes near, rather than by the sprite page.
    const CZantStyle& s = m_style;
    // A file of 1,000,000 bytes may use 4,000,000 + 4,194,304 pixels.
    const uint64_t pixelBudget = ImagePixelsPerFileByte * m_fileSize + ImagePixelsAlways;
    uint64_t pixelsUsed = 0;
    bool overBudget = false;
    auto cutSprite = [&](int64_t number) {
        if (number < 0 || number >= s.spriteCount)
            return BlankSpriteImage();
        const SpriteInfo& sprite = s.sprites[size_t(number)];
        // A position of 1290 is column 10 of row 5, as 5 * 256 = 1280.
        const int x0 = int(sprite.position % PageWidth);
        const int64_t y0 = sprite.position / PageWidth;
        const int pageHeight = s.spritePage->Height();
        if (y0 >= pageHeight)
            return BlankSpriteImage();
        const int w = sprite.width, h = sprite.height;
        // Counts the rounded image size, not the sprite's: a 40 x 20 sprite uses 64 x 32 = 2048
        // pixels.
        const uint64_t pixels = uint64_t(ImageSide(w)) * uint64_t(ImageSide(h));
        if (overBudget || pixelsUsed + pixels > pixelBudget) {
            if (!overBudget)
                m_messages.Message(Format("Style Error: the car and object images of this "
                                          "%" PRIu64 "-byte file need more than %" PRIu64
                                          " pixels; the remaining images are left blank.",
                                          m_fileSize, pixelBudget));
            // Stays set, so later sprites are blank even if they would fit, and the message
            // appears once.
            overBudget = true;
            return BlankSpriteImage();
        }
        pixelsUsed += pixels;
        auto image = std::make_unique<CDibImage32>(ImageSide(w), ImageSide(h));
        // Centres the sprite: 40 x 20 in a 64 x 32 image starts at column 12, row 6, and the
        // border stays transparent.
        const int left = (image->Width() - w) / 2;
        const int top = (image->Height() - h) / 2;
        // A sprite 10 wide at column 250 is cut to 6 columns, so copying doesn't run on into the
        // next page row.
        const int columns = std::min(w, PageWidth - x0);
        // Rows below the end of the page are not copied and stay transparent.
        for (int j = 0; j < h && y0 + j < pageHeight; ++j) {
            // Both images store the bottom row first, so a row counted from the top is turned
            // round: in a page 100 high, row 0 is stored row 99.
            const uint8_t* from = s.spritePage->Bits() +
                                  size_t(pageHeight - 1 - (y0 + j)) * size_t(PageWidth * 4) +
                                  size_t(x0) * 4;
            uint8_t* to = image->Bits() +
                          size_t(image->Height() - 1 - (top + j)) * size_t(image->Stride()) +
                          size_t(left) * 4;
            std::memcpy(to, from, size_t(columns) * 4);
        }
        return image;
    };
    m_style.carImages.reserve(s.cars.size());
    // Every record gets exactly one image, so carImages[i] belongs to cars[i]. Cars come first and
    // so have first call on the pixel budget.
    for (const CarInfo& car : s.cars)
        m_style.carImages.push_back(cutSprite(car.SpriteNumber()));
    m_style.objectImages.reserve(s.objectInfos.size());
    for (const ObjectInfo& object : s.objectInfos)
        m_style.objectImages.push_back(cutSprite(object.SpriteNumber()));
}

} // namespace t7
