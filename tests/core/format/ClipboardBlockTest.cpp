// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardBlock.h"

#include "core/format/ByteIo.h"
#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Result = ClipboardBlock::PasteResult;

// A block that says where it came from, with every byte of the record in use.
Block Marked(int x, int y, int z) {
    Block b;
    // x and y stay within 0 to 255 here, so the word differs for each column: (10, 20) gives
    // 0x140A. With the layer in ext and top, no two cubes of a grid are equal, and a block in the
    // wrong place shows.
    b.type = uint16_t(x | (y << 8));
    b.ext = uint8_t(0x80 | z);
    b.left = uint8_t(x);
    b.right = uint8_t(y);
    b.top = uint8_t(z);
    b.bottom = 0x5A;
    b.lid = uint8_t(x ^ y);
    return b;
}

// A whole grid of marked blocks (held on the heap: 3 MB).
std::unique_ptr<MapGrid> MarkedGrid() {
    auto grid = std::make_unique<MapGrid>();
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x)
                grid->At(x, y, z) = Marked(x, y, z);
    return grid;
}

// Clipboard bytes with the given header followed by cubes records, the n-th of which has the lid
// tile n + 1 and type word 0x7000 | n.
std::vector<uint8_t> Data(int32_t nx, int32_t ny, int32_t nz, size_t cubes) {
    // The size follows cubes and not nx * ny * nz, so a caller can make a header that promises
    // more or fewer records than follow it.
    std::vector<uint8_t> bytes(ClipboardBlock::HeaderSize + 8 * cubes);
    ByteWriter header(bytes);
    header.I32At(0, nx);
    header.I32At(4, ny);
    header.I32At(8, nz);
    for (size_t n = 0; n < cubes; ++n) {
        Block b;
        b.type = uint16_t(0x7000 | n);
        b.lid = uint8_t(n + 1);
        // The struct is copied as it lies in memory, so Block must be exactly the 8-byte record of
        // the clipboard layout; a larger one would run past the end of the vector on the last
        // record.
        std::memcpy(bytes.data() + ClipboardBlock::HeaderSize + 8 * n, &b, sizeof b);
    }
    return bytes;
}

// This must build the same block as the loop in Data, since the paste tests compare grid cubes
// with it.
Block NthRecord(size_t n) {
    Block b;
    b.type = uint16_t(0x7000 | n);
    b.lid = uint8_t(n + 1);
    return b;
}

// ---- Layout ---------------------------------------------------------------------------------

TEST(ClipboardBlockLayout, BoxIsHeaderThenLayersRowsColumns) {
    const auto grid = MarkedGrid();
    // Both corners are part of the box, so the extents are 11 - 10 + 1, 22 - 20 + 1 and 2 - 1 + 1:
    // twelve cubes, and 12 + 96 = 108 bytes in all.
    const Selection box{10, 20, 1, 11, 22, 2}; // 2 x 3 x 2
    const std::vector<uint8_t> bytes = ClipboardBlock::Serialise(*grid, box);

    ASSERT_EQ(bytes.size(), 12u + 8u * 12u);
    const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 12);
    EXPECT_EQ(header, (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));

    // The first record byte for byte: type word little-endian, extension, left, right, top,
    // bottom, lid.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 20),
              (std::vector<uint8_t>{10, 20, 0x81, 10, 20, 1, 0x5A, 10 ^ 20}));

    // i counts layers, j rows and k columns, with columns running fastest. The last cube, i = 1, j
    // = 2, k = 1, is record (1 * 3 + 2) * 2 + 1 = 11, which takes bytes 100 to 107.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k) {
                Block b;
                std::memcpy(&b, bytes.data() + 12 + 8 * ((i * 3 + j) * 2 + k), sizeof b);
                EXPECT_EQ(b, Marked(10 + k, 20 + j, 1 + i)) << k << "," << j << "," << i;
            }
}

// Records and grid storage share one order, so a full copy is the 12-byte header followed by the
// grid's own bytes. Changing either order alone breaks this.
TEST(ClipboardBlockLayout, WholeGridIsTheGridImage) {
    const auto grid = MarkedGrid();
    const std::vector<uint8_t> bytes = ClipboardBlock::Serialise(*grid, {0, 0, 0, 255, 255, 5});
    ASSERT_EQ(bytes.size(), 12 + MapGrid::ByteSize);
    EXPECT_EQ(std::memcmp(bytes.data() + 12, grid->Data(), MapGrid::ByteSize), 0);
}

