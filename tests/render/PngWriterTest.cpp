#include "fixtures/PngDecoder.h"

#include "render/FrameImage.h"
#include "render/PngWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace t7 {
namespace {

TEST(PngWriter, ChecksumsMatchTheirStandardValues) {
    const char* digits = "123456789";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>(digits), 9), 0xCBF43926u);
    const char* word = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const uint8_t*>(word), 9), 0x11E60398u);
    // Long runs of 0xFF are where a late modulo reduction overflows.
    const std::vector<uint8_t> ones(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(PngWriter::Adler32(ones.data(), ones.size()), b << 16 | a);
}

TEST(PngWriter, EncodesFramesThatDecodeToTheSamePixels) {
    // 1 x 1; a frame whose data needs several stored blocks; odd sizes.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{300, 200}, std::pair{7, 3}}) {
        FrameImage frame(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                frame.SetRgb(x, y, uint32_t(x * 2654435761u ^ y * 40503u) & 0xFFFFFF);
        std::string why;
        const auto decoded = PngDecoder::Decode(PngWriter::Encode(frame), why);
        ASSERT_TRUE(decoded) << w << " x " << h << ": " << why;
        EXPECT_TRUE(*decoded == frame) << w << " x " << h;
    }
}

TEST(PngWriter, WritesWholeFilesOrNothing) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("t7render-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    FrameImage frame(5, 4);
    frame.SetRgb(4, 3, 0xABCDEF);
    const std::string path = (folder / "frame.png").string();
    std::string reason;
    ASSERT_TRUE(PngWriter::Write(path, frame, &reason)) << reason;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, PngWriter::Encode(frame));

    EXPECT_FALSE(PngWriter::Write((folder / "missing" / "frame.png").string(), frame, &reason));
    EXPECT_FALSE(reason.empty());
    reason.clear();
    EXPECT_FALSE(PngWriter::Write((folder / "empty.png").string(), FrameImage(), &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace t7
