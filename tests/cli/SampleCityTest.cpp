// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleCity.h"
#include "core/check/CheckMap.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace t7 {
namespace {

constexpr int Dx[4] = {0, 1, 0, -1}; // north, east, south, west
constexpr int Dy[4] = {-1, 0, 1, 0};

uint8_t Face(const Block& b, int side) {
    const uint8_t faces[4] = {b.top, b.right, b.bottom, b.left};
    return faces[side];
}

bool HasClearTexel(const CDibImage32& image) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if ((image.GetPixelValue(x, y) >> 24) == 0)
                return true;
    return false;
}

bool HasOpaqueTexel(const CDibImage32& image) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if ((image.GetPixelValue(x, y) >> 24) != 0)
                return true;
    return false;
}

// The sample city and its style as loaded, built once for all tests.
class SampleCityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_city = std::make_unique<CityMap>(SampleCity::Build());
        s_style = std::make_unique<CZantStyle>();
        const std::vector<uint8_t> bytes = SampleStyle::Build().Build();
        s_style->LoadBytes(bytes, s_messages);
    }
    static void TearDownTestSuite() {
        s_city.reset();
        s_style.reset();
    }

    static const Block& At(int x, int y, int z) { return s_city->grid.At(x, y, z); }

    static std::unique_ptr<CityMap> s_city;
    static std::unique_ptr<CZantStyle> s_style;
    static CollectingMessages s_messages;
};

std::unique_ptr<CityMap> SampleCityTest::s_city;
std::unique_ptr<CZantStyle> SampleCityTest::s_style;
CollectingMessages SampleCityTest::s_messages;

TEST_F(SampleCityTest, StyleLoadsCleanlyWithTheNumbersTheCityUses) {
    EXPECT_TRUE(s_messages.messages.empty()) << s_messages.messages.front();
    // Whole strips of four tiles: no padding lids appear after the named ones.
    EXPECT_EQ(s_style->sideTileCount, SampleStyle::SideTileCount);
    EXPECT_EQ(s_style->lidTileCount, SampleStyle::LidTileCount);
    EXPECT_EQ(s_style->CarModelNumbers(), std::vector<uint8_t>(SampleStyle::ModelNumbers.begin(),
                                                               SampleStyle::ModelNumbers.end()));
    ASSERT_EQ(s_style->carCount, SampleStyle::CarCount);
    ASSERT_EQ(s_style->objectCount, SampleStyle::ObjectCount);
    for (int i = 0; i < s_style->carCount; ++i)
        EXPECT_TRUE(HasOpaqueTexel(*s_style->carImages[size_t(i)])) << "car " << i;
    for (int i = 0; i < s_style->objectCount; ++i)
        EXPECT_TRUE(HasOpaqueTexel(*s_style->objectImages[size_t(i)])) << "object " << i;
}

TEST_F(SampleCityTest, EveryNumberTheCityUsesExistsInTheStyle) {
    EXPECT_EQ(s_city->styleNumber, SampleStyle::StyleNumber);
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                const Block& b = At(x, y, z);
                for (uint8_t side : {b.left, b.right, b.top, b.bottom})
                    ASSERT_LT(side, s_style->sideTileCount) << x << "," << y << "," << z;
                ASSERT_LT(b.lid, s_style->lidTileCount) << x << "," << y << "," << z;
                ASSERT_LE(b.Slope(), 44) << x << "," << y << "," << z;
            }
    for (const MapObject& o : s_city->objects) {
        EXPECT_LT(o.x / 64, 256);
        EXPECT_LT(o.y / 64, 256);
        EXPECT_LT(o.type, o.IsCar() ? s_style->carCount : s_style->objectCount)
            << (o.IsCar() ? "car " : "object ") << int(o.type);
    }
}

// Nor is any object buried in a building or the same as another.
TEST_F(SampleCityTest, TheMapCheckFindsNothingWrong) {
    const std::vector<MapProblem> problems = CheckMap(*s_city, *s_style);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first "
                                  << problems.front().Line();
}

