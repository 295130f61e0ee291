// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CDibImage24.h"
#include "core/style/CDibImage32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace t7 {
namespace {

// Checks the pixel storage of the 24-bit and 32-bit images, mostly through their shared base
// class, so that one set of tests runs at both depths. Writing counts rows from the top and
// reading counts stored rows from the bottom, so a pixel set at row y of height h is read back at
// row h - 1 - y. Impossible sizes and positions must leave the earlier contents alone. The tests
// of a single depth add filling by rows and the exact padding.
std::unique_ptr<CDibImage> MakeImage(int bits, int width, int height) {
    if (bits == 24)
        return std::make_unique<CDibImage24>(width, height);
    return std::make_unique<CDibImage32>(width, height);
}

class CDibImageKinds : public ::testing::TestWithParam<int> {};

TEST_P(CDibImageKinds, NewImageIsZeroWithPaddedRows) {
    const int bits = GetParam();
    for (int width = 1; width <= 5; ++width) {
        auto image = MakeImage(bits, width, 3);
        const int rowBytes = width * bits / 8;
        // Rows are rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and get
        // a stride of 16.
        EXPECT_EQ(image->Stride(), (rowBytes + 3) / 4 * 4) << "width " << width;
        EXPECT_EQ(image->Stride() % 4, 0);
        EXPECT_EQ(image->BitsPerPixel(), bits);
        const uint8_t* p = image->Bits();
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < image->Stride() * 3; ++i)
            ASSERT_EQ(p[i], 0) << "byte " << i;
    }
}

TEST_P(CDibImageKinds, SetCountsRowsFromTopGetFromBottom) {
    const int bits = GetParam();
    auto image = MakeImage(bits, 5, 4);
    const uint32_t value = 0x80A1B2C3;
    const uint32_t kept = bits == 24 ? 0x00A1B2C3 : value;
    // The right-hand neighbour is set first. At 24 bits a write of all 4 bytes for x = 2 would put
    // 0x80 into the first byte of x = 3, and the later check of the neighbour would show it.
    image->SetPixelValue(3, 0, 0x00445566);
    image->SetPixelValue(2, 0, value);
    EXPECT_EQ(image->GetPixelValue(2, 3), kept);
    EXPECT_EQ(image->GetPixelValue(3, 3), 0x00445566u) << "the neighbour is left alone";
    EXPECT_EQ(image->GetPixelValue(2, 0), 0u);

    // Top row of the picture is the last stored row; bytes blue, green, red(, alpha).
    const uint8_t* p = image->Bits() + 3 * image->Stride() + 2 * bits / 8;
    EXPECT_EQ(p[0], 0xC3);
    EXPECT_EQ(p[1], 0xB2);
    EXPECT_EQ(p[2], 0xA1);
    if (bits == 32) {
        EXPECT_EQ(p[3], 0x80);
    }

    image->SetPixelValue(4, 3, 0x00010203);
    EXPECT_EQ(image->GetPixelValue(4, 0), 0x00010203u);
    EXPECT_EQ(image->Bits()[4 * bits / 8], 0x03);
}

TEST_P(CDibImageKinds, OutsideTheImageNothingIsWrittenOrRead) {
    const int bits = GetParam();
    auto image = MakeImage(bits, 3, 2);
    // The copy takes in the padding too. At 24 bits an unchecked write at x = 3 would land in the
    // padding bytes, where no pixel read could reveal it.
    const std::vector<uint8_t> before(image->Bits(), image->Bits() + image->Stride() * 2);
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-1, -1}, {3, 2}, {1000000, 0}, {0, -1000000}};
    for (const auto& at : outside) {
        image->SetPixelValue(at.x, at.y, 0xFFFFFFFF);
        EXPECT_EQ(image->GetPixelValue(at.x, at.y), 0u) << at.x << "," << at.y;
    }
    EXPECT_EQ(std::vector<uint8_t>(image->Bits(), image->Bits() + image->Stride() * 2), before);
}