TEST(ClipboardBlockLayout, NothingForAnEmptyOrOutsideSelection) {
    const auto grid = MarkedGrid();
    // The first three end one cube before they start, on x, y and z in turn. The next three leave
    // the grid on one side. In the last, x1 - x0 + 1 does not fit in an int, so a width worked out
    // before the range check would overflow.
    const Selection cases[] = {
        {5, 5, 0, 4, 5, 0},
        {5, 5, 0, 5, 4, 0},
        {5, 5, 3, 5, 5, 2},
        {-1, 0, 0, 3, 0, 0},
        {250, 0, 0, 256, 0, 0},
        {0, 0, 4, 0, 0, 6},
        {INT_MIN, 0, 0, INT_MAX, 0, 0},
    };
    for (const Selection& s : cases) {
        // The size and the bytes have to agree: a selection that can't be copied gives no bytes at
        // all, not a header with zero extents.
        EXPECT_EQ(ClipboardBlock::SerialisedSize(s), 0u)
            << s.x0 << "," << s.y0 << "," << s.z0 << "-" << s.x1 << "," << s.y1 << "," << s.z1;
        EXPECT_TRUE(ClipboardBlock::Serialise(*grid, s).empty());
    }
}

// ---- Paste placement ------------------------------------------------------------------------

struct PlacementCase {
    // The name becomes part of the test's name, so it must be unique in the list and hold just
    // letters, digits and underscores.
    std::string name;
    // The extents go into the header and also decide how many records Data appends, so the
    // clipboard data is well formed in each placement case.
    ClipboardBlock::Extents clip;
    // A one-cube target marks the first corner for a clip of any size; a larger target must have
    // exactly the clip's extents.
    Selection target;
    Result expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would print the raw bytes of the case.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipboardBlockPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The grid starts out marked rather than empty, so a stray write shows anywhere, and a refused
// paste can be compared with a second untouched grid.
TEST_P(ClipboardBlockPlacement, WritesTheBoxOrLeavesTheGrid) {
    const PlacementCase& c = GetParam();
    const size_t cubes = size_t(c.clip.nx) * size_t(c.clip.ny) * size_t(c.clip.nz);
    const auto data = Data(c.clip.nx, c.clip.ny, c.clip.nz, cubes);
    const auto before = MarkedGrid();
    auto grid = MarkedGrid();

    EXPECT_EQ(ClipboardBlock::Paste(data, c.target, *grid), c.expected);

    if (c.expected != Result::Pasted) {
        EXPECT_TRUE(*grid == *before);
        return;
    }
    // Every cube of the box holds its record in stored order; every other cube is untouched.
    size_t changed = 0;
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                // Offsets are taken from the target's first corner, and the clip's extents set the
                // box. The target's far corner can't be used, because a one-cube target may
                // receive a larger clip.
                const int k = x - c.target.x0, j = y - c.target.y0, i = z - c.target.z0;
                const bool inBox =
                    k >= 0 && k < c.clip.nx && j >= 0 && j < c.clip.ny && i >= 0 && i < c.clip.nz;
                if (!inBox) {
                    ASSERT_EQ(grid->At(x, y, z), Marked(x, y, z)) << x << "," << y << "," << z;
                    continue;
                }
                ++changed;
                // For the 3 x 2 x 2 clip at (100, 50, 1), cube (102, 51, 2) has k = 2, j = 1, i =
                // 1 and so record (1 * 2 + 1) * 3 + 2 = 11, the last of twelve. ASSERT stops at
                // the first wrong cube instead of reporting thousands.
                ASSERT_EQ(grid->At(x, y, z), NthRecord(size_t((i * c.clip.ny + j) * c.clip.nx + k)))
                    << x << "," << y << "," << z;
            }
    // The loop visits just cubes inside the grid, so a case whose box hangs over the edge but is
    // expected to paste would count too few here.
    EXPECT_EQ(changed, cubes);
}

