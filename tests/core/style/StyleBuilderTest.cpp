// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/StyleBuilder.h"

#include "fixtures/StyleFileBytes.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace t7 {
namespace {

using F = StyleFixtures;

// Compares the built bytes with literal sizes and offsets and never calls the loader, so a mistake
// shared by writer and loader would still show here.
TEST(StyleBuilder, LayoutOfTheFile) {
    StyleBuilder builder = F::Builder();
    builder.lidTiles.pop_back(); // 11 tiles: the third strip is padded
    StyleFileBytes file(builder.Build());
    // S and L count real tiles only, at 64 * 64 = 4096 bytes each. The padding tile shows up in
    // neither; it only moves the palette to a whole number of strips.
    EXPECT_EQ(file.Get(StyleFileBytes::S), 6u * 4096);
    EXPECT_EQ(file.Get(StyleFileBytes::L), 5u * 4096);
    EXPECT_EQ(file.Get(StyleFileBytes::X), 0u);
    EXPECT_EQ(file.Get(StyleFileBytes::N), 0u);
    EXPECT_EQ(file.Get(StyleFileBytes::O), 3u * 20);
    // A car record takes 174 bytes plus 8 for each door: the first car has two doors (174 + 16 =
    // 190) and the second has none.
    EXPECT_EQ(file.Get(StyleFileBytes::C), 190u + 174);
    EXPECT_EQ(file.Get(StyleFileBytes::P), 7u * 10);
    EXPECT_EQ(file.Get(StyleFileBytes::G), 256u * uint32_t(builder.PageHeight()));
    EXPECT_EQ(file.Get(StyleFileBytes::U), 42u);
    EXPECT_EQ(file.PaletteAt(), 52u + 3 * 16384);
    EXPECT_EQ(file.ObjectsAt(), file.PaletteAt() + 768) << "trailing sections follow the palette";
    // Tile 4 (a quadrant tile) is the first of strip 1; tile 11 is padding.
    const size_t strip1 = 52 + 16384;
    // A strip is 256 bytes wide and 64 rows high with four tiles side by side, so pixel (x, y) of
    // its tile t is at t * 64 + y * 256 + x.
    EXPECT_EQ(file.bytes[strip1], F::Red);
    EXPECT_EQ(file.bytes[strip1 + 63 * 256 + 63], F::Yellow);
    EXPECT_EQ(file.bytes[strip1 + 64 + 31], F::Transparent) << "tile 5, left half";
    EXPECT_EQ(file.bytes[strip1 + 64 + 32], F::White);
    EXPECT_EQ(file.bytes[52 + 2 * 16384 + 3 * 64 + 5 * 256], 0) << "padding tile";
    // The palette holds three bytes per colour, so this is the second component of the orange
    // entry.
    EXPECT_EQ(file.bytes[file.PaletteAt() + 3 * F::Orange + 1], 32);
    // Class counts, and the door count written from the doors given.
    EXPECT_EQ(file.bytes[file.ClassCountsAt()], 2);
    // Class counts are two bytes each; these checks read the low byte, which is enough for such
    // small numbers.
    EXPECT_EQ(file.bytes[file.ClassCountsAt() + 2 * StyleBuilder::CarClass], 2);
    EXPECT_EQ(file.bytes[file.ClassCountsAt() + 2 * StyleBuilder::ObjectClass], 3);
    EXPECT_EQ(file.bytes[file.CarsAt() + 172], 2);
    EXPECT_EQ(file.bytes[file.CarsAt() + 106], StyleBuilder::DefaultVehicleType);
}

// Paints each sprite's rectangle into a map of the page and fails on the first pixel that is
// claimed twice.
TEST(StyleBuilder, SpritesArePackedWithoutOverlapInsideThePage) {
    StyleBuilder builder;
    // The sizes include a full-width fit (200 + 56 = 256), the largest width and height of 255,
    // and a sprite of width 0, which claims no pixel.
    const int widths[] = {200, 100, 56, 255, 1, 0, 30};
    const int heights[] = {10, 20, 5, 3, 255, 7, 1};
    for (size_t i = 0; i < std::size(widths); ++i)
        builder.spriteClasses[i % 3].push_back(F::SolidSprite(widths[i], heights[i], 1));
    const std::vector<uint32_t> positions = builder.SpritePositions();
    const int rows = builder.PageHeight();
    std::vector<int> owner(size_t(rows) * 256, -1);
    size_t i = 0;
    // Positions come back in class order, not in the order of the arrays above: class 0 holds
    // sprites 0, 3 and 6, class 1 holds 1 and 4, class 2 holds 2 and 5.
    for (const auto& sprites : builder.spriteClasses) {
        for (const StyleBuilder::Sprite& sprite : sprites) {
            const int x0 = int(positions[i] % 256), y0 = int(positions[i] / 256);
            // These two bounds must be asserted before painting, because they keep the indexes
            // into the owner map valid.
            ASSERT_LE(x0 + sprite.width, 256) << "sprite " << i;
            ASSERT_LE(y0 + sprite.height, rows) << "sprite " << i;
            for (int y = y0; y < y0 + sprite.height; ++y)
                for (int x = x0; x < x0 + sprite.width; ++x) {
                    ASSERT_EQ(owner[size_t(y * 256 + x)], -1)
                        << "sprites overlap at " << x << "," << y;
                    owner[size_t(y * 256 + x)] = int(i);
                }
            ++i;
        }
    }
    EXPECT_EQ(i, positions.size());
}

TEST(StyleBuilder, RejectsWhatTheFormatCannotHold) {
    // In order: too wide, too high, a negative width, 15 pixels where 4 x 4 needs 16, and 256
    // deltas.
    const StyleBuilder::Sprite bad[] = {F::SolidSprite(256, 1, 1),
                                        F::SolidSprite(1, 256, 1),
                                        {-1, 1, {}, {}},
                                        {4, 4, std::vector<uint8_t>(15, 1), {}},
                                        {1, 1, {1}, std::vector<SpriteInfo::Delta>(256)}};
    for (const StyleBuilder::Sprite& sprite : bad) {
        // A new builder for each sprite ties the exception to that sprite alone.
        StyleBuilder builder;
        builder.spriteClasses[3].push_back(sprite);
        EXPECT_THROW(builder.Build(), std::invalid_argument);
    }
}

TEST(StyleBuilder, WriteFileReplacesAtomically) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "t7-style-builder-test";
    // Files left by an earlier run would upset the count of directory entries below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "STYLE002.gry";
    { std::ofstream(path) << "old contents"; }

    const StyleBuilder builder = F::Builder();
    std::string reason;
    ASSERT_TRUE(builder.WriteFile(path.string(), &reason)) << reason;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, builder.Build());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "no temporary left";

    // The parent folder does not exist, so the write must fail and give a reason instead of
    // creating the folder.
    EXPECT_FALSE(builder.WriteFile((dir / "no-such-folder" / "x.gry").string(), &reason));
    EXPECT_FALSE(reason.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace t7
