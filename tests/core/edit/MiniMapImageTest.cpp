// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/MiniMapImage.h"

#include "core/map/CityMap.h"
#include "core/style/CDibImage24.h"
#include "core/style/CZantStyle.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace t7 {
namespace {

using F = StyleFixtures;

constexpr int Side = 256;

// Red, green, blue of picture pixel (x, y), y counted from the top, read from the stored bytes.
std::array<uint8_t, 3> PixelRgb(const CDibImage24& image, int x, int y) {
    const uint8_t* bits = image.Bits();
    if (!bits)
        return {};
    const uint8_t* p = bits + size_t(Side - 1 - y) * size_t(image.Stride()) + 3 * x;
    return {p[2], p[1], p[0]};
}

constexpr std::array<uint8_t, 3> Black{0, 0, 0};

class MiniMapImageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(F::Load(style).empty()); }

    CZantStyle style;
    CityMap map;
    CDibImage24 image;
};

struct ColumnCase {
    std::string name;
    std::vector<std::pair<int, Block>> cubes; // layer and block of the column
    std::array<uint8_t, 3> expected;
};

Block Lid(uint8_t tile) {
    Block b;
    b.lid = tile;
    return b;
}

Block NoLid() {
    Block b;
    b.SetBlockType(5);
    b.left = b.right = b.top = b.bottom = F::SideRed;
    return b;
}

TEST_F(MiniMapImageTest, ColumnTakesTheUppermostLid) {
    const std::vector<ColumnCase> cases = {
        {"roof over ground", {{2, Lid(F::LidCyan)}, {5, Lid(F::LidYellow)}}, F::Rgb(F::Cyan)},
        {"ground only", {{5, Lid(F::LidYellow)}}, F::Rgb(F::Yellow)},
        {"layer 0 wins", {{0, Lid(F::LidMagenta)}, {1, Lid(F::LidCyan)}}, F::Rgb(F::Magenta)},
        {"cubes without lids are skipped",
         {{0, NoLid()}, {1, NoLid()}, {3, Lid(F::LidYellow)}},
         F::Rgb(F::Yellow)},
        {"empty column", {}, Black},
        {"sides and types but no lid", {{0, NoLid()}, {5, NoLid()}}, Black},
        {"lid beyond the style", {{5, Lid(200)}}, Black},
        {"first lid beyond the style hides a known one below",
         {{1, Lid(6)}, {5, Lid(F::LidYellow)}},
         Black},
        {"highest tile number", {{0, Lid(255)}}, Black},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        map.grid.Fill(Block{});
        for (const auto& [z, block] : c.cubes)
            map.grid.At(37, 91, z) = block;
        BuildMiniMap(map, style, image);
        EXPECT_EQ(PixelRgb(image, 37, 91), c.expected);
        EXPECT_EQ(PixelRgb(image, 91, 37), Black) << "x and y swapped";
    }
}

// Distinct colours at the corners and one inner column show the orientation; nothing else lit.
TEST_F(MiniMapImageTest, PixelsFollowColumnsAndRowsFromTheTop) {
    struct Spot {
        int x, y;
        uint8_t lid;
        F::Colour colour;
    };
    const std::array<Spot, 4> spots{{{0, 0, F::LidYellow, F::Yellow},
                                     {255, 0, F::LidCyan, F::Cyan},
                                     {0, 255, F::LidMagenta, F::Magenta},
                                     {10, 20, F::LidQuadrants, F::Yellow}}};
    for (const Spot& s : spots)
        map.grid.At(s.x, s.y, 3) = Lid(s.lid);
    BuildMiniMap(map, style, image);

    ASSERT_EQ(image.Width(), Side);
    ASSERT_EQ(image.Height(), Side);
    ASSERT_EQ(image.BitsPerPixel(), 24);
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << "(" << s.x << ", " << s.y << ")");
        EXPECT_EQ(PixelRgb(image, s.x, s.y), F::Rgb(s.colour));
        // The 24-bit pixel value reads rows from the bottom and gives red in the high byte.
        const auto rgb = F::Rgb(s.colour);
        EXPECT_EQ(image.GetPixelValue(s.x, Side - 1 - s.y),
                  uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2]);
    }
    int lit = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            lit += PixelRgb(image, x, y) != Black;
    EXPECT_EQ(lit, int(spots.size()));
}

// A rebuild writes every pixel: on a new map an image that showed a city turns wholly black.
TEST_F(MiniMapImageTest, NewMapIsAllBlack) {
    map.grid.Fill(Lid(F::LidYellow));
    BuildMiniMap(map, style, image);
    ASSERT_EQ(PixelRgb(image, 128, 128), F::Rgb(F::Yellow));

    map = CityMap{};
    BuildMiniMap(map, style, image);
    const uint8_t* bits = image.Bits();
    const size_t size = size_t(image.Stride()) * Side;
    EXPECT_EQ(std::count(bits, bits + size, uint8_t(0)), std::ptrdiff_t(size));
}