// The direct paste serves as the reference: applying the edit must give the same grid, and
// reverting it must restore the whole map, not just the grid.
TEST_P(ClipboardBlockPlacement, AsAnEditPastesTheSameAndRevertsExactly) {
    const PlacementCase& c = GetParam();
    const size_t cubes = size_t(c.clip.nx) * size_t(c.clip.ny) * size_t(c.clip.nz);
    const auto data = Data(c.clip.nx, c.clip.ny, c.clip.nz, cubes);
    auto pasted = MarkedGrid();
    ClipboardBlock::Paste(data, c.target, *pasted);
    CityMap map;
    map.grid = *MarkedGrid();
    const CityMap original = map;

    MapEdit edit;
    EXPECT_EQ(ClipboardBlock::PasteEdit(data, c.target, map.grid, edit), c.expected);
    EXPECT_TRUE(map == original) << "building the edit writes nothing";
    if (c.expected != Result::Pasted) {
        // A refused paste must leave nothing in the edit that could later be applied.
        EXPECT_TRUE(edit.IsEmpty());
        return;
    }
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_TRUE(map.grid == *pasted);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_TRUE(map == original);
}

// The edge cases sit on both sides of the limits: 254 + 2 = 256 columns and 4 + 2 = 6 layers just
// fit, while 255 + 2 = 257 does not. A 3 x 1 x 1 row and a 1 x 3 x 1 column hold equally many
// cubes, yet the paste is refused because each extent is compared, not the total.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardBlockPlacement,
    ::testing::Values(
        PlacementCase{"OneCubeIntoBottomLayer", {1, 1, 1}, {7, 9, 5, 7, 9, 5}, Result::Pasted},
        PlacementCase{"OneCubeIntoLastRow", {1, 1, 1}, {7, 255, 2, 7, 255, 2}, Result::Pasted},
        PlacementCase{"OneCubeIntoLastColumn", {1, 1, 1}, {255, 9, 0, 255, 9, 0}, Result::Pasted},
        PlacementCase{
            "CubeAtLastColumnTooNarrow", {2, 2, 2}, {255, 0, 0, 255, 0, 0}, Result::WontFit},
        PlacementCase{"CubeAtLastRowTooDeep", {1, 2, 1}, {0, 255, 0, 0, 255, 0}, Result::WontFit},
        PlacementCase{"CubeAtBottomLayerTooTall", {1, 1, 2}, {0, 0, 5, 0, 0, 5}, Result::WontFit},
        PlacementCase{
            "BoxAtOneCubeFitsExactly", {2, 2, 2}, {254, 254, 4, 254, 254, 4}, Result::Pasted},
        PlacementCase{
            "BoxAtOneCubeInTheMiddle", {3, 2, 2}, {100, 50, 1, 100, 50, 1}, Result::Pasted},
        PlacementCase{
            "RowIntoColumnIsAnotherShape", {3, 1, 1}, {4, 4, 0, 4, 6, 0}, Result::WrongShape},
        PlacementCase{
            "SameShapeIsWrittenInPlace", {2, 2, 1}, {30, 40, 3, 31, 41, 3}, Result::Pasted},
        PlacementCase{
            "OneCubeIntoLargerSelection", {1, 1, 1}, {4, 4, 0, 5, 4, 0}, Result::WrongShape},
        PlacementCase{"SameShapeButDeeper", {2, 2, 1}, {30, 40, 3, 31, 41, 4}, Result::WrongShape},
        PlacementCase{"EmptySelection", {1, 1, 1}, {5, 5, 0, 4, 5, 0}, Result::NoSelection}),
    [](const ::testing::TestParamInfo<PlacementCase>& testInfo) { return testInfo.param.name; });

TEST(ClipboardBlockPaste, CopyThenPasteElsewhereMovesTheBlocks) {
    const auto source = MarkedGrid();
    // The box is 4 x 2 x 3 cubes; with its first corner at (200, 100, 2) the copy fills x 200 to
    // 203, y 100 to 101 and z 2 to 4.
    const Selection from{3, 4, 1, 6, 5, 3};
    const auto bytes = ClipboardBlock::Serialise(*source, from);
    auto grid = std::make_unique<MapGrid>();

    ASSERT_EQ(ClipboardBlock::Paste(bytes, {200, 100, 2, 200, 100, 2}, *grid), Result::Pasted);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(grid->At(200 + k, 100 + j, 2 + i), Marked(3 + k, 4 + j, 1 + i));
    // The grid began empty, so the cubes just left and right of the first row must still be.
    EXPECT_TRUE(grid->At(199, 100, 2).IsEmpty());
    EXPECT_TRUE(grid->At(204, 100, 2).IsEmpty());
}

