#include "core/edit/FaceTile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace t7 {
namespace {

TEST(FaceTileTest, EachFaceCodeNamesItsOwnByteAndTileSet) {
    struct Case {
        int face;
        uint8_t Block::*byte;
        bool lidTiles;
    };
    const Case cases[] = {
        {0, &Block::lid, true},   {1, &Block::top, false},   {2, &Block::bottom, false},
        {3, &Block::left, false}, {4, &Block::right, false},
    };
    // Face codes follow picking (lid, top, bottom, left, right); a block stores its tiles as
    // left, right, top, bottom, lid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        Block block;
        uint8_t* byte = FaceTile::Byte(block, c.face);
        ASSERT_EQ(byte, &(block.*c.byte));
        EXPECT_EQ(FaceTile::UsesLidTiles(c.face), c.lidTiles);
    }
    Block block;
    for (int face : {-1, 5, 255})
        EXPECT_EQ(FaceTile::Byte(block, face), nullptr) << face;
}

} // namespace
} // namespace t7
