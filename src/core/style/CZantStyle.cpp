#include "core/style/CZantStyle.h"

#include "core/style/MessageSink.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace t7 {

namespace {

constexpr uint64_t HeaderSize = 52;
constexpr uint64_t StripSize = 16384;
constexpr uint64_t TileBytes = 4096;
constexpr int TileSide = 64;
constexpr int StripWidth = 256;
constexpr uint64_t PaletteSize = 768;
constexpr uint64_t ObjectRecordSize = ObjectInfo::Size;
constexpr uint64_t SpriteFixedSize = 10;
constexpr uint64_t DeltaSize = 6;
constexpr int PageWidth = 256;
constexpr int ClassCount = 21;
constexpr uint8_t JuggernautBack = 2;
// Car and object images together hold at most this many pixels per byte of the file, plus
// ImagePixelsAlways.
constexpr uint64_t ImagePixelsPerFileByte = 4;
constexpr uint64_t ImagePixelsAlways = uint64_t(1) << 22;

// Little-endian reads at a movable position over the bytes of a file; bytes past the end of
// the file read as zero.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> data) : m_data(data) {}

    uint64_t Position() const { return m_pos; }
    void Seek(uint64_t pos) { m_pos = pos; }

    // Copies n bytes to dst, zero-filling what lies past the end of the file.
    void Read(uint8_t* dst, size_t n) {
        size_t have = 0;
        if (m_pos < m_data.size())
            have = size_t(std::min<uint64_t>(n, m_data.size() - m_pos));
        if (have > 0)
            std::memcpy(dst, m_data.data() + m_pos, have);
        std::memset(dst + have, 0, n - have);
        m_pos += n;
    }

    uint8_t PeekU8(uint64_t offset) const {
        const uint64_t at = m_pos + offset;
        return at < m_data.size() ? m_data[size_t(at)] : 0;
    }
    int16_t PeekI16(uint64_t offset) const {
        return int16_t(uint16_t(PeekU8(offset) | PeekU8(offset + 1) << 8));
    }
    uint8_t U8() {
        const uint8_t v = PeekU8(0);
        m_pos += 1;
        return v;
    }
    uint16_t U16() {
        const uint16_t v = uint16_t(PeekU8(0) | PeekU8(1) << 8);
        m_pos += 2;
        return v;
    }
    uint32_t U32() {
        const uint32_t v = uint32_t(PeekU8(0)) | uint32_t(PeekU8(1)) << 8 |
                           uint32_t(PeekU8(2)) << 16 | uint32_t(PeekU8(3)) << 24;
        m_pos += 4;
        return v;
    }

private:
    std::span<const uint8_t> m_data;
    uint64_t m_pos = 0;
};

struct StyleHeader {
    std::array<uint32_t, 13> words{};
    uint64_t S() const { return words[1]; }
    uint64_t L() const { return words[2]; }
    uint64_t X() const { return words[3]; }
    uint64_t N() const { return words[4]; }
    uint64_t O() const { return words[8]; }
    uint64_t C() const { return words[9]; }
    uint64_t P() const { return words[10]; }
    uint64_t G() const { return words[11]; }
    uint64_t U() const { return words[12]; }
};

// A palette turned into pixel bytes (blue, green, red, alpha) and into lid colours.
struct Colours {
    std::array<std::array<uint8_t, 4>, 256> pixel{};
    std::array<uint32_t, 256> lidColour{};

    explicit Colours(const uint8_t* palette) {
        for (int p = 0; p < 256; ++p) {
            const uint8_t r = uint8_t(palette[p * 3] << 2);
            const uint8_t g = uint8_t(palette[p * 3 + 1] << 2);
            const uint8_t b = uint8_t(palette[p * 3 + 2] << 2);
            lidColour[size_t(p)] = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
            if (p != 0)
                pixel[size_t(p)] = {b, g, r, 255};
        }
    }
};

std::string Format(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Smallest power of two that is at least n and at least 2.
int ImageSide(int n) {
    int side = 2;
    while (side < n)
        side *= 2;
    return side;
}

std::unique_ptr<CDibImage32> BlankSpriteImage() {
    return std::make_unique<CDibImage32>(2, 2);
}

} // namespace

