// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CubeEditMerge.h"

#include "core/edit/CubeFace.h"
#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace t7 {

// Printed by gtest when a comparison fails; internal so that no other test file can clash.
static void PrintTo(const Block& b, std::ostream* os) {
    *os << "type 0x" << std::hex << b.type << " ext 0x" << int(b.ext) << std::dec << " tiles "
        << int(b.left) << "," << int(b.right) << "," << int(b.top) << "," << int(b.bottom) << ","
        << int(b.lid);
}

namespace {

using Check = CubeEditMerge::Check;
using Controls = CubeEditMerge::Controls;
using Faces = CubeEditMerge::FaceFlags;

// A block with something in every property, none of it at a field's lowest or highest value
// where that matters: Up and Right set, Road, flat, slope 5, rotation 180, traffic light 3,
// remap 2, top/bottom flip, railway, tiles 1..5.
Block Busy() {
    Block b;
    // This plain assignment has to come first: the setters below put their fields into the same
    // word, and assigning later would wipe them.
    b.type = Block::DirUp | Block::DirRight | Block::FlatBit;
    b.SetBlockType(2);
    b.SetSlope(5);
    b.SetLidRotation(2);
    b.SetTrafficLight(3);
    b.SetRemap(2);
    b.SetFlipTopBottom(true);
    b.SetRailway(true);
    b.left = 1;
    b.right = 2;
    b.top = 3;
    b.bottom = 4;
    b.lid = 5;
    return b;
}

// What the controls show for Busy() when nothing is mixed.
Controls BusyControls() {
    Controls c;
    c.up = Check::Checked;
    c.down = Check::Clear;
    c.left = Check::Clear;
    c.right = Check::Checked;
    // List controls show the value plus one, because entry 0 stands for mixed or unchanged:
    // rotation 2 shows as 3, traffic light 3 as 4. The slope is text and is not shifted.
    c.lidRotation = 3;
    c.flat = Check::Checked;
    c.blockType = 3;
    c.flipLeftRight = Check::Clear;
    c.flipTopBottom = Check::Checked;
    c.trafficLight = 4;
    c.slope = "5";
    c.remap = 3;
    c.railway = Check::Checked;
    return c;
}

// A grid on the heap, with a row of blocks placed along x at y = 10, z = 2.
class CubeEditMergeTest : public ::testing::Test {
protected:
    // The row starts away from the grid's edges, so there are neighbours on both sides that a test
    // can use.
    static constexpr int Y = 10, Z = 2, X0 = 20;

    // Places blocks at x = X0, X0 + 1, ... and returns the selection of exactly that row.
    CubeBox Row(const std::vector<Block>& blocks) {
        for (size_t i = 0; i < blocks.size(); ++i)
            grid->At(X0 + int(i), Y, Z) = blocks[i];
        // The far end is inclusive: three blocks occupy x 20 to 22.
        return CubeBox{X0, Y, Z, X0 + int(blocks.size()) - 1, Y, Z};
    }
    // Returns a reference into the live map, so a test that needs the value from before an edit
    // has to copy it first.
    Block& At(int i) { return grid->At(X0 + i, Y, Z); }

    // What the Apply button does: reads the controls, then makes the merge's edit of s on the
    // map as the document does.
    void Apply(const CubeBox& s, const Controls& controls, const Block& working,
               const Faces& flags) {
        // Must come before Edit, which is given only the grid and the box; what to write is
        // remembered in merge.
        merge.ReadControls(controls, working, flags);
        MapEdit edit = merge.Edit(map->grid, s);
        edit.Pack();
        // A failed ASSERT here returns from this helper only, and the calling test carries on with
        // its own checks.
        ASSERT_TRUE(edit.ApplyTo(*map));
    }