// A face the viewer can see, because nothing stands beside it, always shows a tile; a cube with
// nothing on top always has a lid. (Below the street, beside the canal bed, nothing is seen.)
TEST_F(SampleCityTest, EveryVisibleFaceHasATile) {
    auto open = [&](int x, int y, int z) {
        if (!MapGrid::Contains(x, y, z))
            return true;
        const Block& b = At(x, y, z);
        return b.IsEmpty() || b.IsFlat();
    };
    int checked = 0;
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                const Block& b = At(x, y, z);
                if (b.IsEmpty() || b.IsFlat())
                    continue;
                if (open(x, y, z - 1)) {
                    EXPECT_NE(b.lid, 0) << "no lid at " << x << "," << y << "," << z;
                }
                if (b.Slope() != 0 || z == MapGrid::Layers - 1)
                    continue;
                for (int side = 0; side < 4; ++side) {
                    if (!open(x + Dx[side], y + Dy[side], z))
                        continue;
                    ++checked;
                    EXPECT_NE(Face(b, side), 0)
                        << "bare face " << side << " at " << x << "," << y << "," << z;
                }
            }
    EXPECT_GT(checked, 1000);
}

// Flat blocks are drawn with see-through texels left out; every other face is drawn solid, so
// a see-through texel there would show as a hole.
TEST_F(SampleCityTest, OnlyFlatBlocksUseSeeThroughTiles) {
    std::vector<bool> clearSide, clearLid;
    for (const auto& tile : s_style->sideTiles)
        clearSide.push_back(HasClearTexel(*tile));
    for (const auto& tile : s_style->lidTiles)
        clearLid.push_back(HasClearTexel(*tile));
    int flat = 0;
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                const Block& b = At(x, y, z);
                if (b.IsFlat()) {
                    ++flat;
                    // Only the top and left faces of a flat block are drawn.
                    EXPECT_TRUE(b.top != 0 || b.left != 0) << x << "," << y << "," << z;
                    for (uint8_t t : {b.top, b.left}) {
                        if (t != 0) {
                            EXPECT_TRUE(clearSide[t])
                                << "side " << int(t) << " at " << x << "," << y << "," << z;
                        }
                    }
                    continue;
                }
                for (uint8_t t : {b.left, b.right, b.top, b.bottom}) {
                    if (t != 0) {
                        EXPECT_FALSE(clearSide[t])
                            << "side " << int(t) << " at " << x << "," << y << "," << z;
                    }
                }
                if (b.lid != 0) {
                    EXPECT_FALSE(clearLid[b.lid])
                        << "lid " << int(b.lid) << " at " << x << "," << y << "," << z;
                }
            }
    EXPECT_GT(flat, 0);
}

TEST_F(SampleCityTest, HasTheGroundStreetsAndFeaturesOfACity) {
    constexpr int Ground = 4;
    std::set<int> buildingTops;
    int water = 0, roads = 0, twoCubeSlopes = 0, ramps = 0;
    for (int y = 0; y < MapGrid::Height; ++y)
        for (int x = 0; x < MapGrid::Width; ++x) {
            // Solid ground everywhere, except where water lies one storey lower.
            const bool wet = At(x, y, Ground + 1).BlockType() == 1;
            EXPECT_TRUE(!At(x, y, Ground).IsEmpty() || wet) << "hole at " << x << "," << y;
            water += wet;
            roads += At(x, y, Ground).BlockType() == 2;
            // A building stands on a foundation in the ground layer; its height is the
            // number of flat building cubes above it.
            if (At(x, y, Ground).BlockType() == 5 && At(x, y, Ground).lid == 0) {
                int top = Ground;
                while (top > 0 && At(x, y, top - 1).BlockType() == 5 &&
                       At(x, y, top - 1).Slope() == 0)
                    --top;
                buildingTops.insert(top);
            }
            for (int z = 0; z < Ground; ++z) {
                const int slope = At(x, y, z).Slope();
                twoCubeSlopes += slope >= 1 && slope <= 8;
                // An eight-cube ramp rising to the north, arriving at a level deck.
                if (slope == 9 && y >= 8) {
                    bool whole = true;
                    for (int i = 1; i < 8; ++i)
                        whole = whole && At(x, y - i, z).Slope() == 9 + i;
                    const Block& deck = At(x, y - 8, z);
                    ramps += whole && !deck.IsEmpty() && deck.Slope() == 0 && deck.lid != 0;
                }
            }
        }
    EXPECT_GT(roads, 10000);
    EXPECT_GT(water, 1000);
    EXPECT_GT(twoCubeSlopes, 0);
    EXPECT_GT(ramps, 0);
    // Buildings of one to four storeys above the street (tops in layers 3 to 0).
    for (int top = 0; top < Ground; ++top)
        EXPECT_EQ(buildingTops.count(top), 1u) << "no building with its top in layer " << top;

    size_t cars = 0;
    for (const MapObject& o : s_city->objects)
        cars += o.IsCar();
    EXPECT_GT(cars, 100u);
    EXPECT_GT(s_city->objects.size() - cars, 100u);
}

} // namespace
} // namespace t7