bool CZantStyle::Load(const std::string& path, MessageSink& messages) {
    Free();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes;
    constexpr size_t Chunk = 1 << 20;
    for (;;) {
        const size_t at = bytes.size();
        bytes.resize(at + Chunk);
        in.read(reinterpret_cast<char*>(bytes.data() + at), std::streamsize(Chunk));
        bytes.resize(at + size_t(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return false;
    return LoadBytes(bytes, messages);
}

bool CZantStyle::LoadBytes(std::span<const uint8_t> bytes, MessageSink& messages) {
    Free();
    ByteCursor in(bytes);
    const uint64_t fileSize = bytes.size();

    StyleHeader header;
    for (uint32_t& word : header.words)
        word = in.U32();

    // The palette lies behind the tile area (rounded up to whole strips) and the N section.
    uint64_t tileArea = header.S() + header.L() + header.X();
    tileArea = (tileArea + StripSize - 1) / StripSize * StripSize;
    std::array<uint8_t, PaletteSize> palette;
    in.Seek(HeaderSize + tileArea + header.N());
    in.Read(palette.data(), palette.size());
    const Colours colours(palette.data());

    // Tiles: only strips that start inside the file are read, which bounds the images made.
    uint64_t sides = header.S() / TileBytes;
    uint64_t lids = header.L() / TileBytes;
    const uint64_t stripsInFile =
        fileSize > HeaderSize ? (fileSize - HeaderSize + StripSize - 1) / StripSize : 0;
    const uint64_t tileLimit = stripsInFile * 4;
    if (sides + lids > tileLimit) {
        messages.Message(Format("Style Error: the header promises %" PRIu64 " side and %" PRIu64
                                " lid tiles, but the file ends at byte %" PRIu64
                                "; only the %" PRIu64
                                " tiles whose strips start inside the file are read.",
                                sides, lids, fileSize, tileLimit));
        sides = std::min(sides, tileLimit);
        lids = std::min(lids, tileLimit - sides);
    }
    sideTileCount = int32_t(sides);
    lidTileCount = int32_t(lids);
    sideTiles.resize(size_t(sideTileCount));
    lidTiles.resize(size_t(lidTileCount) + 4);
    lidColours.assign(size_t(lidTileCount) + 4, 0);

    std::vector<uint8_t> strip(StripSize);
    in.Seek(HeaderSize);
    for (int64_t i = 0; i < int64_t(sideTileCount) + lidTileCount; i += 4) {
        in.Read(strip.data(), strip.size());
        for (int64_t t = i; t < i + 4; ++t) {
            std::unique_ptr<CDibImage32>* slot;
            const int64_t lid = t - sideTileCount;
            if (t < sideTileCount) {
                slot = &sideTiles[size_t(t)];
            } else {
                if (lid + 1 > lidTileCount)
                    lidTileCount = int32_t(lid + 1);
                slot = &lidTiles[size_t(lid)];
            }
            auto image = std::make_unique<CDibImage32>(TileSide, TileSide);
            const uint8_t* source = strip.data() + (t % 4) * TileSide;
            uint8_t* bits = image->Bits();
            for (int y = 0; y < TileSide; ++y) {
                uint8_t* row = bits + size_t(TileSide - 1 - y) * size_t(image->Stride());
                const uint8_t* from = source + y * StripWidth;
                for (int x = 0; x < TileSide; ++x)
                    std::memcpy(row + x * 4, colours.pixel[from[x]].data(), 4);
            }
            if (t >= sideTileCount)
                lidColours[size_t(lid)] = colours.lidColour[source[32 * StripWidth + 32]];
            *slot = std::move(image);
        }
    }
    lidTiles.resize(size_t(lidTileCount));
    lidColours.resize(size_t(lidTileCount));

    // The trailing sections fill the end of the file. When the header promises more than the
    // whole file, they are read from its start and each is cut at the end of the file.
    uint64_t objectBytes = header.O(), carBytes = header.C(), spriteBytes = header.P(),
             pageBytes = header.G();
    const uint64_t trailing = objectBytes + carBytes + spriteBytes + pageBytes + header.U();
    if (trailing > fileSize) {
        messages.Message(Format("Style Error: the header promises %" PRIu64
                                " bytes of object, car and sprite sections, but the file has "
                                "only %" PRIu64 "; they are read from byte 0 and cut at its end.",
                                trailing, fileSize));
        objectBytes = std::min(objectBytes, fileSize);
        carBytes = std::min(carBytes, fileSize - objectBytes);
        spriteBytes = std::min(spriteBytes, fileSize - objectBytes - carBytes);
        pageBytes = std::min(pageBytes, fileSize - objectBytes - carBytes - spriteBytes);
        in.Seek(0);
    } else {
        in.Seek(fileSize - trailing);
    }

    objectCount = int32_t(objectBytes / ObjectRecordSize);
    objectInfos.resize(size_t(objectCount));
    for (ObjectInfo& object : objectInfos)
        in.Read(object.raw.data(), object.raw.size());

    // Cars: records follow one another until the section is used up; a record that would run
    // past the section ends it.
    const uint64_t carStart = in.Position();
    uint64_t carsLeft = carBytes;
    while (carsLeft > 0) {
        if (carsLeft < uint64_t(CarInfo::FixedSize))
            break;
        const int64_t doors = std::max<int64_t>(in.PeekI16(172), 0);
        const uint64_t size = uint64_t(CarInfo::FixedSize) + uint64_t(doors) * CarInfo::DoorSize;
        if (size > carsLeft)
            break;
        CarInfo& car = cars.emplace_back();
        in.Read(car.raw.data(), CarInfo::FixedSize);
        const int64_t kept = std::min<int64_t>(doors, CarInfo::MaxDoors);
        in.Read(car.raw.data() + CarInfo::FixedSize, size_t(kept) * CarInfo::DoorSize);
        in.Seek(in.Position() + uint64_t(doors - kept) * CarInfo::DoorSize);
        carsLeft -= size;
    }
    if (carsLeft != 0)
        messages.Message("Internal Error:  Space left after reading cars!");
    carCount = int32_t(cars.size());
    in.Seek(carStart + carBytes);

    // Sprite records, in the same way.
    const uint64_t spriteStart = in.Position();
    uint64_t spritesLeft = spriteBytes;
    while (spritesLeft > 0) {
        if (spritesLeft < SpriteFixedSize)
            break;
        const uint8_t deltaCount = in.PeekU8(2);
        const uint64_t size = SpriteFixedSize + uint64_t(deltaCount) * DeltaSize;
        if (size > spritesLeft)
            break;
        const uint64_t recordAt = in.Position();
        SpriteInfo& sprite = sprites.emplace_back();
        sprite.width = in.U8();
        sprite.height = in.U8();
        sprite.deltaCount = in.U8();
        sprite.reserved = in.U8();
        sprite.value = in.U16();
        sprite.position = in.U32();
        if (deltaCount > SpriteInfo::MaxDeltas)
            messages.Message(Format("Style Error: Sprite at offset %" PRIu64 " (%" PRIX64
                                    ") had more than MAX_DELTAS. %d in fact.",
                                    recordAt, recordAt, int(deltaCount)));
        for (int d = 0; d < deltaCount; ++d) {
            SpriteInfo::Delta delta;
            delta.size = in.U16();
            delta.position = in.U32();
            if (d < SpriteInfo::MaxDeltas)
                sprite.deltas[size_t(d)] = delta;
        }
        spritesLeft -= size;
    }
    if (spritesLeft != 0)
        messages.Message("Internal Error:  Space left after reading sprites!");
    spriteCount = int32_t(sprites.size());
    in.Seek(spriteStart + spriteBytes);

    // Sprite page: 256 pixels wide, top row first in the file, bottom row first in the image.
    const int pageRows = int(std::min<uint64_t>(pageBytes / PageWidth, INT32_MAX));
    spritePage = std::make_unique<CDibImage32>(PageWidth, pageRows);
    if (!spritePage->IsEmpty()) {
        std::vector<uint8_t> row(PageWidth);
        for (int y = 0; y < pageRows; ++y) {
            in.Read(row.data(), row.size());
            uint8_t* to = spritePage->Bits() + size_t(pageRows - 1 - y) * size_t(PageWidth * 4);
            for (int x = 0; x < PageWidth; ++x)
                std::memcpy(to + x * 4, colours.pixel[row[size_t(x)]].data(), 4);
        }
    }
    in.Seek(spriteStart + spriteBytes + pageBytes);

    for (uint16_t& count : spriteClassCounts)
        count = in.U16();

    // Sprite numbers in the file count from the first sprite of the record's class.
    auto classBase = [this](int classes) {
        uint32_t base = 0;
        for (int k = 0; k < classes && k < ClassCount; ++k)
            base += spriteClassCounts[size_t(k)];
        return base;
    };
    for (CarInfo& car : cars) {
        int classes;
        switch (car.VehicleType()) {
        case 0:
            classes = 4;
            break;
        case JuggernautBack:
            messages.Message("Style error: has a car that is VTYPE_JUGGERNAUT_BACK in");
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
        car.SetSpriteNumber(int16_t(uint16_t(uint16_t(car.SpriteNumber()) + classBase(classes))));
    }
    for (ObjectInfo& object : objectInfos)
        object.SetSpriteNumber(uint16_t(object.SpriteNumber() + classBase(6)));

    // Records may share a sprite, so the images are bounded by a pixel budget that no real
    // style comes near, rather than by the sprite page.
    const uint64_t pixelBudget = ImagePixelsPerFileByte * fileSize + ImagePixelsAlways;
    uint64_t pixelsUsed = 0;
    bool overBudget = false;
    auto cutSprite = [&](int64_t number) {
        if (number < 0 || number >= spriteCount)
            return BlankSpriteImage();
        const SpriteInfo& sprite = sprites[size_t(number)];
        const int x0 = int(sprite.position % PageWidth);
        const int64_t y0 = sprite.position / PageWidth;
        const int pageHeight = spritePage->Height();
        if (y0 >= pageHeight)
            return BlankSpriteImage();
        const int w = sprite.width, h = sprite.height;
        const uint64_t pixels = uint64_t(ImageSide(w)) * uint64_t(ImageSide(h));
        if (overBudget || pixelsUsed + pixels > pixelBudget) {
            if (!overBudget)
                messages.Message(Format("Style Error: the car and object images of this "
                                        "%" PRIu64 "-byte file need more than %" PRIu64
                                        " pixels; the remaining images are left blank.",
                                        fileSize, pixelBudget));
            overBudget = true;
            return BlankSpriteImage();
        }
        pixelsUsed += pixels;
        auto image = std::make_unique<CDibImage32>(ImageSide(w), ImageSide(h));
        const int left = (image->Width() - w) / 2;
        const int top = (image->Height() - h) / 2;
        const int columns = std::min(w, PageWidth - x0);
        for (int j = 0; j < h && y0 + j < pageHeight; ++j) {
            const uint8_t* from = spritePage->Bits() +
                                  size_t(pageHeight - 1 - (y0 + j)) * size_t(PageWidth * 4) +
                                  size_t(x0) * 4;
            uint8_t* to = image->Bits() +
                          size_t(image->Height() - 1 - (top + j)) * size_t(image->Stride()) +
                          size_t(left) * 4;
            std::memcpy(to, from, size_t(columns) * 4);
        }
        return image;
    };
    carImages.reserve(cars.size());
    for (const CarInfo& car : cars)
        carImages.push_back(cutSprite(car.SpriteNumber()));
    objectImages.reserve(objectInfos.size());
    for (const ObjectInfo& object : objectInfos)
        objectImages.push_back(cutSprite(object.SpriteNumber()));
    return true;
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

std::vector<uint8_t> CZantStyle::CarModelNumbers() const {
    std::vector<uint8_t> models;
    models.reserve(cars.size());
    for (const CarInfo& car : cars)
        models.push_back(car.ModelNumber());
    return models;
}

const CDibImage32* CZantStyle::LidTile(int n) const {
    return n >= 0 && n < lidTileCount && size_t(n) < lidTiles.size() ? lidTiles[size_t(n)].get()
                                                                     : nullptr;
}

const CDibImage32* CZantStyle::SideTile(int n) const {
    return n >= 0 && n < sideTileCount && size_t(n) < sideTiles.size() ? sideTiles[size_t(n)].get()
                                                                       : nullptr;
}

} // namespace t7
