// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/format/ByteIo.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace t7 {

class CZantStyle;
class MessageSink;
struct StyleSummary;

// Parses the bytes of a whole style file into the tiles, tables and images of a CZantStyle.
class StyleReader {
public:
    // Fills style, which must be empty, from bytes. Inconsistencies are reported to messages and
    // reading goes on; every table and image stays in bounds whatever the bytes hold.
    static void Read(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages);
    // The model numbers of the car records in bytes, exactly as Read followed by
    // CZantStyle::CarModelNumbers gives them, from the header and the object and car sections
    // alone; messages gets what Read reports about those sections.
    static std::vector<uint8_t> CarModelNumbers(std::span<const uint8_t> bytes,
                                                MessageSink& messages);
    // The counts and car models Read followed by CZantStyle::Summary gives, from the header and
    // the object and car sections alone; messages gets what Read reports about those and about
    // the tiles.
    static StyleSummary Summary(std::span<const uint8_t> bytes, MessageSink& messages);

private:
    StyleReader(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages);

    uint64_t HeaderWord(int index) const { return m_header[size_t(index)]; }

    void ReadHeader();
    void ReadPalette();
    // The side and lid tile counts of the header, cut to the tiles whose strips start inside
    // the file (said to messages), before the last strip's padding lid tiles.
    std::array<uint64_t, 2> PromisedTiles();
    void ReadTiles();
    void FindTrailingSections();
    void ReadObjects();
    void SkipObjects();
    void ReadCars();
    void ReadSprites();
    void ReadSpritePage();
    void ReadClassCounts();
    void RebaseSpriteNumbers();
    void CutImages();
    // The count bytes at the cursor, which moves past them: in place when they lie inside the
    // file, else copied to spare (room for count bytes) with those past its end zero.
    const uint8_t* Next(uint64_t count, uint8_t* spare);
    // Writes the pixels of count palette indexes to bits, 4 bytes each.
    void ConvertRow(const uint8_t* indexes, int count, uint8_t* bits) const;

    ByteReader m_in; // bytes past the end of the file read as zero
    uint64_t m_fileSize;
    CZantStyle& m_style;
    MessageSink& m_messages;
    std::array<uint32_t, 13> m_header{};
    // The palette as pixel values (blue, green, red, alpha from the low byte up; entry 0 clear)
    // and as lid colours.
    std::array<uint32_t, 256> m_pixels{};
    std::array<uint32_t, 256> m_lidColours{};
    // Sizes of the trailing sections as read, each cut to the file when the header promises more.
    uint64_t m_objectBytes = 0;
    uint64_t m_carBytes = 0;
    uint64_t m_spriteBytes = 0;
    uint64_t m_pageBytes = 0;
};

} // namespace t7
