// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileBrush.h"

#include "fixtures/EditFixtures.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// What a face of EveryFieldBlock() becomes under the brush, written out field by field.
TEST(TileBrushTest, PaintingAFaceChangesItsTileAndTurnOnly) {
    // The four values are lid tile, lid rotation, side tile and side flip, as the expected blocks
    // below show. Rotation 3 and a cleared flip differ from the starting rotation 1 and the set
    // top/bottom pair, so both changes are visible.
    const TileBrush brush{200, 3, 150, false};
    const Block before = EveryFieldBlock(); // rotation 1, top/bottom flipped, left/right not
    struct Case {
        CubeFace face;
        Block expected;
    };
    // Each expected block starts as a full copy of the original and gets only the fields its face
    // may change, so the whole-block comparison also catches a write to any other field.
    Block lid = before, top = before, bottom = before, left = before, right = before;
    lid.lid = 200;
    lid.SetLidRotation(3);
    top.top = 150;
    top.SetFlipTopBottom(false);
    bottom.bottom = 150;
    bottom.SetFlipTopBottom(false);
    left.left = 150;
    left.SetFlipLeftRight(false);
    right.right = 150;
    right.SetFlipLeftRight(false);
    const Case cases[] = {{CubeFace::Lid, lid},
                          {CubeFace::TopSide, top},
                          {CubeFace::BottomSide, bottom},
                          {CubeFace::LeftSide, left},
                          {CubeFace::RightSide, right}};
    for (const Case& c : cases) {
        // A fresh copy for each face keeps one case's paint out of the next.
        Block block = before;
        brush.PaintOnto(block, c.face);
        EXPECT_EQ(block, c.expected) << int(c.face);
    }
    // A flip set by the brush is set on the face's own pair only.
    Block flipped = before;
    // The left/right pair starts clear, so the first expectation sees the brush set it. The
    // top/bottom pair starts set, so the second sees that painting a right side keeps it.
    TileBrush{1, 0, 9, true}.PaintOnto(flipped, CubeFace::RightSide);
    EXPECT_TRUE(flipped.FlipLeftRight());
    EXPECT_TRUE(flipped.FlipTopBottom());
    // A code outside the five faces paints nothing.
    Block untouched = before;
    // The whole block is compared, so a code with no matching face must not fall through to one of
    // the five.
    brush.PaintOnto(untouched, CubeFace(uint8_t(7)));
    EXPECT_EQ(untouched, before);
}

TEST(TileBrushTest, TheEyedropperTakesTheTileAndTurnOfADrawnFace) {
    Block block = EveryFieldBlock(); // left 10, right 11, top 12, bottom 13, lid 14
    block.SetLidRotation(2);
    Block flat = block;
    flat.SetFlat(true);
    Block noTop = block;
    // Tile 0 means that the face is empty, so there is nothing to pick up from it.
    noTop.top = 0;
    // No face of the block holds tile 1, so a field still at 1 was not picked.
    const TileBrush start{1, 0, 1, false};
    struct Case {
        const char* name;
        Block block;
        CubeFace face;
        bool picked;
        TileBrush after;
    };
    // A lid pick replaces the first two brush fields and a side pick the last two. The top, for
    // instance, gives tile 12 and its set flip, while lid tile 1 and rotation 0 stay.
    const Case cases[] = {
        {"lid and rotation", block, CubeFace::Lid, true, {14, 2, 1, false}},
        {"top and its flip", block, CubeFace::TopSide, true, {1, 0, 12, true}},
        {"bottom, same pair", block, CubeFace::BottomSide, true, {1, 0, 13, true}},
        {"left and the other flip", block, CubeFace::LeftSide, true, {1, 0, 10, false}},
        {"flat block's left", flat, CubeFace::LeftSide, true, {1, 0, 10, false}},
        {"flat block's right is not drawn", flat, CubeFace::RightSide, false, start},
        {"flat block's bottom is not drawn", flat, CubeFace::BottomSide, false, start},
        {"no tile, no face", noTop, CubeFace::TopSide, false, start},
    };
    for (const Case& c : cases) {
        TileBrush brush = start;
        // A refused pick must return false and also leave the brush as it was, which is why those
        // rows expect the start brush.
        EXPECT_EQ(brush.PickFrom(c.block, c.face), c.picked) << c.name;
        EXPECT_EQ(brush, c.after) << c.name;
    }
}

} // namespace
} // namespace t7
