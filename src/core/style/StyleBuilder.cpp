// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/StyleBuilder.h"

#include "core/format/ByteIo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace t7 {

namespace {

// Assembles a complete style file in memory from tiles, palette, objects, cars and sprites, and
// can write it to disk. Build first lays the sprites out on the page, then prepares the car,
// sprite and page sections, since the header at the front needs their sizes, and finally appends
// everything in header order. Input that does not fit the format's field widths throws
// std::invalid_argument, while WriteFile reports disk errors through its result and reason.
constexpr int TileBytes = StyleBuilder::TileSide * StyleBuilder::TileSide;

// Section sizes are 32-bit words in the header, so a larger section throws instead of being cut
// short.
uint32_t SectionSize(size_t bytes) {
    if (bytes > std::numeric_limits<uint32_t>::max())
        throw std::invalid_argument("style section larger than 4 GiB");
    return uint32_t(bytes);
}

// Width, height and delta count are each stored in one byte. The pixel count must match exactly
// because Build copies width bytes for each of height rows.
void CheckSprite(const StyleBuilder::Sprite& sprite) {
    if (sprite.width < 0 || sprite.width > 255 || sprite.height < 0 || sprite.height > 255)
        throw std::invalid_argument("sprite width and height must be 0..255");
    if (sprite.pixels.size() != size_t(sprite.width) * size_t(sprite.height))
        throw std::invalid_argument("sprite pixels must be width * height");
    if (sprite.deltas.size() > 255)
        throw std::invalid_argument("a sprite holds at most 255 deltas");
}

// Shelf packing into the 256-wide page, sprites in class order: left to right, a new shelf
// when the next sprite does not fit the current one.
struct PageLayout {
    std::vector<uint32_t> positions;
    int height = 0;
};

// Positions are page offsets, row * PageWidth + column. On a 256-wide page, a 200 x 10 sprite goes
// to 0; a 100 x 20 one after it would end at column 300, so it opens a shelf at row 10, position
// 2560, and the page becomes 30 high.
PageLayout LayOut(const StyleBuilder& style) {
    PageLayout layout;
    int x = 0, shelfTop = 0, shelfHeight = 0;
    for (const auto& sprites : style.spriteClasses) {
        for (const StyleBuilder::Sprite& sprite : sprites) {
            CheckSprite(sprite);
            if (x + sprite.width > StyleBuilder::PageWidth) {
                shelfTop += shelfHeight;
                x = 0;
                shelfHeight = 0;
            }
            layout.positions.push_back(uint32_t(shelfTop) * StyleBuilder::PageWidth + uint32_t(x));
            x += sprite.width;
            shelfHeight = std::max(shelfHeight, sprite.height);
        }
    }
    layout.height = shelfTop + shelfHeight;
    return layout;
}

} // namespace

// Runs the same layout as Build, so the positions match those in the built file as long as the
// sprites are not changed in between.
std::vector<uint32_t> StyleBuilder::SpritePositions() const {
    return LayOut(*this).positions;
}

int StyleBuilder::PageHeight() const {
    return LayOut(*this).height;
}