// Lid tables shorter than the tile count claims, or missing, are never read past.
TEST_F(MiniMapImageTest, ShortOrMissingLidTableGivesBlack) {
    map.grid.At(1, 1, 0) = Lid(1);
    map.grid.At(2, 1, 0) = Lid(2);
    map.grid.At(3, 1, 0) = Lid(250);

    CZantStyle inconsistent;
    inconsistent.lidTileCount = 100;
    inconsistent.lidColours = {0x000000, 0x0000FF};
    BuildMiniMap(map, inconsistent, image);
    EXPECT_EQ(PixelRgb(image, 1, 1), (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(PixelRgb(image, 2, 1), Black);
    EXPECT_EQ(PixelRgb(image, 3, 1), Black);

    CZantStyle empty;
    empty.lidTileCount = -5;
    BuildMiniMap(map, empty, image);
    EXPECT_EQ(PixelRgb(image, 1, 1), Black);
}

// An image of another size is replaced by the 256 x 256 picture.
TEST_F(MiniMapImageTest, RemakesAnImageOfAnotherSize) {
    image.Create(3, 5);
    map.grid.At(255, 255, 5) = Lid(F::LidCyan);
    BuildMiniMap(map, style, image);
    ASSERT_EQ(image.Width(), Side);
    ASSERT_EQ(image.Height(), Side);
    EXPECT_EQ(PixelRgb(image, 255, 255), F::Rgb(F::Cyan));
}

// Redrawing only the columns an edit touched gives the picture a whole rebuild gives, and leaves
// every other pixel as it was (a picture drawn from an older map shows what was not redrawn).
TEST_F(MiniMapImageTest, RedrawingTheEditedColumnsMatchesAWholeRebuild) {
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            map.grid.At(x, y, 5) = Lid(uint8_t(1 + (x + y) % 3));
    BuildMiniMap(map, style, image);
    map.grid.At(0, 0, 5) = Lid(F::LidMagenta); // outside every box below: not redrawn
    const struct {
        const char* name;
        int x0, y0, x1, y1;
    } boxes[] = {
        {"one column", 40, 70, 40, 70},     {"a box", 100, 3, 120, 9},
        {"the last row", 0, 255, 255, 255}, {"reaching out of the map", 250, 250, 300, 400},
        {"wholly outside", 300, 0, 310, 5},
    };
    for (const auto& b : boxes) {
        for (int y = std::max(b.y0, 0); y <= std::min(b.y1, Side - 1); ++y)
            for (int x = std::max(b.x0, 0); x <= std::min(b.x1, Side - 1); ++x)
                map.grid.At(x, y, 2) = (x + y) % 2 ? Lid(F::LidYellow) : NoLid();
        UpdateMiniMap(map, style, image, b.x0, b.y0, b.x1, b.y1);
    }
    EXPECT_NE(PixelRgb(image, 0, 0), F::Rgb(F::Magenta));
    map.grid.At(0, 0, 5) = Lid(1); // back to what the picture shows
    CDibImage24 whole;
    BuildMiniMap(map, style, whole);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            ASSERT_EQ(PixelRgb(image, x, y), PixelRgb(whole, x, y)) << x << ", " << y;

    CDibImage24 small;
    small.Create(3, 5);
    UpdateMiniMap(map, style, small, 0, 0, 0, 0);
    EXPECT_EQ(small.Width(), Side) << "another size is built whole";
    EXPECT_EQ(PixelRgb(small, 200, 200), PixelRgb(whole, 200, 200));
}

// Without a style the same columns are drawn, each lid tile in a flat colour of its own: never
// black where a lid is, black where none is, and tiles next in number clearly apart.
TEST_F(MiniMapImageTest, WithoutAStyleLidsTakeTheFallbackColours) {
    auto rgb = [](uint32_t value) {
        return std::array<uint8_t, 3>{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    };
    map.grid.At(5, 6, 2) = Lid(3);
    map.grid.At(5, 6, 5) = Lid(4); // under the roof: not seen
    map.grid.At(7, 6, 0) = NoLid();
    map.grid.At(7, 6, 4) = Lid(255);
    map.grid.At(9, 6, 1) = NoLid();
    image.Create(3, 5);
    BuildMiniMapWithoutStyle(map, image);
    ASSERT_EQ(image.Width(), Side);
    EXPECT_EQ(PixelRgb(image, 5, 6), rgb(FallbackLidColour(3)));
    EXPECT_EQ(PixelRgb(image, 7, 6), rgb(FallbackLidColour(255)));
    EXPECT_EQ(PixelRgb(image, 9, 6), Black);
    EXPECT_EQ(PixelRgb(image, 6, 5), Black);

    EXPECT_EQ(FallbackLidColour(0), 0u);
    for (int tile = 1; tile < 256; ++tile) {
        SCOPED_TRACE(tile);
        const auto c = rgb(FallbackLidColour(uint8_t(tile)));
        EXPECT_GT(std::max({c[0], c[1], c[2]}), 150) << "too dark to tell from no lid";
        if (tile == 1)
            continue;
        const auto before = rgb(FallbackLidColour(uint8_t(tile - 1)));
        int distance = 0;
        for (size_t i = 0; i < 3; ++i)
            distance += std::abs(int(c[i]) - int(before[i]));
        EXPECT_GT(distance, 60) << "alike the colour of tile " << tile - 1;
    }
}

} // namespace
} // namespace t7