    // Declared before grid, because members are initialised in declaration order and grid points
    // into this map.
    std::unique_ptr<CityMap> map = std::make_unique<CityMap>();
    MapGrid* grid = &map->grid;
    // Kept for the whole test, so tests that loop over cases also check that Refresh replaces the
    // earlier result completely. gtest builds a new fixture for each test.
    CubeEditMerge merge;
};

// ---- Refresh ---------------------------------------------------------------------------------

TEST_F(CubeEditMergeTest, AgreeingBlocksShowTheirValuesWithNothingMixed) {
    const CubeBox s = Row({Busy(), Busy(), Busy()});
    // A block just outside the selection must not take part.
    grid->At(X0 + 3, Y, Z) = Block{};
    merge.Refresh(*grid, s);
    EXPECT_EQ(merge.referenceBlock, Busy());
    EXPECT_EQ(merge.typeMixed, 0);
    EXPECT_EQ(merge.extMixed, 0);
    EXPECT_EQ(merge.faceMixed, (Faces{}));
    EXPECT_EQ(merge.ShownControls(), BusyControls());
    EXPECT_EQ(merge.PreviewBlock(), Busy());
    EXPECT_EQ(merge.PreviewFaceMixed(), (Faces{}));
}

// One property changed in one block, with the masks, face flags and controls that Refresh must
// then report.
struct DifferCase {
    const char* name;
    std::function<void(Block&)> change; // applied to the second of three Busy() blocks
    uint16_t typeMixed;
    uint8_t extMixed;
    Faces faceMixed;                      // by CubeFace: lid, top, bottom, left, right
    std::function<void(Controls&)> shown; // BusyControls() changed to what is shown
};

// A mask marks a whole property with one bit, whichever bits of its value differ. Slopes 5 and 5 |
// 32 = 37 differ only in the highest slope bit, yet the mask is 0x0100; block types 2 and 6
// likewise give 0x0010. Code reading the masks can therefore test a single bit for each property.
TEST_F(CubeEditMergeTest, OneDifferingPropertySetsOnlyItsMaskBitAndShowsMixed) {
    const DifferCase cases[] = {
        {"up",
         [](Block& b) { b.type &= ~Block::DirUp; },
         0x0001,
         0,
         {},
         [](Controls& c) { c.up = Check::Greyed; }},
        {"down",
         [](Block& b) { b.type |= Block::DirDown; },
         0x0002,
         0,
         {},
         [](Controls& c) { c.down = Check::Greyed; }},
        {"left and right",
         [](Block& b) { b.type ^= Block::DirLeft | Block::DirRight; },
         0x000C,
         0,
         {},
         [](Controls& c) {
             c.left = Check::Greyed;
             c.right = Check::Greyed;
         }},
        {"block type, top bit only",
         [](Block& b) { b.SetBlockType(6); },
         0x0010,
         0,
         {},
         [](Controls& c) { c.blockType = 0; }},
        {"flat",
         [](Block& b) { b.SetFlat(false); },
         0x0080,
         0,
         {},
         [](Controls& c) { c.flat = Check::Greyed; }},
        {"slope, highest bit only",
         [](Block& b) { b.SetSlope(5 | 32); },
         0x0100,
         0,
         {},
         [](Controls& c) { c.slope = "[--]"; }},
        {"lid rotation, high bit only",
         [](Block& b) { b.SetLidRotation(0); },
         0x4000,
         0,
         {},
         [](Controls& c) { c.lidRotation = 0; }},
        {"traffic light",
         [](Block& b) { b.SetTrafficLight(7); },
         0,
         0x01,
         {},
         [](Controls& c) { c.trafficLight = 0; }},
        {"remap", [](Block& b) { b.SetRemap(0); }, 0, 0x08, {}, [](Controls& c) { c.remap = 0; }},
        {"top/bottom flip",
         [](Block& b) { b.SetFlipTopBottom(false); },
         0,
         0x20,
         {},
         [](Controls& c) { c.flipTopBottom = Check::Greyed; }},
        {"left/right flip",
         [](Block& b) { b.SetFlipLeftRight(true); },
         0,
         0x40,
         {},
         [](Controls& c) { c.flipLeftRight = Check::Greyed; }},
        {"railway",
         [](Block& b) { b.SetRailway(false); },
         0,
         0x80,
         {},
         [](Controls& c) { c.railway = Check::Greyed; }},
        {"left tile", [](Block& b) { b.left = 9; }, 0, 0, {0, 0, 0, 1, 0}, [](Controls&) {}},
        {"right tile", [](Block& b) { b.right = 0; }, 0, 0, {0, 0, 0, 0, 1}, [](Controls&) {}},
        {"top tile", [](Block& b) { b.top = 255; }, 0, 0, {0, 1, 0, 0, 0}, [](Controls&) {}},
        {"bottom tile", [](Block& b) { b.bottom = 9; }, 0, 0, {0, 0, 1, 0, 0}, [](Controls&) {}},
        {"lid tile", [](Block& b) { b.lid = 9; }, 0, 0, {1, 0, 0, 0, 0}, [](Controls&) {}},
    };
    for (const DifferCase& c : cases) {
        SCOPED_TRACE(c.name);
        Block other = Busy();
        c.change(other);
        // The odd block sits in the middle, so a merge that compared only the first and last
        // blocks would miss it.
        merge.Refresh(*grid, Row({Busy(), other, Busy()}));
        EXPECT_EQ(merge.referenceBlock, Busy()) << "the first block is the reference";
        EXPECT_EQ(merge.typeMixed, c.typeMixed);
        EXPECT_EQ(merge.extMixed, c.extMixed);
        EXPECT_EQ(merge.faceMixed, c.faceMixed);
        EXPECT_EQ(merge.PreviewFaceMixed(), c.faceMixed);
        // Starting from the unmixed controls means that any control changed besides the expected
        // one fails the comparison.
        Controls expected = BusyControls();
        c.shown(expected);
        EXPECT_EQ(merge.ShownControls(), expected);
    }
}

TEST_F(CubeEditMergeTest, PreviewClearsMixedSlopeAndFlipsButKeepsTheRest) {
    Block first = Busy();
    // Busy() has only the top/bottom flip set. Setting this one too makes the clearing visible for
    // both flips, since a flip that was already clear would prove nothing.
    first.SetFlipLeftRight(true);
    Block other = first;
    other.SetSlope(9);
    other.SetFlipTopBottom(false);
    other.SetFlipLeftRight(false);
    other.lid = 77;
    merge.Refresh(*grid, Row({first, other}));

    Block expected = first;
    // Slopes 5 and 9 disagree, so the preview shows 0 and not the first block's 5.
    expected.SetSlope(0);
    expected.SetFlipTopBottom(false);
    expected.SetFlipLeftRight(false);
    EXPECT_EQ(merge.PreviewBlock(), expected) << "the mixed lid keeps the first block's tile";
    // The check boxes still come from the reference block's masks, not the preview's copy.
    EXPECT_EQ(merge.ShownControls().flipTopBottom, Check::Greyed);
    EXPECT_EQ(merge.ShownControls().flipLeftRight, Check::Greyed);
}

TEST_F(CubeEditMergeTest, WholeBoxIsVisitedAcrossColumnsRowsAndLayers) {
    // One differing block in the far corner of a 3 x 3 x 3 box.
    for (int z = 1; z <= 3; ++z)
        for (int y = 5; y <= 7; ++y)
            for (int x = 40; x <= 42; ++x)
                grid->At(x, y, z) = Busy();
    // The only block that differs is the last one on all three axes, so a loop that ends one short
    // on any axis misses it.
    grid->At(42, 7, 3).SetRemap(1);
    merge.Refresh(*grid, CubeBox{40, 5, 1, 42, 7, 3});
    EXPECT_EQ(merge.extMixed, 0x08);
    // Ending the box at layer 2 leaves the odd block out, and the mask from the previous Refresh
    // must be gone.
    merge.Refresh(*grid, CubeBox{40, 5, 1, 42, 7, 2});
    EXPECT_EQ(merge.extMixed, 0);
}

TEST_F(CubeEditMergeTest, BlockTypesWithoutANameShowNoListEntry) {
    // Both numbers can be stored in a block, but the list has no entry for them. The control then
    // shows -1, which differs from the 0 shown for mixed types.
    for (int type : {6, 7}) {
        SCOPED_TRACE(type);
        Block b = Busy();
        b.SetBlockType(type);
        merge.Refresh(*grid, Row({b, b}));
        EXPECT_EQ(merge.ShownControls().blockType, -1);
    }
}

// ---- Apply -----------------------------------------------------------------------------------

TEST_F(CubeEditMergeTest, ApplyWritesSetPropertiesAndKeepsMixedOnes) {
    // Two blocks that differ in slope, flat, railway and every tile.
    Block a = Busy();
    Block b = Busy();
    b.SetSlope(12);
    b.SetFlat(false);
    b.SetRailway(false);
    // All five tiles differ, so each face is mixed and keeps its own tile unless its flag is
    // cleared below.
    b.left = 11, b.right = 12, b.top = 13, b.bottom = 14, b.lid = 15;
    const CubeBox s = Row({a, b});
    merge.Refresh(*grid, s);

    // Beginning with the shown controls leaves the mixed ones at their leave-alone values: slope
    // at "[--]" and flat greyed. Only what is set below gets written.
    Controls c = merge.ShownControls();
    c.blockType = 5;            // Field
    c.down = Check::Checked;    // was clear everywhere
    c.railway = Check::Checked; // was mixed
    c.lidRotation = 1;          // 0 degrees
    c.trafficLight = 8;         // 7
    c.remap = 1;                // 0
    c.flipLeftRight = Check::Checked;
    // The flags and the working block go together: a flag of 0 means the working block's tile for
    // that face is written, and any other value leaves the map's tile.
    Block working = merge.PreviewBlock();
    Faces flags = merge.PreviewFaceMixed();
    flags[size_t(CubeFace::TopSide)] = 0; // a tile chosen for the mixed top face
    working.top = 99;
    Apply(s, c, working, flags);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The expected block starts from this cube's own original, so the two slopes, 5 and 12,
        // and the other four tiles must remain different.
        Block expected = i == 0 ? a : b;
        expected.SetBlockType(4);
        expected.type |= Block::DirDown;
        expected.SetRailway(true);
        expected.SetLidRotation(0);
        expected.SetTrafficLight(7);
        expected.SetRemap(0);
        expected.SetFlipLeftRight(true);
        expected.top = 99;
        EXPECT_EQ(At(i), expected);
    }

