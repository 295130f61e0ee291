/*
 * Turns PNG bytes back into a frame in three passes. The first walks the chunks, takes the size
 * from IHDR and joins the data of the IDAT chunks; the second unwraps the zlib stream into raw
 * rows; the third strips each row's filter byte and copies its pixels. Each pass relies on the
 * bounds checked before it. Checksums come from PngWriter, so they prove agreement with the
 * writer, not with an independent implementation.
 */
#pragma once

#include "render/FrameImage.h"
#include "render/PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace t7 {

// Reads back the PNG files this program writes (8-bit RGB, stored deflate blocks, no filter),
// checking every CRC, the block lengths and the Adler-32 sum; fails on anything else.
class PngDecoder {
public:
    // An empty result comes with its cause in why; on success why is left as it was.
    static std::optional<FrameImage> Decode(const std::vector<uint8_t>& png, std::string& why) {
        auto fail = [&](const std::string& text) {
            why = text;
            return std::nullopt;
        };
        const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin()))
            return fail("no PNG signature");
        size_t at = 8;
        uint32_t width = 0, height = 0;
        std::vector<uint8_t> z;
        bool ended = false;
        while (!ended) {
            // The smallest chunk takes 12 bytes: length, type and CRC at four each, with no data.
            if (at + 12 > png.size())
                return fail("truncated chunk at " + std::to_string(at));
            const uint32_t length = Be32(&png[at]);
            // This must come before the CRC check, which reads the whole data and the four bytes
            // after it.
            if (at + 12 + length > png.size())
                return fail("chunk runs past the end at " + std::to_string(at));
            const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
            const uint8_t* data = &png[at + 8];
            // The CRC covers the type and the data but not the length field, hence length + 4 from
            // the type onwards.
            if (PngWriter::Crc32(&png[at + 4], length + 4) != Be32(data + length))
                return fail("bad CRC in " + type);
            if (type == "IHDR") {
                if (length != 13 || data[8] != 8 || data[9] != 2 || data[10] || data[11] ||
                    data[12])
                    return fail("not an 8-bit RGB image");
                width = Be32(data);
                height = Be32(data + 4);
            } else if (type == "IDAT") {
                z.insert(z.end(), data, data + length);
            } else if (type == "IEND") {
                ended = true;
            }
            at += 12 + length;
        }
        if (at != png.size())
            return fail("bytes after IEND");
        // Two header bytes and four of Adler-32 are the least possible. Read as a big-endian
        // number, the header must divide by 31: 0x78 0x01 gives 30721 = 31 * 991.
        if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0F) != 8)
            return fail("bad zlib header");
        std::vector<uint8_t> raw;
        size_t p = 2;
        bool last = false;
        while (!last) {
            if (p + 5 > z.size())
                return fail("truncated deflate block");
            last = (z[p] & 1) != 0;
            if ((z[p] >> 1) != 0)
                return fail("not a stored block");
            const unsigned len = z[p + 1] | z[p + 2] << 8;
            const unsigned nlen = z[p + 3] | z[p + 4] << 8;
            // The length is stored twice, the second time with its bits inverted: 0x000A goes with
            // 0xFFF5.
            if ((len ^ 0xFFFF) != nlen || p + 5 + len > z.size())
                return fail("bad stored block length");
            raw.insert(raw.end(), z.begin() + long(p + 5), z.begin() + long(p + 5 + len));
            p += 5 + len;
        }
        if (p + 4 != z.size() || PngWriter::Adler32(raw.data(), raw.size()) != Be32(&z[p]))
            return fail("bad Adler-32 or trailing data");
        const size_t rowBytes = size_t(width) * 3;
        // Each row holds one filter byte and its pixels: 7 x 3 needs (21 + 1) * 3 = 66 bytes.
        if (raw.size() != (rowBytes + 1) * height)
            return fail("wrong amount of pixel data");
        FrameImage frame(static_cast<int>(width), static_cast<int>(height));
        for (size_t y = 0; y < height; ++y) {
            if (raw[y * (rowBytes + 1)] != 0)
                return fail("a filtered row");
            std::copy_n(raw.begin() + long(y * (rowBytes + 1) + 1), rowBytes,
                        frame.Bytes().begin() + long(y * rowBytes));
        }
        return frame;
    }

private:
    static uint32_t Be32(const uint8_t* p) {
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

} // namespace t7
