// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/PngDecoder.h"

#include "render/FrameImage.h"
#include "render/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace t7 {
namespace {

// PNG stores chunk lengths and CRCs with the highest byte first.
uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A frame whose neighbouring pixels differ in every channel, so that no row compresses to
// nothing.
FrameImage Noise(int w, int h) {
    // The products wrap around as unsigned numbers and the mask keeps 24 bits, so the same size
    // gives the same pixels on every run; tests can call this again instead of keeping a copy.
    FrameImage frame(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.SetRgb(x, y, uint32_t(x * 2654435761u ^ y * 40503u) & 0xFFFFFF);
    return frame;
}

TEST(PngWriter, ChecksumsMatchTheirStandardValues) {
    // Every chunk's CRC-32 and the zlib stream's Adler-32, checked with zlib's own functions
    // over the bytes written: a picture deflated as one piece, and one large enough to be
    // deflated in strips and joined.
    for (auto [w, h] : {std::pair{300, 200}, std::pair{700, 500}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<uint8_t> png = PngWriter::Encode(Noise(w, h));
        ASSERT_GT(png.size(), 8u);
        const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_EQ(std::memcmp(png.data(), signature, 8), 0);
        std::vector<std::string> types;
        std::vector<uint8_t> idat;
        size_t at = 8;
        while (at + 12 <= png.size()) {
            const uint32_t length = Be32(&png[at]);
            ASSERT_LE(at + 12 + length, png.size());
            const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
            types.push_back(type);
            EXPECT_EQ(crc32(0, &png[at + 4], length + 4), Be32(&png[at + 8 + length])) << type;
            if (type == "IDAT")
                idat.insert(idat.end(), &png[at + 8], &png[at + 8 + length]);
            at += 12 + length;
        }
        EXPECT_EQ(at, png.size()) << "nothing after the last chunk";
        ASSERT_GE(types.size(), 3u);
        EXPECT_EQ(types.front(), "IHDR");
        EXPECT_EQ(types.back(), "IEND");

        // inflate fails on a wrong Adler-32, and on a stream that ends early or goes on.
        const size_t rawSize = size_t(h) * (1 + size_t(w) * 3);
        std::vector<uint8_t> raw(rawSize + 1);
        uLongf inflated = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &inflated, idat.data(), idat.size()), Z_OK);
        EXPECT_EQ(inflated, rawSize) << "one filter byte and a row of RGB per line";
        uLong sourceLength = idat.size();
        inflated = raw.size();
        ASSERT_EQ(uncompress2(raw.data(), &inflated, idat.data(), &sourceLength), Z_OK);
        EXPECT_EQ(sourceLength, idat.size()) << "one zlib stream, nothing after it";
    }
}

TEST(PngWriter, EncodesFramesThatDecodeToTheSamePixels) {
    // 1 x 1; a frame whose data runs over several deflate blocks; odd sizes.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{300, 200}, std::pair{7, 3}}) {
        const FrameImage frame = Noise(w, h);
        std::string why;
        // The decoder also checks structure and sums, so a failure here gives its reason before
        // any pixels are compared.
        const auto decoded = PngDecoder::Decode(PngWriter::Encode(frame), why);
        ASSERT_TRUE(decoded) << w << " x " << h << ": " << why;
        EXPECT_TRUE(*decoded == frame) << w << " x " << h;
    }
}

TEST(PngWriter, EncodesPicturesWithAlphaThatDecodeToTheSameBytes) {
    // Every alpha value, and colours under alpha 0 kept as they are.
    const int w = 64, h = 9;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t(i * 2654435761u >> 7);
    for (int x = 0; x < w; ++x)
        rgba[size_t(x) * 4 + 3] = 0;
    std::string why;
    const auto decoded = PngDecoder::DecodeRgba(
        PngWriter::EncodeRgba(w, h, rgba, PngWriter::DefaultLevel, &why), why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->width, w);
    EXPECT_EQ(decoded->height, h);
    EXPECT_TRUE(decoded->bytes == rgba);
    // Pixels that do not fill the size given are refused.
    EXPECT_TRUE(PngWriter::EncodeRgba(w, h + 1, rgba, PngWriter::DefaultLevel, &why).empty());
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(PngWriter::EncodeRgba(0, 0, {}, PngWriter::DefaultLevel, &why).empty());
}