    // Mixed properties left alone stay mixed; written ones are not mixed any more.
    merge.Refresh(*grid, s);
    // Slope (0x0100) and flat (0x0080) still disagree. Railway was mixed as well, but it has been
    // written, so the other mask is now empty.
    EXPECT_EQ(merge.typeMixed, 0x0100 | 0x0080);
    EXPECT_EQ(merge.extMixed, 0);
    // Only the second entry, the top face, has become the same in both blocks.
    EXPECT_EQ(merge.faceMixed, (Faces{1, 0, 1, 1, 1}));
}

// Pairs a control's leave-alone value with a later change to the same property, which shows
// whether Apply wrote it.
struct LeaveCase {
    const char* name;
    std::function<void(Controls&)> leave;    // sets the control to its "leave alone" value
    std::function<void(Block&)> changeLater; // changes the map between merge and apply
};

TEST_F(CubeEditMergeTest, GreyedBoxOrUnchangedEntryLeavesAPropertyThatWasNotMixed) {
    // The map is changed after the merge: a property that is left alone keeps the new value,
    // one that is written would get the merged value back.
    const LeaveCase cases[] = {
        {"greyed Up", [](Controls& c) { c.up = Check::Greyed; },
         [](Block& b) { b.type &= ~Block::DirUp; }},
        {"greyed Flat", [](Controls& c) { c.flat = Check::Greyed; },
         [](Block& b) { b.SetFlat(false); }},
        {"greyed Top/Bottom", [](Controls& c) { c.flipTopBottom = Check::Greyed; },
         [](Block& b) { b.SetFlipTopBottom(false); }},
        {"greyed Railway", [](Controls& c) { c.railway = Check::Greyed; },
         [](Block& b) { b.SetRailway(false); }},
        {"[Unchanged] block type", [](Controls& c) { c.blockType = 0; },
         [](Block& b) { b.SetBlockType(5); }},
        {"no block type entry", [](Controls& c) { c.blockType = -1; },
         [](Block& b) { b.SetBlockType(5); }},
        {"[Unchanged] rotation", [](Controls& c) { c.lidRotation = 0; },
         [](Block& b) { b.SetLidRotation(1); }},
        {"[Unchanged] traffic light", [](Controls& c) { c.trafficLight = 0; },
         [](Block& b) { b.SetTrafficLight(6); }},
        {"[Unchanged] remap", [](Controls& c) { c.remap = 0; }, [](Block& b) { b.SetRemap(1); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CubeBox s = Row({Busy(), Busy()});
        merge.Refresh(*grid, s);
        Controls controls = merge.ShownControls();
        c.leave(controls);
        // The change comes after Refresh, so the merge still holds the old value; writing it would
        // undo this change.
        c.changeLater(At(1));
        // A copy is needed because At gives a reference that Apply may change.
        const Block changed = At(1);
        // No face is mixed here, so all tiles are written, but with the values both blocks already
        // hold. That lets the whole block be compared below.
        Apply(s, controls, merge.PreviewBlock(), merge.PreviewFaceMixed());
        EXPECT_EQ(At(0), Busy());
        EXPECT_EQ(At(1), changed);
    }
}

TEST_F(CubeEditMergeTest, SlopeTextIsReadLikeADecimalScan) {
    struct SlopeCase {
        const char* text;
        int written; // -1: slopes left alone
    };
    // Leading white space and one sign are accepted, reading stops at the first character that is
    // not a digit, and the low six bits are kept: 70 gives 70 - 64 = 6, -1 gives 63 and 64 gives
    // 0. A number too large to hold ends as 63. Text without a digit straight after the optional
    // sign leaves the slopes alone, so "+ 5" writes nothing.
    const SlopeCase cases[] = {
        {"70", 6},   {"-1", 63},  {"12abc", 12}, {"50", 50},
        {"64", 0},   {"  +7", 7}, {"\t-64", 0},  {"99999999999999999999", 63},
        {"abc", -1}, {"", -1},    {"[--]", -1},  {"-", -1},
        {"+ 5", -1}, {" ", -1},
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.text);
        Block a = Busy(), b = Busy();
        // The two slopes differ, so an entry that is left alone must keep 3 and 9 apart, while a
        // written one makes both equal.
        a.SetSlope(3);
        b.SetSlope(9);
        const CubeBox s = Row({a, b});
        merge.Refresh(*grid, s);
        Controls controls = merge.ShownControls();
        controls.slope = c.text;
        Apply(s, controls, merge.PreviewBlock(), merge.PreviewFaceMixed());
        EXPECT_EQ(At(0).Slope(), c.written < 0 ? 3 : c.written);
        EXPECT_EQ(At(1).Slope(), c.written < 0 ? 9 : c.written);
        // Nothing next to the slope bits moves.
        EXPECT_EQ(At(0).LidRotation(), 2);
        EXPECT_TRUE(At(1).IsFlat());
    }
}

TEST_F(CubeEditMergeTest, FacesFollowThePreviewFlagsInPreviewOrder) {
    // Each preview face in turn is the only one not flagged: only that tile byte is written.
    struct FaceByte {
        const char* name;
        uint8_t Block::*tile;
    };
    // The position in this table is also the index into the face flags, so the order has to stay
    // lid, top, bottom, left, right.
    const FaceByte faces[] = {{"lid", &Block::lid},
                              {"top", &Block::top},
                              {"bottom", &Block::bottom},
                              {"left", &Block::left},
                              {"right", &Block::right}};
    for (size_t p = 0; p < std::size(faces); ++p) {
        SCOPED_TRACE(faces[p].name);
        Block a = Busy(), b = Busy();
        b.left = 21, b.right = 22, b.top = 23, b.bottom = 24, b.lid = 25;
        const CubeBox s = Row({a, b});
        merge.Refresh(*grid, s);
        // Every face begins as left alone; clearing one flag picks the single tile to write.
        Faces flags{1, 1, 1, 1, 1};
        flags[p] = 0;
        Block working = merge.PreviewBlock();
        // 200 occurs in neither block, whose tiles are 1 to 5 and 21 to 25, so any tile written by
        // mistake stands out.
        working.left = working.right = working.top = working.bottom = working.lid = 200;
        Apply(s, merge.ShownControls(), working, flags);

        for (const FaceByte& f : faces) {
            // Comparing member pointers tells whether this is the face whose flag was cleared.
            const bool written = f.tile == faces[p].tile;
            EXPECT_EQ(At(0).*f.tile, written ? 200 : a.*f.tile) << f.name;
            EXPECT_EQ(At(1).*f.tile, written ? 200 : b.*f.tile) << f.name;
        }
    }
}

TEST_F(CubeEditMergeTest, UnnamedBlockTypesSurviveApply) {
    Block six = Busy(), seven = Busy();
    six.SetBlockType(6);
    seven.SetBlockType(7);
    for (const Block& b : {six, seven}) {
        const CubeBox s = Row({b, b});
        merge.Refresh(*grid, s);
        // The block type control is -1 here and is passed on as it is, so Apply has to take -1 as
        // leave alone and not turn it into a type number.
        Controls c = merge.ShownControls();
        // Both blocks are flat, so this is a real change and proves that the edit was applied at
        // all.
        c.flat = Check::Clear;
        Apply(s, c, merge.PreviewBlock(), merge.PreviewFaceMixed());
        EXPECT_EQ(At(0).BlockType(), b.BlockType());
        EXPECT_EQ(At(1).BlockType(), b.BlockType());
        EXPECT_FALSE(At(1).IsFlat()) << "the other properties are still written";
    }
}

TEST_F(CubeEditMergeTest, EmptySelectionShowsAZeroBlockAndApplyChangesNothing) {
    grid->Fill(Busy());
    const MapGrid before = *grid;
    // The first three boxes end before they start, along x, z and y in turn. The fourth is in
    // order but begins at x=256, just past the last column, so it holds no cube either.
    for (const CubeBox& s : {CubeBox{5, 5, 0, 4, 5, 0}, CubeBox{5, 5, 3, 5, 5, 2},
                             CubeBox{5, 9, 0, 5, 8, 5}, CubeBox{256, 0, 0, 300, 3, 3}}) {
        merge.Refresh(*grid, s);
        EXPECT_EQ(merge.referenceBlock, Block{});
        EXPECT_EQ(merge.typeMixed, 0);
        EXPECT_EQ(merge.extMixed, 0);
        EXPECT_EQ(merge.faceMixed, (Faces{}));
        // The check boxes keep their defaults; the lists need entry 1 because a value of 0 is
        // shown one higher.
        Controls zero;
        zero.lidRotation = 1;  // "0"
        zero.blockType = 1;    // "Air"
        zero.trafficLight = 1; // "0: 000"
        zero.slope = "0";
        zero.remap = 1; // "0"
        EXPECT_EQ(merge.ShownControls(), zero);
        EXPECT_EQ(merge.PreviewBlock(), Block{});

        Controls c = BusyControls();
        c.blockType = 6;
        // Controls, working block and cleared face flags all ask for writing, so only the empty
        // selection can keep the grid unchanged.
        Apply(s, c, Busy(), Faces{});
        EXPECT_TRUE(*grid == before);
    }
}

TEST_F(CubeEditMergeTest, SelectionReachingPastTheGridEditsOnlyTheCubesInside) {
    Block b = Busy();
    grid->At(255, 255, 5) = b;
    grid->At(254, 255, 5) = b;
    // Clipping leaves just the two cubes at x 254 and 255, in the last row and layer.
    const CubeBox s{254, 255, 5, 400, 300, 9};
    merge.Refresh(*grid, s);
    // Positions outside the grid must not count as zero blocks, or every property would show as
    // mixed.
    EXPECT_EQ(merge.ShownControls(), BusyControls());
    Controls c = merge.ShownControls();
    c.remap = 2;
    Apply(s, c, merge.PreviewBlock(), merge.PreviewFaceMixed());
    // Entry 2 of the list stands for remap 1.
    EXPECT_EQ(grid->At(255, 255, 5).Remap(), 1);
    EXPECT_EQ(grid->At(254, 255, 5).Remap(), 1);
    // The cube just before the box must still be the default block.
    EXPECT_EQ(grid->At(253, 255, 5), Block{});
}

TEST_F(CubeEditMergeTest, TheEditChangesOnlyWhatTheControlsSetAndRevertsExactly) {
    // A grid where neighbouring blocks differ, so that every property is mixed somewhere.
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                Block b = Busy();
                // XOR with a number that depends on the position flips different bits in
                // neighbouring blocks and leaves the higher bits as Busy() set them.
                b.type = uint16_t(b.type ^ (x * 7 + y * 13 + z));
                b.ext = uint8_t(b.ext ^ (x + z));
                // Rows and columns go up to 255, so each number fits the tile's byte unchanged.
                b.lid = uint8_t(y);
                b.left = uint8_t(x);
                grid->At(x, y, z) = b;
            }
    const CubeBox cases[] = {
        {20, 10, 2, 22, 10, 2},     // a row
        {100, 50, 0, 140, 90, 5},   // a tall box
        {250, 252, 4, 400, 300, 9}, // reaching past the grid
        {-4, -4, -1, 3, 3, 0},      // and before it
        {5, 5, 3, 4, 5, 3},         // empty
        {0, 0, 0, 255, 255, 5},     // everything
    };
    for (const CubeBox& s : cases) {
        SCOPED_TRACE(::testing::Message() << s.x0 << "," << s.y0 << "," << s.z0 << "-" << s.x1
                                          << "," << s.y1 << "," << s.z1);
        merge.Refresh(*grid, s);
        Controls c = merge.ShownControls();
        c.down = Check::Checked;
        // Railway is left alone whether or not the box agrees on it, so the expected grid below
        // has no line for it.
        c.railway = Check::Greyed;
        c.remap = 3;
        c.slope = "17";
        Faces flags = merge.PreviewFaceMixed();
        flags[size_t(CubeFace::TopSide)] = 0;
        Block working = merge.PreviewBlock();
        working.top = 99;
        // The steps of Apply are written out here so that the map can be compared between building
        // the edit and applying it.
        merge.ReadControls(c, working, flags);

        const CityMap original = *map;
        const MapEdit edit = merge.Edit(map->grid, s);
        EXPECT_TRUE(*map == original) << "building the edit writes nothing";
        // Every box that is not empty reaches at least one cube inside the grid, and its top tile
        // goes from 3 to 99, so an edit can be empty only for an empty box.
        EXPECT_EQ(edit.IsEmpty(), s.IsEmpty());
        // Every other property shows the one value the box holds, or is mixed and left alone.
        auto written = std::make_unique<MapGrid>(*grid);
        // The loops below index the grid directly, so the box must be clipped first. The one from
        // 250,252,4 shrinks to x 250 to 255, y 252 to 255 and z 4 to 5, which is 48 cubes; an
        // empty box runs no loop body.
        const CubeBox inside = s.ClippedToGrid();
        for (int z = inside.z0; z <= inside.z1; ++z)
            for (int y = inside.y0; y <= inside.y1; ++y)
                for (int x = inside.x0; x <= inside.x1; ++x) {
                    Block& b = written->At(x, y, z);
                    b.type |= Block::DirDown;
                    b.SetRemap(2);
                    b.SetSlope(17);
                    b.top = 99;
                }

        ASSERT_TRUE(edit.ApplyTo(*map));
        EXPECT_TRUE(map->grid == *written);
        // Reverting also puts the starting pattern back for the next box, so the cases do not
        // build on each other.
        ASSERT_TRUE(edit.RevertOn(*map));
        EXPECT_TRUE(*map == original);
    }
}

} // namespace
} // namespace t7
