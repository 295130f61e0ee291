// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/format/ByteIo.h"

#include <array>
#include <cstdint>
#include <span>

namespace t7 {

class CZantStyle;
class MessageSink;

// Parses the bytes of a whole style file into the tiles, tables and images of a CZantStyle.
class StyleReader {
public:
    // Fills style, which must be empty, from bytes. Inconsistencies are reported to messages and
    // reading goes on; every table and image stays in bounds whatever the bytes hold.
    static void Read(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages);

private:
    StyleReader(std::span<const uint8_t> bytes, CZantStyle& style, MessageSink& messages);

    uint64_t HeaderWord(int index) const { return m_header[size_t(index)]; }

    void ReadHeader();
    void ReadPalette();
    void ReadTiles();
    void FindTrailingSections();
    void ReadObjects();
    void ReadCars();
    void ReadSprites();
    void ReadSpritePage();
    void ReadClassCounts();
    void RebaseSpriteNumbers();
    void CutImages();

    ByteReader m_in; // bytes past the end of the file read as zero
    uint64_t m_fileSize;
    CZantStyle& m_style;
    MessageSink& m_messages;
    std::array<uint32_t, 13> m_header{};
    // The palette as pixels (blue, green, red, alpha; entry 0 clear) and as lid colours.
    std::array<std::array<uint8_t, 4>, 256> m_pixels{};
    std::array<uint32_t, 256> m_lidColours{};
    // Sizes of the trailing sections as read, each cut to the file when the header promises more.
    uint64_t m_objectBytes = 0;
    uint64_t m_carBytes = 0;
    uint64_t m_spriteBytes = 0;
    uint64_t m_pageBytes = 0;
};

} // namespace t7
