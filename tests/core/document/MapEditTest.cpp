// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapEdit.h"

#include "core/document/DocumentEvents.h"
#include "core/document/DocumentUi.h"
#include "core/document/MapDocument.h"
#include "core/document/NewMapFill.h"
#include "core/edit/CubeEditMerge.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/QuietDocumentUi.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {
namespace {

// The box with its lowest corner at (x, y, z) and extents nx, ny, nz.
CubeBox Box(int32_t x, int32_t y, int32_t z, int64_t nx, int64_t ny, int64_t nz) {
    return CubeBox::FromCorner(x, y, z, nx, ny, nz);
}

// Every byte of the block different, so that a cube written twice, or missed, shows.
Block Changed(Block b) {
    // XOR with a nonzero constant changes a field whatever it held, which a fixed value could not
    // promise. It also undoes itself, so a cube changed twice is back at its old value and fails
    // the comparison with the expected map.
    b.type ^= 0xA5A5;
    b.ext ^= 0x5A;
    b.left ^= 0x01;
    b.right ^= 0x02;
    b.top ^= 0x04;
    b.bottom ^= 0x08;
    b.lid ^= 0xFF;
    return b;
}

// Numbers that differ give records that differ in x and y at least, so a record put in the wrong
// place is noticed. The type keeps only the low eight bits: 1003 gives 235.
MapObject Record(uint16_t x) {
    MapObject o;
    o.x = x;
    o.y = uint16_t(x + 1);
    o.z = 64;
    o.type = uint8_t(x);
    o.rotation = 100;
    return o;
}

// A map with something in every section: a grid of varied columns, objects and cars, and
// pass-through bytes.
CityMap Sample(uint32_t seed = 5) {
    return RandomMap(seed);
}

// Writes Changed() into every cube of box in both the edit's after values and expected.
void ChangeAll(std::span<Block> after, const CubeBox& box, MapGrid& expected) {
    // Runs x fastest, then y, then z, the order in which ChangeBlocks lays out its span. Both ends
    // of each range are included. Nothing is checked here, so box must already be cut to the grid
    // and after must hold one value for each of its cubes.
    size_t i = 0;
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x, ++i) {
                after[i] = Changed(after[i]);
                expected.At(x, y, z) = after[i];
            }
}

// ---- Boxes of blocks ------------------------------------------------------------------------

struct BoxCase {
    const char* name;
    CubeBox box;
};

// GoogleTest finds PrintTo by argument-dependent lookup and shows the parameter by its name.
// Without it a case would be printed as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The span from ChangeBlocks refers to the edit's own after values, so writing through it is what
// fills the edit in. The map is compared whole, which shows a stray write outside the box as well
// as a missed cube inside it.
TEST_P(MapEditBoxTest, ApplyWritesOnlyTheBoxAndRevertRestoresEveryByte) {
    const CubeBox& box = GetParam().box;
    CityMap map = Sample();
    const CityMap original = map;

    MapEdit edit;
    const std::span<Block> after = edit.ChangeBlocks(map.grid, box);
    ASSERT_EQ(after.size(), box.CubeCount());
    // The after values start as the grid's, in box order.
    size_t i = 0;
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x, ++i)
                ASSERT_EQ(after[i], map.grid.At(x, y, z)) << x << "," << y << "," << z;
    // Copied while the map is still untouched, so that expected differs from it in the cubes of
    // the box and nowhere else.
    CityMap expected = map;
    ChangeAll(after, box, expected.grid);

    EXPECT_EQ(map, original) << "building an edit changes nothing";
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
    // Making the edit again after taking it back is what a redo needs, so a revert must leave the
    // edit itself usable.
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
}

// Packed, a box holds one copy of its cubes and still makes and takes back every byte.
TEST_P(MapEditBoxTest, PackedTheEditMakesAndTakesBackTheSameFromOneCopy) {
    const CubeBox& box = GetParam().box;
    CityMap map = Sample();
    const CityMap original = map;
    MapEdit edit;
    CityMap expected = map;
    ChangeAll(edit.ChangeBlocks(map.grid, box), box, expected.grid);

    edit.Pack();
    EXPECT_EQ(edit.ChangeCount(), 1u);
    // Before and after values kept side by side would need twice the cubes' bytes. The 1024 bytes
    // of slack hide that for a single cube, so it is the large boxes, up to 256 * 256 * 6 = 393216
    // cubes, that give this limit its force.
    EXPECT_LE(edit.ByteCost(), box.CubeCount() * sizeof(Block) + 1024);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
}

