// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/FaceTile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace t7 {
namespace {

// Codes a CubeFace can carry that name none of the five faces.
constexpr uint8_t BadCodes[] = {5, 6, 128, 255};

// A block with a different non-zero tile on every face.
Block EveryTile() {
    Block b;
    b.lid = 1, b.top = 2, b.bottom = 3, b.left = 4, b.right = 5;
    return b;
}

TEST(FaceTileTest, EachFaceCodeNamesItsOwnByteAndTileSet) {
    struct Case {
        CubeFace face;
        uint8_t Block::*byte;
        bool lidTiles;
    };
    const Case cases[] = {
        {CubeFace::Lid, &Block::lid, true},
        {CubeFace::TopSide, &Block::top, false},
        {CubeFace::BottomSide, &Block::bottom, false},
        {CubeFace::LeftSide, &Block::left, false},
        {CubeFace::RightSide, &Block::right, false},
    };
    // Face codes follow picking (lid, top, bottom, left, right); a block stores its tiles as
    // left, right, top, bottom, lid.
    const Block tiles = EveryTile();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.face));
        Block block;
        uint8_t* byte = FaceTile::Byte(block, c.face);
        ASSERT_EQ(byte, &(block.*c.byte));
        const Block& constBlock = block;
        EXPECT_EQ(FaceTile::Byte(constBlock, c.face), &(block.*c.byte));
        EXPECT_EQ(FaceTile::Tile(tiles, c.face), tiles.*c.byte);
        EXPECT_EQ(FaceTile::UsesLidTiles(c.face), c.lidTiles);
    }
    Block block;
    for (int face : {-1, 5, 255})
        EXPECT_EQ(FaceTile::Byte(block, CubeFace(uint8_t(face))), nullptr) << face;
}

// A code outside the five faces names no byte, no tile, no visible face and no turn, whatever
// the block holds, so nothing is read or written through it.
TEST(FaceTileTest, CodesOutsideTheFiveFacesNameNothing) {
    Block block = EveryTile();
    block.SetLidRotation(3);
    block.SetFlipTopBottom(true);
    block.SetFlipLeftRight(true);
    const Block& constBlock = block;
    for (const uint8_t code : BadCodes) {
        SCOPED_TRACE(int(code));
        const CubeFace face = CubeFace(code);
        EXPECT_EQ(FaceTile::Byte(block, face), nullptr);
        EXPECT_EQ(FaceTile::Byte(constBlock, face), nullptr);
        EXPECT_EQ(FaceTile::Tile(block, face), 0);
        EXPECT_FALSE(FaceTile::Shows(block, face));
        EXPECT_EQ(FaceTile::Turn(block, face), 0);
        EXPECT_FALSE(FaceTile::UsesLidTiles(face));
    }
}

// The one rule for which faces the map view draws and picking hits: a face shows when its tile
// is non-zero, except the bottom and right sides of a flat block; nothing else in the block
// (slope, turns, flags) matters. A block passes the quick first test whenever a face could show.
TEST(FaceTileTest, AFaceShowsWhenItHasATileAndFlatHidesTheBottomAndRight) {
    constexpr uint16_t Flat = Block::FlatBit;
    constexpr uint16_t Slope41 = 41 << 8, Slope13 = 13 << 8;
    // Directions, block type 6, lid rotation 3; both flips and the railway.
    constexpr uint16_t Turned = Block::DirUp | Block::DirLeft | 0x0060 | Block::RotationMask;
    constexpr uint8_t Flagged =
        Block::FlipTopBottomBit | Block::FlipLeftRightBit | Block::RailwayBit;
    struct Case {
        const char* name;
        std::array<uint8_t, CubeFaceCount> tiles; // lid, top, bottom, left, right
        uint16_t type;
        uint8_t ext;
        std::array<bool, CubeFaceCount> shown;
        bool anyTile;
    };
    const Case cases[] = {
        {"empty", {0, 0, 0, 0, 0}, 0, 0, {0, 0, 0, 0, 0}, false},
        {"every tile", {1, 2, 3, 4, 5}, 0, 0, {1, 1, 1, 1, 1}, true},
        {"flat", {1, 2, 3, 4, 5}, Flat, 0, {1, 1, 0, 1, 0}, true},
        {"sloped", {1, 2, 3, 4, 5}, Slope41, 0, {1, 1, 1, 1, 1}, true},
        {"sloped and flat", {1, 2, 3, 4, 5}, Slope13 | Flat, 0, {1, 1, 0, 1, 0}, true},
        {"turned, flipped and flagged", {1, 2, 3, 4, 5}, Turned, Flagged, {1, 1, 1, 1, 1}, true},
        {"every property but no tile", {0, 0, 0, 0, 0}, 0xFFFF, 0xFF, {0, 0, 0, 0, 0}, false},
        {"lid and bottom tiles 0", {0, 2, 0, 4, 5}, 0, 0, {0, 1, 0, 1, 1}, true},
        {"only the lid", {255, 0, 0, 0, 0}, 0, 0, {1, 0, 0, 0, 0}, true},
        {"only the right side", {0, 0, 0, 0, 255}, 0, 0, {0, 0, 0, 0, 1}, true},
        {"flat with only bottom and right", {0, 0, 7, 0, 8}, Flat, 0, {0, 0, 0, 0, 0}, true},
        {"flat with only top and left", {0, 7, 0, 8, 0}, Flat, 0, {0, 1, 0, 1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b;
        b.type = c.type;
        b.ext = c.ext;
        b.lid = c.tiles[0], b.top = c.tiles[1], b.bottom = c.tiles[2];
        b.left = c.tiles[3], b.right = c.tiles[4];
        for (const CubeFace face : AllCubeFaces)
            EXPECT_EQ(FaceTile::Shows(b, face), c.shown[size_t(face)]) << int(face);
        EXPECT_EQ(FaceTile::AnyTile(b), c.anyTile);
    }
}

// The lid turns by the lid rotation; the top and bottom sides by the top/bottom flip, the left
// and right sides by the left/right flip. The first two rows set the flips opposite ways, so a
// side that reads the other pair's flag fails one of them.
TEST(FaceTileTest, TurnIsTheLidRotationOrTheSidesOwnFlip) {
    struct Case {
        int rotation;
        bool flipTopBottom;
        bool flipLeftRight;
        std::array<int, CubeFaceCount> turn; // lid, top, bottom, left, right
    };
    const Case cases[] = {
        {2, true, false, {2, 1, 1, 0, 0}},
        {3, false, true, {3, 0, 0, 1, 1}},
        {0, false, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Block b = EveryTile();
        b.SetLidRotation(c.rotation);
        b.SetFlipTopBottom(c.flipTopBottom);
        b.SetFlipLeftRight(c.flipLeftRight);
        for (const CubeFace face : AllCubeFaces)
            EXPECT_EQ(FaceTile::Turn(b, face), c.turn[size_t(face)]) << int(face);
    }
}

} // namespace
} // namespace t7
