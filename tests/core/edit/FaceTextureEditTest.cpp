// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/FaceTextureEdit.h"

#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace t7 {
namespace {

// Every byte of the record in use, so that a change of any other byte shows.
Block Busy() {
    // The five tile bytes run from 11 to 15 with no repeats, so a tile written to the wrong face
    // can't match the expected record.
    Block b;
    b.type = 0xA5C3;
    b.ext = 0x5A;
    b.left = 11;
    b.right = 12;
    b.top = 13;
    b.bottom = 14;
    b.lid = 15;
    return b;
}

// The tile is an int, wider than the byte that stores it, so rows can pass values such as 0x1234
// or -1.
struct FaceCase {
    const char* name;
    CubeFace face;
    int tile;
    // The record after the change, from Busy().
    Block after;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// The pointer to member names the expected byte directly, so the expectation doesn't depend on the
// face lookup under test.
Block With(uint8_t Block::*byte, uint8_t value) {
    Block b = Busy();
    b.*byte = value;
    return b;
}

class FaceTextureEditFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTextureEditFaces, ChangesTheFacesTileByteOnly) {
    const FaceCase& c = GetParam();
    auto map = std::make_unique<CityMap>();
    map->grid.At(40, 50, 3) = Busy();
    map->grid.At(41, 50, 3) = Busy();
    const auto before = std::make_unique<CityMap>(*map);

    MapEdit edit = FaceTextureEdit(map->grid, {40, 50, 3, c.face}, c.tile);
    EXPECT_TRUE(*map == *before) << "building the edit writes nothing";
    // Applying must succeed even for the face code that names no face, where the record stays as
    // Busy() made it.
    ASSERT_TRUE(edit.ApplyTo(*map));
    EXPECT_EQ(map->grid.At(40, 50, 3), c.after);
    // With the edited cube put back by hand, the whole-map comparison covers the other cubes,
    // including the busy neighbour at 41,50,3.
    map->grid.At(40, 50, 3) = Busy();
    EXPECT_TRUE(*map == *before) << "no other cube changes";

    // The edit's result goes back in first, so that the revert starts from the state the edit
    // left.
    map->grid.At(40, 50, 3) = c.after;
    ASSERT_TRUE(edit.RevertOn(*map));
    EXPECT_TRUE(*map == *before);
}

// A tile is cut to eight bits: 0x1234 is stored as 0x34 and -1 as 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceTextureEditFaces,
    ::testing::Values(
        FaceCase{"Lid", CubeFace::Lid, 200, With(&Block::lid, 200)},
        FaceCase{"TopSide", CubeFace::TopSide, 1, With(&Block::top, 1)},
        FaceCase{"BottomSide", CubeFace::BottomSide, 0, With(&Block::bottom, 0)},
        FaceCase{"LeftSide", CubeFace::LeftSide, 99, With(&Block::left, 99)},
        FaceCase{"RightSide", CubeFace::RightSide, 255, With(&Block::right, 255)},
        FaceCase{"TileKeepsItsLowByte", CubeFace::Lid, 0x1234, With(&Block::lid, 0x34)},
        FaceCase{"NegativeTileKeepsItsLowByte", CubeFace::TopSide, -1, With(&Block::top, 0xFF)},
        FaceCase{"NoSuchFaceChangesNothing", CubeFace(7), 3, Busy()}),
    [](const ::testing::TestParamInfo<FaceCase>& testInfo) { return testInfo.param.name; });

TEST(FaceTextureEdit, IsEmptyForACubeOutsideTheGrid) {
    const auto grid = std::make_unique<MapGrid>();
    // Each position is one step past one end of one axis, so x and y run from 0 to 255 and z from
    // 0 to 5.
    const int outside[][3] = {{-1, 0, 0},  {256, 0, 0}, {0, -1, 0},
                              {0, 256, 0}, {0, 0, -1},  {0, 0, 6}};
    for (const auto& at : outside)
        EXPECT_TRUE(FaceTextureEdit(*grid, {at[0], at[1], at[2], CubeFace::Lid}, 5).IsEmpty())
            << at[0] << "," << at[1] << "," << at[2];
}

} // namespace
} // namespace t7