// The boxes press against the last valid indexes, 255, 255 and 5, where a wrong stride or an end
// off by one would show. FarCornerAcrossLayers reaches all three at once: 250 + 6 - 1 = 255, 251 +
// 5 - 1 = 255 and 3 + 3 - 1 = 5. The names become part of the test names, so they must be unique
// and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MapEditBoxTest,
    ::testing::Values(BoxCase{"FirstCube", Box(0, 0, 0, 1, 1, 1)},
                      BoxCase{"LastCube", Box(255, 255, 5, 1, 1, 1)},
                      BoxCase{"LastColumnThroughEveryLayer", Box(255, 0, 0, 1, 256, 6)},
                      BoxCase{"LastRowOfTheTopLayer", Box(0, 255, 0, 256, 1, 1)},
                      BoxCase{"BottomLayer", Box(0, 0, 5, 256, 256, 1)},
                      BoxCase{"FarCornerAcrossLayers", Box(250, 251, 3, 6, 5, 3)},
                      BoxCase{"WholeGrid", CubeBox::WholeGrid()}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct CutCase {
    const char* name;
    CubeBox asked;
    CubeBox kept; // empty: nothing of it is inside
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditCutTest : public ::testing::TestWithParam<CutCase> {};

// The span covers the kept cubes and not the asked ones, so a caller must size its writes by the
// span. When nothing is kept the edit is empty, and making an empty edit still succeeds and
// changes nothing.
TEST_P(MapEditCutTest, ABoxReachingOutOfTheGridIsCutToIt) {
    const CutCase& c = GetParam();
    CityMap map = Sample();
    CityMap expected = map;

    MapEdit edit;
    const std::span<Block> after = edit.ChangeBlocks(map.grid, c.asked);
    ASSERT_EQ(after.size(), c.kept.CubeCount());
    EXPECT_EQ(edit.IsEmpty(), c.kept.IsEmpty());
    ChangeAll(after, c.kept, expected.grid);

    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
}

// Columns 250 to 269 keep 250 to 255, six of them; rows -3 to 1 keep 0 and 1; layers 4 to 12 keep
// 4 and 5. EndsNearTheLimit would end at INT32_MAX + 2, which 32 bits cannot hold, so the end has
// to be worked out in the 64 bits of the extents before it is cut.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MapEditCutTest,
    ::testing::Values(
        CutCase{"PastTheLastColumn", Box(250, 10, 2, 20, 1, 1), Box(250, 10, 2, 6, 1, 1)},
        CutCase{"BeforeTheFirstRow", Box(5, -3, 0, 2, 5, 1), Box(5, 0, 0, 2, 2, 1)},
        CutCase{"BelowTheBottomLayer", Box(0, 0, 4, 1, 1, 9), Box(0, 0, 4, 1, 1, 2)},
        CutCase{"AroundTheWholeGrid", Box(-5, -5, -5, INT32_MAX, INT32_MAX, INT32_MAX),
                CubeBox::WholeGrid()},
        CutCase{"EndsNearTheLimit", Box(INT32_MAX - 1, 0, 0, 4, 1, 1), {}},
        CutCase{"WhollyPastTheGrid", Box(256, 0, 0, 4, 4, 1), {}},
        CutCase{"FarBelowZero", Box(INT32_MIN, 0, 0, 10, 1, 1), {}},
        CutCase{"NoExtent", Box(3, 3, 3, 0, 1, 1), {}},
        CutCase{"NegativeExtent", Box(3, 3, 3, -2, 1, 1), {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct RunCase {
    const char* name;
    int x, y, z;
    size_t length;
    // Indexes count from the start of the run, not from column 0: with x = 250, index 5 is column
    // 255.
    std::vector<size_t> differing; // which cubes of the run the after values change
    // False when nothing differs, and also when any part of the run lies outside the grid.
    bool added;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditRunTest : public ::testing::TestWithParam<RunCase> {};

// Unlike a box, a run that leaves the grid is not cut but dropped whole. Such an edit holds no
// change, and both making it and taking it back still succeed without touching the map.
TEST_P(MapEditRunTest, ARunKeepsOnlyWhatDiffersAndStaysInsideTheGrid) {
    const RunCase& c = GetParam();
    CityMap map = Sample();
    const CityMap original = map;
    CityMap expected = map;
    std::vector<Block> after(c.length);
    // Cubes outside the grid have no value to copy and keep a default Block; the check also keeps
    // At from being asked for them.
    for (size_t i = 0; i < c.length; ++i)
        if (MapGrid::Contains(c.x + int(i), c.y, c.z))
            after[i] = map.grid.At(c.x + int(i), c.y, c.z);
    for (size_t i : c.differing) {
        after[i] = Changed(after[i]);
        // PastTheLastColumn changes the cube at column 250, which is inside the grid, yet the map
        // must stay as it is because the run ends at column 256.
        if (c.added)
            expected.grid.At(c.x + int(i), c.y, c.z) = after[i];
    }

    MapEdit edit;
    edit.ChangeRun(map.grid, c.x, c.y, c.z, after);
    // One run makes at most one change, even when the cubes that differ are far apart, as in
    // BothEndsOfAWholeRow.
    EXPECT_EQ(edit.ChangeCount(), c.added ? 1u : 0u);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

// The rejected runs each break one limit only, so a missing check on a single axis fails its own
// case. Each also has a differing cube, so it cannot be mistaken for a run that was dropped
// because nothing differs.
INSTANTIATE_TEST_SUITE_P(
    Runs, MapEditRunTest,
    ::testing::Values(RunCase{"OneCubeInTheMiddle", 10, 5, 2, 20, {7}, true},
                      RunCase{"BothEndsOfAWholeRow", 0, 255, 5, 256, {0, 255}, true},
                      RunCase{"EndsAtTheLastColumn", 250, 0, 0, 6, {2, 5}, true},
                      RunCase{"NothingDiffers", 10, 5, 2, 20, {}, false},
                      RunCase{"PastTheLastColumn", 250, 0, 0, 7, {0}, false},
                      RunCase{"BeforeTheFirstColumn", -1, 0, 0, 3, {1}, false},
                      RunCase{"BelowTheBottomLayer", 0, 0, 6, 3, {1}, false},
                      RunCase{"PastTheLastRow", 0, 256, 0, 3, {1}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MapEditGrid, ReplacingTheWholeGridRevertsToTheOldOne) {
    CityMap map = Sample(5);
    const CityMap original = map;
    const CityMap other = Sample(6);
    // Were the two grids equal, the replacement would change nothing and the rest of the test
    // would prove nothing.
    ASSERT_FALSE(other.grid == map.grid);

    MapEdit edit;
    edit.ReplaceGrid(map.grid, other.grid);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_TRUE(map.grid == other.grid);
    EXPECT_EQ(map.objects, original.objects);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

TEST(MapEditGrid, TheNewMapFillRevertsToTheOldMap) {
    CityMap map = Sample();
    // The fill has to empty the object list, which would go unnoticed on a map that had no
    // objects.
    ASSERT_FALSE(map.objects.empty());
    const CityMap original = map;
    CityMap filled = map;
    // Filling a copy directly gives the grid that the edit with the same arguments must arrive at,
    // so the two ways of making a new map are held to the same result.
    FillNewMap(filled, 2, 3, 9);

    const MapEdit fill = NewMapEdit(map, 2, 3, 9);
    ASSERT_TRUE(fill.ApplyTo(map));
    EXPECT_TRUE(map.grid == filled.grid);
    EXPECT_TRUE(map.objects.empty());
    EXPECT_EQ(map.passThroughData, original.passThroughData) << "an edit leaves those alone";
    ASSERT_TRUE(fill.RevertOn(map));
    EXPECT_EQ(map, original);
}

TEST(MapEditGrid, AWholeGridCubeEditHoldsOneCopyOfTheGrid) {
    CityMap map = Sample();
    // With the flat flag cleared everywhere, setting it changes every cube. Cubes that were
    // already flat would need no change and would weaken the size check below.
    for (size_t i = 0; i < MapGrid::CubeCount; ++i)
        map.grid.Data()[i].SetFlat(false);
    const CityMap original = map;
    const CubeBox whole = CubeBox::WholeGrid();
    CubeEditMerge merge;
    // The merge is driven as a dialog would drive it: Refresh reads the cubes, ShownControls gives
    // their state, ReadControls takes back the altered state, and Edit turns that into changes.
    // The preview block and its mixed faces are handed back as they were, so the flat flag is the
    // only difference.
    merge.Refresh(map.grid, whole);
    CubeEditMerge::Controls controls = merge.ShownControls();
    controls.flat = CubeEditMerge::Check::Checked; // every cube changes
    merge.ReadControls(controls, merge.PreviewBlock(), merge.PreviewFaceMixed());

    MapEdit edit = merge.Edit(map.grid, whole);
    edit.Pack();
    // The lower limit matters too: every cube changes, so an edit smaller than one grid could not
    // hold what it needs to take them all back.
    EXPECT_GE(edit.ByteCost(), MapGrid::ByteSize);
    EXPECT_LE(edit.ByteCost(), MapGrid::ByteSize + 4096) << "one copy and a little bookkeeping";

    CityMap expected = map;
    for (size_t i = 0; i < MapGrid::CubeCount; ++i)
        expected.grid.Data()[i].SetFlat(true);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

// The second run has the same columns in the next row and joins the first. The third starts at
// column 11 instead of 10, the fourth skips row 8, and the fifth is in the next row but another
// layer, so each of them begins a change: five runs, four changes.
TEST(MapEditGrid, RunsThatDoNotLineUpStaySeparateAndExact) {
    // Rows whose changed stretches differ, or that skip a row, cannot join the change before.
    CityMap map = Sample();
    const CityMap original = map;
    CityMap expected = map;
    MapEdit edit;
    const struct {
        int x0, x1, y, z;
    } runs[] = {{10, 20, 5, 2}, {10, 20, 6, 2}, {11, 20, 7, 2}, {11, 20, 9, 2}, {11, 20, 10, 3}};
    for (const auto& r : runs) {
        // Copies a whole row through pointers, which relies on the 256 cubes of a row lying next
        // to each other in the grid.
        std::vector<Block> after(&map.grid.At(0, r.y, r.z), &map.grid.At(0, r.y, r.z) + 256);
        // Assignment goes from right to left, so the run's value is changed first and expected
        // then receives that same value.
        for (int x = r.x0; x <= r.x1; ++x)
            expected.grid.At(x, r.y, r.z) = after[size_t(x)] = Changed(after[size_t(x)]);
        edit.ChangeRun(map.grid, 0, r.y, r.z, after);
    }
    EXPECT_EQ(edit.ChangeCount(), 4u) << "only the second run continues the first";
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

TEST(MapEditGrid, ScatteredCubesAreOneListMadeAndTakenBackExactly) {
    CityMap map = Sample();
    const CityMap original = map;
    CityMap expected = map;
    MapEdit edit;
    const struct {
        int x, y, z;
    } cubes[] = {{255, 255, 5}, {0, 0, 0}, {17, 200, 3}, {18, 200, 3}, {100, 3, 1}};
    for (const auto& q : cubes) {
        const Block after = Changed(map.grid.At(q.x, q.y, q.z));
        expected.grid.At(q.x, q.y, q.z) = after;
        edit.ChangeCube(map.grid, q.x, q.y, q.z, after);
    }
    // A cube left as it is, or outside the grid, adds nothing.
    edit.ChangeCube(map.grid, 5, 5, 5, map.grid.At(5, 5, 5));
    edit.ChangeCube(map.grid, 256, 0, 0, Block{});
    edit.ChangeCube(map.grid, 0, 0, 6, Block{});
    EXPECT_EQ(edit.ChangeCount(), 1u);
    // The first two cubes are opposite corners of the grid, so the box around the list is the
    // whole grid although five cubes change.
    EXPECT_EQ(edit.BlockBounds(), CubeBox::WholeGrid());
    // The limit is 5 * 64 + 512 = 832 bytes, far below what storing the 393216 cubes of the
    // surrounding box would take.
    EXPECT_LT(edit.ByteCost(), 5 * 64u + 512u) << "the listed cubes, not their box";
    edit.Pack();
    EXPECT_EQ(edit.ChangeCount(), 1u);

    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    // Made twice, the cubes no longer hold the values it starts from: refused, nothing changes.
    EXPECT_FALSE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
    // One cube changed behind its back refuses it too, and leaves the others as they are.
    map.grid.At(17, 200, 3).ext ^= 1;
    const CityMap touched = map;
    EXPECT_FALSE(edit.ApplyTo(map));
    EXPECT_EQ(map, touched);

    // Another kind of change between two cubes starts a new list.
    MapEdit mixed;
    mixed.ChangeCube(original.grid, 1, 1, 1, Changed(original.grid.At(1, 1, 1)));
    // The box is added between the two cubes, so joining the cubes into one list would move a
    // change past another. Keeping three changes preserves the order in which they were asked for.
    mixed.ChangeBlocks(original.grid, CubeBox::Cube(2, 2, 2))[0].lid ^= 1;
    mixed.ChangeCube(original.grid, 3, 3, 3, Changed(original.grid.At(3, 3, 3)));
    EXPECT_EQ(mixed.ChangeCount(), 3u);
    EXPECT_EQ(mixed.BlockBounds(), (CubeBox{1, 1, 1, 3, 3, 3}));
}

// ChangeBlocks and ChangeObject record what they are given even when it equals the old value, and
// Pack is what drops it. Four changes go in, and the lid and the erased record remain.
TEST(MapEditPack, LeavesOutWhatChangesNothing) {
    CityMap map = Sample();
    MapEdit edit;
    edit.ChangeBlocks(map.grid, Box(5, 5, 1, 3, 3, 2)); // left as it is
    edit.ChangeObject(2, map.objects[2], map.objects[2]);
    // Index 1 of a box two cubes wide is the second column, 41, which is the cube changed in
    // expected below.
    edit.ChangeBlocks(map.grid, Box(40, 41, 4, 2, 1, 1))[1].lid ^= 0x10;
    edit.EraseObject(0, map.objects[0]);
    edit.Pack();
    EXPECT_EQ(edit.ChangeCount(), 2u);

    CityMap expected = map;
    expected.grid.At(41, 41, 4).lid ^= 0x10;
    expected.objects.erase(expected.objects.begin());
    const CityMap original = map;
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);

    MapEdit nothing;
    nothing.ChangeBlocks(map.grid, Box(0, 0, 0, 4, 4, 1));
    nothing.Pack();
    EXPECT_TRUE(nothing.IsEmpty());
}

// ---- Object records -------------------------------------------------------------------------

struct ObjectCase {
    const char* name;
    // Adds changes to the edit for the list as it is, and makes them on expected.
    std::function<void(MapEdit&, const std::vector<MapObject>&, std::vector<MapObject>& expected)>
        change;
};

void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditObjectTest : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(MapEditObjectTest, ApplyChangesTheRecordsAndRevertRestoresTheList) {
    CityMap map = Sample();
    // The cases use records up to index 5 and positions up to 6 without checking, so a shorter
    // list would be read past its end.
    ASSERT_GE(map.objects.size(), 8u);
    const CityMap original = map;
    CityMap expected = map;
    MapEdit edit;
    GetParam().change(edit, map.objects, expected.objects);

    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map, expected);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

INSTANTIATE_TEST_SUITE_P(
    Records, MapEditObjectTest,
    ::testing::Values(ObjectCase{"AddedInTheMiddle",
                                 [](MapEdit& e, const auto&, auto& expected) {
                                     e.InsertObject(3, Record(7));
                                     expected.insert(expected.begin() + 3, Record(7));
                                 }},
                      ObjectCase{"AddedAtTheEnd",
                                 [](MapEdit& e, const auto& now, auto& expected) {
                                     // An index equal to the size is valid and appends. One more
                                     // than that is refused, as the AnAddPastTheEnd case below
                                     // checks.
                                     e.InsertObject(now.size(), Record(7));
                                     expected.push_back(Record(7));
                                 }},
                      ObjectCase{"DeletedInTheMiddle",
                                 [](MapEdit& e, const auto& now, auto& expected) {
                                     e.EraseObject(4, now[4]);
                                     expected.erase(expected.begin() + 4);
                                 }},
                      ObjectCase{"ChangedInTheMiddle",
                                 [](MapEdit& e, const auto& now, auto& expected) {
                                     e.ChangeObject(5, now[5], Record(9));
                                     expected[5] = Record(9);
                                 }},
                      // Each change sees the list as the ones before it left it.
                      ObjectCase{"SeveralInTurn",
                                 [](MapEdit& e, const auto& now, auto& expected) {
                                     // With the list a b c d e f g, the insert gives a b 7 c d e f
                                     // g, the change finds c at index 3 and gives a b 7 8 d e f g,
                                     // the erase gives b 7 8 d e f g, and the last insert gives b
                                     // 7 8 d e f 9 g. The old record passed in must be the one
                                     // found at that moment, hence now[2] for index 3.
                                     e.InsertObject(2, Record(7));
                                     e.ChangeObject(3, now[2], Record(8));
                                     e.EraseObject(0, now[0]);
                                     e.InsertObject(6, Record(9));
                                     expected.insert(expected.begin() + 2, Record(7));
                                     expected[3] = Record(8);
                                     expected.erase(expected.begin());
                                     expected.insert(expected.begin() + 6, Record(9));
                                 }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MapEditObjects, BlocksAndRecordsTogetherChangeTheGridToo) {
    CityMap map = Sample();
    const CityMap original = map;
    MapEdit edit;
    // Index 4 of a 3 by 3 box is its middle: one row of three and one more, so (11, 11, 2).
    edit.ChangeBlocks(map.grid, Box(10, 10, 2, 3, 3, 1))[4].lid ^= 0xFF;
    edit.EraseObject(1, map.objects[1]);
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map.grid.At(11, 11, 2).lid, uint8_t(original.grid.At(11, 11, 2).lid ^ 0xFF));
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_EQ(map, original);
}

// ---- Edits that do not fit ------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Builds the edit on the map as it is, then changes the map before the edit is made.
    std::function<MapEdit(CityMap&)> edit;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The copy is taken after the case has disturbed the map, because the promise is that a refused
// edit leaves the map as it was found, not as it was when the edit was built.
TEST_P(MapEditRefusalTest, LeavesTheMapExactlyAsItWas) {
    CityMap map = Sample();
    const MapEdit edit = GetParam().edit(map);
    const CityMap before = map;
    EXPECT_FALSE(edit.ApplyTo(map));
    EXPECT_EQ(map, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapEditRefusalTest,
    ::testing::Values(RefusalCase{"ABlockChangedSince",
                                  [](CityMap& map) {
                                      MapEdit e;
                                      e.ChangeBlocks(map.grid, Box(20, 20, 1, 4, 4, 2))[0].lid ^= 1;
                                      // This is the last cube of the box, one the edit itself
                                      // leaves alone. The edit is refused all the same, so it is
                                      // the whole box that must match and not just the cubes that
                                      // differ.
                                      map.grid.At(23, 23, 2).top ^= 1;
                                      return e;
                                  }},
                      RefusalCase{"ARecordChangedSince",
                                  [](CityMap& map) {
                                      MapEdit e;
                                      e.ChangeObject(2, map.objects[2], Record(7));
                                      map.objects[2].x ^= 1;
                                      return e;
                                  }},
                      RefusalCase{"ARecordGoneSince",
                                  [](CityMap& map) {
                                      MapEdit e;
                                      e.EraseObject(5, map.objects[5]);
                                      // Five records leave indexes 0 to 4, so the record at index
                                      // 5 no longer exists and the position has to be checked
                                      // before the record is compared.
                                      map.objects.resize(5);
                                      return e;
                                  }},
                      RefusalCase{"AnAddPastTheEnd",
                                  [](CityMap& map) {
                                      MapEdit e;
                                      e.InsertObject(map.objects.size() + 1, Record(7));
                                      return e;
                                  }},
                      // The changes that did fit are taken back again.
                      RefusalCase{"ALaterChangeThatDoesNotFit",
                                  [](CityMap& map) {
                                      MapEdit e;
                                      // The box, the insert and the first erase all fit. With the
                                      // list a b c, the insert gives 7 a b c and the erase of a
                                      // gives 7 b c, so the last change looks for a at index 1,
                                      // finds b and fails. By then three changes have been made
                                      // and must be undone in reverse.
                                      e.ChangeBlocks(map.grid, Box(0, 0, 0, 8, 8, 6))[9].lid ^= 1;
                                      e.InsertObject(0, Record(7));
                                      e.EraseObject(1, map.objects[0]);
                                      e.ChangeObject(1, map.objects[0],
                                                     Record(8)); // it is gone by then
                                      return e;
                                  }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Packing may drop or reshape what an edit stores, but not its checks: the untouched cubes of a
// box must still be compared, and a late failure must still undo the earlier changes.
TEST_P(MapEditRefusalTest, PackedLeavesTheMapExactlyAsItWas) {
    CityMap map = Sample();
    MapEdit edit = GetParam().edit(map);
    edit.Pack();
    const CityMap before = map;
    EXPECT_FALSE(edit.ApplyTo(map));
    EXPECT_EQ(map, before);
}

// Taking back requires the map to hold the after values, just as making requires the before
// values. Here it still holds the old ones, so the revert has to refuse.
TEST(MapEditRefusal, RevertingAnEditThatWasNotMadeChangesNothing) {
    CityMap map = Sample();
    const CityMap before = map;
    MapEdit edit;
    edit.ChangeBlocks(map.grid, Box(1, 2, 3, 2, 2, 2))[0].lid ^= 1;
    edit.ChangeObject(0, map.objects[0], Record(7));
    EXPECT_FALSE(edit.RevertOn(map));
    EXPECT_EQ(map, before);
}

// ---- Edits in a row -------------------------------------------------------------------------

enum class Op { Insert, Erase, MoveTo };

// The index refers to the list as the earlier steps left it. An insert uses x as the number of the
// new record, a move as the record's new x, and an erase ignores it.
struct Step {
    Op op;
    size_t index;
    uint16_t x = 0;
};

struct FoldCase {
    const char* name;
    std::vector<Step> steps;
    // How many changes must remain in the whole edit once the steps that cancel or continue each
    // other are folded.
    size_t changes;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class MapEditAppendTest : public ::testing::TestWithParam<FoldCase> {};

// Each step is built on the list as the steps before it left it, made, and appended to the
// whole, as a drag does.
TEST_P(MapEditAppendTest, StepsAddUpToOneEditThatRevertsToTheStart) {
    CityMap map;
    // Record i starts with x = 1000 + i, which lets a case name the starting place of a record:
    // moving record 3 to 1003 puts it back exactly.
    for (uint16_t i = 0; i < 6; ++i)
        map.objects.push_back(Record(uint16_t(1000 + i)));
    const CityMap original = map;

    MapEdit whole;
    for (const Step& s : GetParam().steps) {
        MapEdit step;
        if (s.op == Op::Insert) {
            step.InsertObject(s.index, Record(s.x));
        } else if (s.op == Op::Erase) {
            step.EraseObject(s.index, map.objects[s.index]);
        } else {
            MapObject moved = map.objects[s.index];
            moved.x = s.x;
            step.ChangeObject(s.index, map.objects[s.index], moved);
        }
        // The step has to be made before it is appended, because the next step reads its old
        // record from the map. Appending moves the step away, so it is not used afterwards.
        ASSERT_TRUE(step.ApplyTo(map));
        whole.Append(std::move(step));
    }
    const CityMap last = map;

    EXPECT_EQ(whole.ChangeCount(), GetParam().changes);
    ASSERT_TRUE(whole.RevertOn(map));
    EXPECT_EQ(map, original);
    ASSERT_TRUE(whole.ApplyTo(map));
    EXPECT_EQ(map, last);
}

// TwoRecordsInTurnStaySeparate returns to record 1 after record 2, and the third step does not
// fold into the first across the one between. In TwoDeletionsStaySeparate both steps say index 2,
// but the second removes what was record 3, so they are two different records and both must be
// kept for the revert.
INSTANTIATE_TEST_SUITE_P(
    Steps, MapEditAppendTest,
    ::testing::Values(
        FoldCase{"ADragOfOneRecordIsOneChange",
                 {{Op::MoveTo, 3, 1}, {Op::MoveTo, 3, 2}, {Op::MoveTo, 3, 3}},
                 1},
        FoldCase{"BackToTheStartIsNoChange", {{Op::MoveTo, 3, 7}, {Op::MoveTo, 3, 1003}}, 0},
        FoldCase{"AddedThenMovedIsOneAdd", {{Op::Insert, 2, 7}, {Op::MoveTo, 2, 8}}, 1},
        FoldCase{"AddedThenDeletedIsNoChange", {{Op::Insert, 6, 7}, {Op::Erase, 6}}, 0},
        FoldCase{"DeletedThenAddedInItsPlaceIsOneChange", {{Op::Erase, 2}, {Op::Insert, 2, 9}}, 1},
        FoldCase{"TwoRecordsInTurnStaySeparate",
                 {{Op::MoveTo, 1, 5}, {Op::MoveTo, 2, 5}, {Op::MoveTo, 1, 6}},
                 3},
        FoldCase{"TwoDeletionsStaySeparate", {{Op::Erase, 2}, {Op::Erase, 2}}, 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Through the document -------------------------------------------------------------------

struct CountingEvents final : DocumentEvents {
    int modified = 0, views = 0;
    ViewUpdate last;
    void ModifiedChanged() override { ++modified; }
    void ViewsNeedUpdate(const ViewUpdate& update) override {
        ++views;
        last = update;
    }
};

class MapDocumentEditTest : public ::testing::Test {
protected:
    // Builds the edit from the map as it is now without making it. It stays usable only while that
    // cube keeps its value, which the tests for edits that do not fit rely on.
    MapEdit LidChange(int x, int y, int z) {
        MapEdit e;
        e.ChangeBlocks(map.grid, Box(x, y, z, 1, 1, 1))[0].lid ^= 0xFF;
        return e;
    }
    MapEdit Move(size_t index, uint16_t x) {
        MapObject moved = map.objects[index];
        moved.x = x;
        MapEdit e;
        e.ChangeObject(index, map.objects[index], moved);
        return e;
    }

    CityMap map = Sample();
    CZantStyle style;
    QuietDocumentUi ui;
    CountingEvents events;
    // Declared last because it works on the map, style, ui and events above: members are built in
    // order of declaration and destroyed in reverse, so those outlive the document.
    MapDocument doc{map, style, ui, &events};
};

TEST_F(MapDocumentEditTest, ApplyMarksModifiedAndTellsTheViewsOnce) {
    CityMap expected = map;
    expected.grid.At(7, 8, 2).lid ^= 0xFF;
    ASSERT_TRUE(doc.Apply(LidChange(7, 8, 2), "Lid"));
    EXPECT_EQ(map, expected);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(events.modified, 1);
    EXPECT_EQ(events.views, 1);

    // Already modified: the mark does not change again, the views hear of every edit.
    ASSERT_TRUE(doc.Apply(Move(1, 7), "Move"));
    EXPECT_EQ(events.modified, 1);
    EXPECT_EQ(events.views, 2);
    // Each Apply stands alone, so the last edit holds the move and not the lid change before it.
    EXPECT_EQ(doc.LastEdit().ChangeCount(), 1u);
}

TEST_F(MapDocumentEditTest, AnEditThatDoesNotFitChangesMarksAndTellsNothing) {
    MapEdit stale = LidChange(7, 8, 2);
    // Changing the cube directly, behind the document's back, makes the edit's old value wrong and
    // leaves the document unmarked.
    map.grid.At(7, 8, 2).lid ^= 1;
    const CityMap before = map;
    EXPECT_FALSE(doc.Apply(std::move(stale), "Lid"));
    EXPECT_EQ(map, before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(events.modified, 0);
    EXPECT_EQ(events.views, 0);
    EXPECT_TRUE(doc.LastEdit().IsEmpty());
}

TEST_F(MapDocumentEditTest, StepsMarkAtOnceAndTellTheViewsOnceAsOneEdit) {
    const CityMap original = map;
    for (uint16_t x : {10, 20, 30}) {
        ASSERT_TRUE(doc.ApplyStep(Move(2, x), "Move"));
        EXPECT_EQ(map.objects[2].x, x);
        EXPECT_TRUE(doc.IsModified());
    }
    // Three steps, one change of the mark: the first step sets it and the others find it set.
    EXPECT_EQ(events.modified, 1);
    EXPECT_EQ(events.views, 0) << "the window making the steps redraws itself";

    doc.FinishSteps();
    EXPECT_EQ(events.views, 1);
    doc.FinishSteps();
    EXPECT_EQ(events.views, 1) << "nothing more to finish";

    // One change from where the first step started to where the last one ended.
    const CityMap last = map;
    // The three moves of record 2 fold into one change from its first x to 30, so a single revert
    // goes back past all of them.
    EXPECT_EQ(doc.LastEdit().ChangeCount(), 1u);
    ASSERT_TRUE(doc.LastEdit().RevertOn(map));
    EXPECT_EQ(map, original);
    ASSERT_TRUE(doc.LastEdit().ApplyTo(map));
    EXPECT_EQ(map, last);
}

// The first notice belongs to the steps that Apply closes and the second to the lid edit. The
// later FinishSteps finds no steps open and adds none.
TEST_F(MapDocumentEditTest, AnEditDuringStepsFinishesThemFirst) {
    ASSERT_TRUE(doc.ApplyStep(Move(2, 10), "Move"));
    ASSERT_TRUE(doc.Apply(LidChange(1, 1, 1), "Lid"));
    EXPECT_EQ(events.views, 2);
    doc.FinishSteps();
    EXPECT_EQ(events.views, 2);
}

// The views hear which cubes and whether the objects changed, so that they redo only that; an
// edit never reports a new style or a new map.
TEST_F(MapDocumentEditTest, TheViewsHearWhatEachEditUndoAndRedoChanged) {
    // These two edits are built before any case runs. They still fit when their turn comes because
    // the earlier cases touch neither their cubes nor record 1. The box around (9, 8, 2) and (3,
    // 20, 4) spans columns 3 to 9, rows 8 to 20 and layers 2 to 4, which is 7 by 13 by 3.
    MapEdit two = LidChange(9, 8, 2);
    two.Append(LidChange(3, 20, 4));
    MapEdit mixed = LidChange(200, 100, 0);
    mixed.Append(Move(1, 7));
    const struct {
        const char* name;
        std::function<bool()> run;
        CubeBox blocks;
        bool objects;
    } cases[] = {
        {"one cube", [&] { return doc.Apply(LidChange(7, 8, 2), "Lid"); }, Box(7, 8, 2, 1, 1, 1),
         false},
        {"two boxes", [&] { return doc.Apply(std::move(two), "Lid"); }, Box(3, 8, 2, 7, 13, 3),
         false},
        {"undo", [&] { return doc.Undo(); }, Box(3, 8, 2, 7, 13, 3), false},
        {"redo", [&] { return doc.Redo(); }, Box(3, 8, 2, 7, 13, 3), false},
        {"cubes and a record", [&] { return doc.Apply(std::move(mixed), "Both"); },
         Box(200, 100, 0, 1, 1, 1), true},
        {"a record", [&] { return doc.Apply(Move(2, 9), "Move"); }, {}, true},
        {"undo of a record", [&] { return doc.Undo(); }, {}, true},
        {"steps",
         [&] {
             doc.ApplyStep(Move(3, 10), "Move");
             doc.ApplyStep(Move(3, 12), "Move");
             doc.FinishSteps();
             return true;
         },
         {},
         true},
    };
    // The cases depend on their order: each undo acts on the edit just before it, and the redo on
    // that undo. The edits that are moved in can be used only once.
    for (const auto& c : cases) {
        const int views = events.views;
        ASSERT_TRUE(c.run()) << c.name;
        EXPECT_EQ(events.views, views + 1) << c.name;
        EXPECT_EQ(events.last.blocks, c.blocks) << c.name;
        EXPECT_EQ(events.last.ChangedBlocks(), c.blocks) << c.name;
        EXPECT_EQ(events.last.objects, c.objects) << c.name;
        EXPECT_FALSE(events.last.style) << c.name;
        EXPECT_FALSE(events.last.wholeMap) << c.name;
    }
}

TEST(MapEditBounds, HoldEveryChangedBoxAndNothingElse) {
    CityMap map;
    MapEdit edit;
    EXPECT_TRUE(edit.BlockBounds().IsEmpty());
    EXPECT_FALSE(edit.ChangesObjects());
    edit.InsertObject(0, MapObject{});
    EXPECT_TRUE(edit.BlockBounds().IsEmpty()) << "records have no cubes";
    EXPECT_TRUE(edit.ChangesObjects());

    // Only the first cube gets a new value, yet the bounds take in all six cubes of the cut box,
    // before any packing.
    edit.ChangeBlocks(map.grid, Box(250, 0, 5, 10, 1, 1))[0].lid = 1; // cut to the grid: 6 wide
    EXPECT_EQ(edit.BlockBounds(), Box(250, 0, 5, 6, 1, 1));
    Block after;
    after.lid = 3;
    edit.ChangeRun(map.grid, 10, 255, 0, std::span<const Block>(&after, 1));
    // The boxes cover columns 250 to 255 and 10, rows 0 and 255, and layers 5 and 0. Together that
    // is columns 10 to 255, or 246, with all 256 rows and 6 layers.
    EXPECT_EQ(edit.BlockBounds(), Box(10, 0, 0, 246, 256, 6));
    // A run that changes nothing adds no box.
    edit.ChangeRun(map.grid, 0, 0, 0, std::span<const Block>(&map.grid.At(0, 0, 0), 1));
    EXPECT_EQ(edit.BlockBounds(), Box(10, 0, 0, 246, 256, 6));
}

TEST_F(MapDocumentEditTest, AStepThatDoesNotFitIsNoStep) {
    MapEdit stale = Move(2, 10);
    // The move alters x and this alters y, so the refusal shows that the whole record is compared
    // and not just the field being changed.
    map.objects[2].y ^= 1;
    EXPECT_FALSE(doc.ApplyStep(std::move(stale), "Move"));
    EXPECT_FALSE(doc.IsModified());
    // A refused step opens no series of steps, so there is nothing to finish and the views hear
    // nothing.
    doc.FinishSteps();
    EXPECT_EQ(events.views, 0);
}

} // namespace
} // namespace t7