TEST_P(CDibImageKinds, ImpossibleSizesLeaveTheImageAsItWas) {
    const int bits = GetParam();
    auto image = MakeImage(bits, 0, 0);
    EXPECT_TRUE(image->IsEmpty());
    EXPECT_EQ(image->Bits(), nullptr);
    image->SetPixelValue(0, 0, 1);
    EXPECT_EQ(image->GetPixelValue(0, 0), 0u);

    image->Create(2, 2);
    image->SetPixelValue(1, 1, 0x123456);
    // Besides zero and negative sides, the list has sizes that are too large: 2^14 x 2^13 is 2^27
    // pixels, and 2^30 x 2^30 overflows 32-bit arithmetic.
    const struct {
        int width, height;
    } bad[] = {{0, 5}, {5, 0}, {-1, 4}, {4, -1}, {1 << 14, 1 << 13}, {1 << 30, 1 << 30}};
    for (const auto& size : bad) {
        image->Create(size.width, size.height);
        EXPECT_EQ(image->Width(), 2) << size.width << "x" << size.height;
        EXPECT_EQ(image->Height(), 2);
        // The pixel was set at row 1 from the top of 2, which is stored row 0.
        EXPECT_EQ(image->GetPixelValue(1, 0), 0x123456u);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, CDibImageKinds, ::testing::Values(24, 32),
                         [](const auto& testInfo) {
                             return "Bits" + std::to_string(testInfo.param);
                         });

TEST(CDibImage32, CreateByRowsFillsStoredRowsBottomFirst) {
    CDibImage32 image(4, 4);
    image.SetPixelValue(0, 0, 0xFFFFFFFF); // an old picture is replaced whole
    std::vector<int> rows;
    // The callback gets a pointer to the start of its stored row. Each pixel carries its own row
    // and column, so a swapped or shifted row shows up: x = 2 in row 4 is 0xA0000402.
    image.CreateByRows(3, 5, [&](int row, uint8_t* bits) {
        rows.push_back(row);
        for (int x = 0; x < 3; ++x) {
            const uint32_t value = 0xA0000000u | uint32_t(row) << 8 | uint32_t(x);
            std::memcpy(bits + 4 * x, &value, 4);
        }
    });
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(image.Width(), 3);
    ASSERT_EQ(image.Height(), 5);
    EXPECT_EQ(image.Stride(), 12);
    for (int row = 0; row < 5; ++row)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.GetPixelValue(x, row), 0xA0000000u | uint32_t(row) << 8 | uint32_t(x));

    // An impossible size calls nothing and keeps the picture.
    for (const auto& [width, height] :
         {std::pair{0, 3}, std::pair{3, -1}, std::pair{1 << 14, 1 << 13}}) {
        bool called = false;
        image.CreateByRows(width, height, [&](int, uint8_t*) { called = true; });
        EXPECT_FALSE(called) << width << "x" << height;
        EXPECT_EQ(image.Width(), 3);
        EXPECT_EQ(image.GetPixelValue(2, 4), 0xA0000402u);
    }
}

TEST(CDibImage24, ThreeWideRowHasThreePaddingBytes) {
    CDibImage24 image(3, 2);
    EXPECT_EQ(image.Stride(), 12);
    for (int x = 0; x < 3; ++x)
        image.SetPixelValue(x, 0, 0xFFFFFFFF);
    // Row 0 from the top is the second of two stored rows, so it starts one stride of 12 bytes in.
    const uint8_t* top = image.Bits() + 12;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(top[i], 0xFF);
    // The last pixel fills bytes 6 to 8; its unused top byte 0xFF must not spill into byte 9.
    for (int i = 9; i < 12; ++i)
        EXPECT_EQ(top[i], 0) << "padding byte " << i;
}

TEST(CDibImage24, EmptyUntilCreated) {
    CDibImage24 image;
    EXPECT_TRUE(image.IsEmpty());
    image.Create(256, 256);
    EXPECT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.Stride(), 768);
    EXPECT_EQ(image.BitsPerPixel(), 24);
}

} // namespace
} // namespace t7