std::vector<uint8_t> StyleBuilder::Build() const {
    const PageLayout layout = LayOut(*this);

    std::vector<uint8_t> carSection;
    for (const Car& car : cars) {
        if (car.doors.size() > size_t(std::numeric_limits<int16_t>::max()))
            throw std::invalid_argument("a car holds at most 32767 doors");
        const int16_t doorCount = int16_t(car.doors.size());
        carSection.insert(carSection.end(), car.info.raw.begin(),
                          car.info.raw.begin() + CarInfo::FixedSize);
        // The count is the last two of the fixed bytes, so the real number of doors replaces
        // whatever info.raw held there.
        ByteWriter(carSection).U16At(carSection.size() - 2, uint16_t(doorCount));
        for (const auto& door : car.doors)
            carSection.insert(carSection.end(), door.begin(), door.end());
    }

    std::vector<uint8_t> spriteSection;
    ByteWriter record(spriteSection);
    std::vector<uint8_t> page(size_t(layout.height) * PageWidth, 0);
    size_t index = 0;
    for (const auto& sprites : spriteClasses) {
        if (sprites.size() > std::numeric_limits<uint16_t>::max())
            throw std::invalid_argument("a sprite class holds at most 65535 sprites");
        for (const Sprite& sprite : sprites) {
            // index runs on across classes, in the same order in which LayOut filled positions.
            const uint32_t position = layout.positions[index++];
            record.U8(uint8_t(sprite.width));
            record.U8(uint8_t(sprite.height));
            record.U8(uint8_t(sprite.deltas.size()));
            record.U8(0);
            record.U16(0);
            record.U32(position);
            for (const SpriteInfo::Delta& delta : sprite.deltas) {
                record.U16(delta.size);
                record.U32(delta.position);
            }
            // Sprite rows are packed in pixels but lie PageWidth bytes apart in the page; areas no
            // sprite covers stay zero.
            for (int j = 0; j < sprite.height; ++j)
                std::copy_n(sprite.pixels.begin() + j * sprite.width, sprite.width,
                            page.begin() + std::ptrdiff_t(position + size_t(j) * PageWidth));
        }
    }

    const size_t tileCount = sideTiles.size() + lidTiles.size();
    // Rounds up to whole strips of four: 5 tiles need 2.
    const size_t stripCount = (tileCount + 3) / 4;

    std::vector<uint8_t> out;
    out.reserve(HeaderSize + stripCount * StripSize + PaletteSize + objects.size() * 20 +
                carSection.size() + spriteSection.size() + page.size() + ClassCountsSize);
    ByteWriter writer(out);
    writer.U32(0);
    writer.U32(SectionSize(sideTiles.size() * TileBytes));
    writer.U32(SectionSize(lidTiles.size() * TileBytes));
    writer.U32(0); // further tiles
    writer.U32(0); // section between tiles and palette
    for (int unused = 5; unused < 8; ++unused)
        writer.U32(0);
    writer.U32(SectionSize(objects.size() * ObjectInfo::Size));
    writer.U32(SectionSize(carSection.size()));
    writer.U32(SectionSize(spriteSection.size()));
    writer.U32(SectionSize(page.size()));
    writer.U32(ClassCountsSize);

    for (size_t s = 0; s < stripCount; ++s) {
        // Four tiles lie side by side in a strip, so row y of each is written before row y + 1 of
        // any. Side tiles come first, then lid tiles: with 3 side and 2 lid tiles, strip 0 holds
        // the sides and lid 0, and strip 1 holds lid 1 and three blank tiles.
        for (int y = 0; y < TileSide; ++y) {
            for (size_t q = 0; q < 4; ++q) {
                const size_t t = s * 4 + q;
                const Tile* tile = t < sideTiles.size() ? &sideTiles[t]
                                   : t < tileCount      ? &lidTiles[t - sideTiles.size()]
                                                        : nullptr;
                if (tile)
                    out.insert(out.end(), tile->begin() + y * TileSide,
                               tile->begin() + (y + 1) * TileSide);
                else
                    out.insert(out.end(), TileSide, 0);
            }
        }
    }

    for (const auto& entry : palette)
        out.insert(out.end(), entry.begin(), entry.end());
    for (const ObjectInfo& object : objects)
        out.insert(out.end(), object.raw.begin(), object.raw.end());
    out.insert(out.end(), carSection.begin(), carSection.end());
    out.insert(out.end(), spriteSection.begin(), spriteSection.end());
    out.insert(out.end(), page.begin(), page.end());
    for (const auto& sprites : spriteClasses)
        writer.U16(uint16_t(sprites.size()));
    return out;
}

bool StyleBuilder::WriteFile(const std::string& path, std::string* reason) const {
    auto fail = [&](const std::string& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Built before any file is opened, so an exception about the input reaches the caller with the
    // disk unchanged.
    const std::vector<uint8_t> bytes = Build();
    const std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    // The temporary file sits beside the target, so the rename stays within one folder.
    temporary += ".tmp-style";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail("cannot create " + temporary.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Buffered bytes may fail only when they are flushed, so this must come before the check.
        out.flush();
        if (!out) {
            // Windows does not remove a file that is still open. On success the end of this block
            // closes it before the rename.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return fail("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail("cannot rename " + temporary.string() + " to " + path + ": " + error.message());
    }
    return true;
}

} // namespace t7
