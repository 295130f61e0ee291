// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/NewMapFill.h"

#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>

namespace t7 {
namespace {

// A map with something everywhere, so that anything the fill forgets to clear shows.
CityMap BusyMap() {
    // Each value set here differs from what the test expects after a fill, so a field that was
    // skipped can't pass by already being blank. The one exception is the style number, which has
    // to survive.
    CityMap map;
    map.styleNumber = 7;
    Block b;
    b.type = 0xFFFF;
    // All bits of type and ext are set, so bits left over from the old block show up when whole
    // blocks are compared.
    b.ext = 0xFF;
    b.left = b.right = b.top = b.bottom = b.lid = 9;
    map.grid.Fill(b);
    map.objects.resize(3);
    map.passThroughData = {1, 2, 3};
    map.passThroughBlock.fill(5);
    map.passThroughRecords.resize(2);
    return map;
}

// One call to FillNewMap with the layers it should change. Layer 0 is the top, the lids go on
// layer floorLevel and the typed blocks one layer above, at floorLevel - 1. Floor level 5 thus
// gives typed layer 4 and ground layer 5.
struct FillCase {
    const char* name;
    int blocks;
    int floorLevel;
    int tile;
    // The loop over layers starts at 0, so -1 matches no layer and no block of that kind is
    // expected.
    int typedLayer;  // -1: none
    int groundLayer; // -1: none
    int blockType;
    uint8_t lid;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillNewMapTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillNewMapTest, FillsTwoLayersAndClearsTheRest) {
    const FillCase& c = GetParam();
    CityMap map = BusyMap();
    FillNewMap(map, c.blocks, c.floorLevel, c.tile);

    EXPECT_EQ(map.styleNumber, 7);
    EXPECT_TRUE(map.objects.empty());
    EXPECT_TRUE(map.passThroughData.empty());
    EXPECT_TRUE(map.passThroughRecords.empty());
    // A fixed-size array can't become empty, so cleared means 108 zero bytes here.
    EXPECT_EQ(map.passThroughBlock, (std::array<uint8_t, 108>{}));

    // Both expected blocks start from a default Block. A typed block must therefore have no lid,
    // and a ground block no type.
    Block typed;
    typed.SetBlockType(c.blockType);
    Block ground;
    ground.lid = c.lid;
    for (int z = 0; z < MapGrid::Layers; ++z) {
        const Block expected = z == c.typedLayer ? typed : z == c.groundLayer ? ground : Block{};
        // Mismatches are counted per layer, so a broken fill gives one failure with a total rather
        // than one for every block.
        int wrong = 0;
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x)
                wrong += map.grid.At(x, y, z) == expected ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "layer " << z;
    }
}

// Tile and block numbers wrap instead of being refused: 300 is 256 + 44 and leaves lid 44, -1
// leaves 255, and 9 is 8 + 1 and leaves type 1.
INSTANTIATE_TEST_SUITE_P(Cases, FillNewMapTest,
                         ::testing::Values(
                             // The defaults: Pavement on layer 2, lid tile 8 on layer 3.
                             FillCase{"Defaults", NewMapDefaultBlocks, NewMapDefaultFloorLevel,
                                      NewMapDefaultTile, 2, 3, 3, 8},
                             FillCase{"FloorOneTypesTheTopLayer", 5, 1, 1, 0, 1, 5, 1},
                             FillCase{"FloorFiveIsTheLowestLayer", 1, 5, 2, 4, 5, 1, 2},
                             FillCase{"TileKeepsItsLowEightBits", 2, 3, 300, 2, 3, 2, 44},
                             FillCase{"TileMinusOneIs255", 2, 3, -1, 2, 3, 2, 255},
                             FillCase{"BlocksKeepsItsLowThreeBits", 9, 3, 8, 2, 3, 1, 8},
                             FillCase{"AirAboveLeavesOnlyTheLids", 0, 2, 5, 1, 2, 0, 5},
                             // Out of the dialog's range: only the layers that exist are filled.
                             FillCase{"FloorBelowTheMap", 4, 6, 8, 5, -1, 4, 0},
                             FillCase{"FloorAboveTheMap", 4, 0, 8, -1, 0, 0, 8}),
                         [](const ::testing::TestParamInfo<FillCase>& testInfo) {
                             // GoogleTest builds the test name from this, so names must be unique
                             // and hold no spaces or punctuation.
                             return std::string(testInfo.param.name);
                         });

} // namespace
} // namespace t7