// ---- Hostile data ---------------------------------------------------------------------------

struct HostileCase {
    std::string name;
    std::vector<uint8_t> data;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipboardBlockHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(ClipboardBlockHostile, IsRefusedAndChangesNothing) {
    const HostileCase& c = GetParam();
    EXPECT_FALSE(ClipboardBlock::ReadHeader(c.data).has_value());
    const auto before = MarkedGrid();
    auto grid = MarkedGrid();
    // Both placements: a one-cube selection and one of the header's shape where that is small.
    EXPECT_EQ(ClipboardBlock::Paste(c.data, {0, 0, 0, 0, 0, 0}, *grid), Result::BadData);
    // For data whose header says 2 x 2 x 1, such as OneByteShort, this target has the right shape,
    // so the data itself is the one reason left to refuse it.
    EXPECT_EQ(ClipboardBlock::Paste(c.data, {0, 0, 0, 1, 1, 0}, *grid), Result::BadData);
    EXPECT_TRUE(*grid == *before);
}

// The vector is taken by value, so the caller's bytes stay whole. A size above the current one
// would append zeros instead of cutting.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// Each case fails on its own ground: ShortHeader has 11 of 12 header bytes, OneByteShort 31 of 32
// record bytes, OneCubeShort 7 of 8 records. In NegativeColumns -2 * -2 * 1 is 4, just the number
// of records present, so the signs must be checked before the product.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardBlockHostile,
    ::testing::Values(
        HostileCase{"Nothing", {}}, HostileCase{"ShortHeader", Truncated(Data(1, 1, 1, 1), 11)},
        HostileCase{"HeaderOnly", Data(1, 1, 1, 0)},
        HostileCase{"OneByteShort", Truncated(Data(2, 2, 1, 4), 12 + 31)},
        HostileCase{"OneCubeShort", Data(2, 2, 2, 7)}, HostileCase{"ZeroColumns", Data(0, 2, 1, 4)},
        HostileCase{"ZeroRows", Data(2, 0, 1, 4)}, HostileCase{"ZeroLayers", Data(2, 2, 0, 4)},
        HostileCase{"NegativeColumns", Data(-2, -2, 1, 4)},
        HostileCase{"NegativeLayers", Data(1, 1, INT32_MIN, 4)},
        // The product wraps to a small number in 32 and in 64 bits.
        HostileCase{"ProductWrapsTo32Bits", Data(65536, 65536, 1, 4)},
        HostileCase{"ProductOverflows64Bits", Data(INT32_MAX, INT32_MAX, 4, 4)},
        HostileCase{"HugeLayers", Data(1, 1, INT32_MAX, 4)}),
    [](const ::testing::TestParamInfo<HostileCase>& testInfo) { return testInfo.param.name; });

TEST(ClipboardBlockPaste, LongerDataUsesWhatTheHeaderSays) {
    const auto data = Data(1, 1, 1, 3); // two records more than the header names
    ASSERT_EQ(ClipboardBlock::ReadHeader(data), (ClipboardBlock::Extents{1, 1, 1}));
    auto grid = MarkedGrid();
    ASSERT_EQ(ClipboardBlock::Paste(data, {9, 9, 0, 9, 9, 0}, *grid), Result::Pasted);
    EXPECT_EQ(grid->At(9, 9, 0), NthRecord(0));
    // Had the second record been used as well, it would have landed in this next cube.
    EXPECT_EQ(grid->At(10, 9, 0), Marked(10, 9, 0));
}

TEST(ClipboardBlockPaste, BadDataIsReportedBeforeTheShape) {
    auto grid = MarkedGrid();
    // Both faults are present: three records are promised and two follow, and a row is aimed at a
    // column. The data check has to win.
    EXPECT_EQ(ClipboardBlock::Paste(Data(3, 1, 1, 2), {0, 0, 0, 0, 2, 0}, *grid), Result::BadData);
}

} // namespace
} // namespace t7