TEST(PngWriter, CompressesWhatRepeats) {
    // Broad areas of one colour, as a drawn map has: far below the 3 bytes a pixel it holds.
    FrameImage frame(640, 480);
    // Tiles of 64 x 48 make a 10 x 10 chequerboard. The frame holds 640 * 480 * 3 = 921600 bytes,
    // so the file must stay under 18432.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            frame.SetRgb(x, y, (x / 64 + y / 48) % 2 ? 0x3080C0 : 0x20A020);
    const std::vector<uint8_t> png = PngWriter::Encode(frame);
    EXPECT_LT(png.size(), frame.Bytes().size() / 50);
    std::string why;
    const auto decoded = PngDecoder::Decode(png, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_TRUE(*decoded == frame);
}

TEST(PngWriter, EveryLevelKeepsThePixelsAndHigherOnesAreSmaller) {
    // Tiles of noise repeated across the frame, as a drawn map repeats its texels: the levels
    // differ in how far back they look for a repeat.
    const FrameImage tile = Noise(61, 37);
    FrameImage frame(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            frame.SetRgb(x, y, tile.Rgb(x % 61, y % 37));
    std::vector<size_t> sizes;
    for (int level = PngWriter::StoredLevel; level <= PngWriter::SmallestLevel; ++level) {
        const std::vector<uint8_t> png = PngWriter::Encode(frame, level);
        std::string why;
        const auto decoded = PngDecoder::Decode(png, why);
        ASSERT_TRUE(decoded) << "level " << level << ": " << why;
        EXPECT_TRUE(*decoded == frame) << "level " << level;
        sizes.push_back(png.size());
    }
    EXPECT_GT(sizes[0], frame.Bytes().size()) << "level 0 stores every row as it is";
    EXPECT_LT(sizes[9], sizes[1]);
    EXPECT_LT(sizes[1], sizes[0] / 4);
    EXPECT_EQ(PngWriter::Encode(frame), PngWriter::Encode(frame, PngWriter::DefaultLevel));
    // Levels beyond the range are taken as the nearest one.
    EXPECT_EQ(PngWriter::Encode(frame, -3), PngWriter::Encode(frame, 0));
    EXPECT_EQ(PngWriter::Encode(frame, 12), PngWriter::Encode(frame, 9));
}

TEST(PngWriter, DecoderRefusesDamagedFiles) {
    const std::vector<uint8_t> good = PngWriter::Encode(Noise(40, 30));
    ASSERT_GT(good.size(), 100u);
    std::vector<uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x10; // inside the pixel data: a CRC no longer matches
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(good.size() / 2));
    // The empty file fails at the signature, before any chunk is read. Each refusal must also give
    // a reason.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {{"a flipped bit", flipped}, {"cut in half", cut}, {"empty", {}}};
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(PngDecoder::Decode(c.bytes, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(PngWriter, WritesWholeFilesOrNothing) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("t7render-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    FrameImage frame(5, 4);
    // One coloured pixel in the last corner, so that the file compared is not that of a blank
    // frame.
    frame.SetRgb(4, 3, 0xABCDEF);
    const std::string path = (folder / "frame.png").string();
    std::string reason;
    ASSERT_TRUE(PngWriter::Write(path, frame, &reason)) << reason;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, PngWriter::Encode(frame));

    EXPECT_FALSE(PngWriter::Write((folder / "missing" / "frame.png").string(), frame, &reason));
    EXPECT_FALSE(reason.empty());
    // Cleared so that the text of the failure above cannot pass for a reason given by the next
    // one.
    reason.clear();
    // A frame without pixels must be refused before a file appears at the path.
    EXPECT_FALSE(PngWriter::Write((folder / "empty.png").string(), FrameImage(), &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace t7
