// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextureAtlas.h"

#include "core/style/CDibImage32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace t7 {
namespace {

// An image whose every texel differs, some of them see-through: alpha runs over the columns.
std::unique_ptr<CDibImage32> Numbered(int width, int height, uint32_t seed) {
    auto image = std::make_unique<CDibImage32>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Alpha climbs from 0 in the first column to 255 in the last, so each image has texels
            // on both sides of the see-through threshold. The max keeps a one-column image from
            // dividing by zero.
            const uint32_t alpha = uint32_t(x * 255 / std::max(1, width - 1));
            // The unsigned product wraps, and its upper 24 bits become the colour. Seeds lie 7919
            // apart, more than the 4096 texels of a 64 x 64 image, so no two images here hash the
            // same number.
            image->SetPixelValue(
                x, y,
                alpha << 24 |
                    ((seed * 7919u + uint32_t(y * width + x)) * 2654435761u >> 8 & 0xFFFFFF));
        }
    return image;
}

// The atlas texel (u, v) falls in, with alpha, as ARGB.
uint32_t TexelAt(const TextureAtlas& atlas, float u, float v) {
    // A coordinate of exactly 1 floors to the width, one past the last column; the clamp brings it
    // back.
    const int x = std::clamp(int(std::floor(u * float(atlas.Width()))), 0, atlas.Width() - 1);
    const int y = std::clamp(int(std::floor(v * float(atlas.Height()))), 0, atlas.Height() - 1);
    const uint8_t* p = &atlas.Rgba()[(size_t(y) * size_t(atlas.Width()) + size_t(x)) * 4];
    return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TEST(TextureAtlas, EveryTexelAndTheEdgesOfEachImageReadThatImage) {
    // Tiles and sprites of several sizes, each once opaque and once see-through.
    std::vector<std::unique_ptr<CDibImage32>> images;
    images.push_back(Numbered(64, 64, 1));
    images.push_back(Numbered(64, 64, 2));
    images.push_back(Numbered(16, 32, 3));
    images.push_back(Numbered(8, 8, 4));
    images.push_back(Numbered(128, 64, 5));
    TextureAtlas atlas;
    std::vector<std::pair<int, const CDibImage32*>> entries;
    for (const auto& image : images)
        for (const bool seeThrough : {false, true}) {
            // Opaque goes in before see-through, so odd entries are the see-through ones; the
            // check loop below relies on this order.
            entries.emplace_back(atlas.Add(*image, seeThrough), image.get());
            EXPECT_EQ(atlas.Add(*image, seeThrough), entries.back().first) << "added once";
        }
    // Sizes, texels and coordinates are all read from the packed result, so a failure has to end
    // the test here.
    ASSERT_TRUE(atlas.Pack(1024));
    EXPECT_EQ(atlas.Width() & (atlas.Width() - 1), 0) << "a power of two";
    EXPECT_EQ(atlas.Height() & (atlas.Height() - 1), 0) << "a power of two";

    for (size_t e = 0; e < entries.size(); ++e) {
        const bool seeThrough = e % 2 == 1;
        const CDibImage32& image = *entries[e].second;
        const int w = image.Width(), h = image.Height();
        // The texel OpenGL samples at (s, t) with t = 1 the top row, as the view shows it.
        auto expected = [&](int x, int row) {
            const uint32_t argb = image.GetPixelValue(x, row);
            // In the 8-wide image column 3 has alpha 109 and is dropped, while column 4 has 145
            // and is kept. A dropped texel must still keep its colour, with alpha 0.
            const bool kept = !seeThrough || (argb >> 24) > 127;
            return (kept ? 0xFF000000u : 0u) | (argb & 0xFFFFFF);
        };
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x) {
                const std::array<float, 2> uv = atlas.Uv(
                    entries[e].first, (float(x) + 0.5f) / float(w), (float(row) + 0.5f) / float(h));
                ASSERT_EQ(TexelAt(atlas, uv[0], uv[1]), expected(x, row))
                    << "entry " << e << " texel " << x << ", " << row;
            }
        // On the image's very edges and corners the nearest texel is still its own edge texel.
        for (const float s : {0.0f, 1.0f})
            for (const float t : {0.0f, 0.3f, 1.0f}) {
                const std::array<float, 2> uv = atlas.Uv(entries[e].first, s, t);
                const int x = s == 0 ? 0 : w - 1;
                // With 64 rows, t = 0.3 gives row 19, and t = 1 gives 64, capped to 63.
                const int row = std::min(int(t * float(h)), h - 1);
                EXPECT_EQ(TexelAt(atlas, uv[0], uv[1]), expected(x, row))
                    << "entry " << e << " at " << s << ", " << t;
                // Swapping s and t walks the first and last rows as well as the outer columns.
                const std::array<float, 2> across = atlas.Uv(entries[e].first, t, s);
                EXPECT_EQ(TexelAt(atlas, across[0], across[1]),
                          expected(std::min(int(t * float(w)), w - 1), s == 0 ? 0 : h - 1))
                    << "entry " << e << " at " << t << ", " << s;
            }
    }
}

TEST(TextureAtlas, ImagesThatDoNotFitAreRefused) {
    const auto big = Numbered(64, 64, 1);
    TextureAtlas atlas;
    atlas.Add(*big, false);
    atlas.Add(*big, true);
    std::string reason;
    EXPECT_FALSE(atlas.Pack(64, &reason)) << "each needs its border too";
    EXPECT_NE(reason.find("64 x 64"), std::string::npos) << reason;
    // The same atlas is packed again, so a refused attempt must leave its entries usable for a
    // larger limit.
    EXPECT_TRUE(atlas.Pack(256));
}

} // namespace
} // namespace t7
