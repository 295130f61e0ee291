// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ClipboardPaste.h"

#include "core/edit/Selection.h"

#include "core/format/ClipboardBlock.h"
#include "core/format/ClipboardStyleTag.h"
#include "core/map/CityMap.h"
#include "fixtures/ClipboardFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Result = ClipboardPaste::Result;

// What a paste's edit makes of map: the check's result, and the map after the edit is applied
// (as the document applies it) when that is Pasted. Building the edit must write nothing.
Result PasteInto(CityMap& map, std::span<const uint8_t> data, const Selection& at) {
    // The copy is taken before Edit runs, so a write to the map while the edit is being built
    // shows up in the comparison below.
    const CityMap before = map;
    const Result result = ClipboardPaste::Check(data, at);
    MapEdit edit = ClipboardPaste::Edit(data, at, map.grid);
    EXPECT_TRUE(map == before) << "building the edit writes nothing";
    if (result != Result::Pasted) {
        // A refusal has to come with an empty edit as well as a result code, so a caller that
        // applied the edit regardless would still change nothing.
        EXPECT_TRUE(edit.IsEmpty());
        return result;
    }
    edit.Pack();
    EXPECT_TRUE(edit.ApplyTo(map));
    return result;
}

// Each call builds a separate map with equal contents, so a test can edit one and keep another as
// the untouched reference.
std::unique_ptr<CityMap> MarkedMap() {
    auto map = std::make_unique<CityMap>();
    map->grid = *MarkedGrid();
    return map;
}

// ---- Placement ------------------------------------------------------------------------------

struct Extents {
    int32_t nx, ny, nz;
};

// One paste to try. The target lists x0, y0, z0, then x1, y1, z1 with both ends inside the box, so
// a one-cube target repeats its corner. The name becomes part of the gtest name and must therefore
// be unique and made of letters and digits.
struct PlacementCase {
    std::string name;
    Extents clip;
    Selection target;
    Result expected;
};

// gtest finds this through the argument's namespace and uses it in failure output in place of a
// dump of the object's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipboardPastePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ClipboardPastePlacement, WritesTheBoxOrLeavesTheMap) {
    const PlacementCase& c = GetParam();
    // Each factor is widened before multiplying. The record count matches the extents, so the data
    // itself is well formed and only the placement can cause a refusal.
    const size_t cubes = size_t(c.clip.nx) * size_t(c.clip.ny) * size_t(c.clip.nz);
    const auto data = ClipboardBytes(c.clip.nx, c.clip.ny, c.clip.nz, cubes);
    const auto before = MarkedMap();
    auto map = MarkedMap();

    EXPECT_EQ(PasteInto(*map, data, c.target), c.expected);

    if (c.expected != Result::Pasted) {
        EXPECT_TRUE(*map == *before);
        return;
    }
    // Every cube of the box holds its record in stored order; every other cube is untouched.
    size_t changed = 0;
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            for (int x = 0; x < MapGrid::Width; ++x) {
                // Offsets from the target's low corner: k along x, j along y, i along z.
                const int k = x - c.target.x0, j = y - c.target.y0, i = z - c.target.z0;
                // The box is measured by the clip, not by the target, because a one-cube target
                // only marks the corner where a larger clip starts. A 3 x 2 x 2 clip at 100,50,1
                // covers x 100 to 102, y 50 to 51 and z 1 to 2.
                const bool inBox =
                    k >= 0 && k < c.clip.nx && j >= 0 && j < c.clip.ny && i >= 0 && i < c.clip.nz;
                if (!inBox) {
                    // ASSERT stops at the first wrong cube; EXPECT could report a failure for
                    // nearly every cube of the grid.
                    ASSERT_EQ(map->grid.At(x, y, z), MarkedBlock(x, y, z))
                        << x << "," << y << "," << z;
                    continue;
                }
                ++changed;
                // Records run along x first, then y, then z. In the 3 x 2 x 2 clip the cube at
                // offsets k=1, j=1, i=1 takes record (1*2+1)*3+1 = 10.
                ASSERT_EQ(map->grid.At(x, y, z),
                          ClipboardRecord(size_t((i * c.clip.ny + j) * c.clip.nx + k)))
                    << x << "," << y << "," << z;
            }
    // The loops visit only cubes inside the grid, so a box wrongly accepted while hanging over the
    // edge would give a smaller count here.
    EXPECT_EQ(changed, cubes);
}

// Edit is called here without Check before it and applied without Pack, so refusal and exact undo
// are shown not to depend on either step.
TEST_P(ClipboardPastePlacement, RevertsExactly) {
    const PlacementCase& c = GetParam();
    const size_t cubes = size_t(c.clip.nx) * size_t(c.clip.ny) * size_t(c.clip.nz);
    const auto data = ClipboardBytes(c.clip.nx, c.clip.ny, c.clip.nz, cubes);
    auto map = MarkedMap();
    const auto original = MarkedMap();

    MapEdit edit = ClipboardPaste::Edit(data, c.target, map->grid);
    if (c.expected != Result::Pasted) {
        EXPECT_TRUE(edit.IsEmpty());
        return;
    }
    ASSERT_TRUE(edit.ApplyTo(*map));
    // Without this, an edit that did nothing would pass the comparison after the revert.
    EXPECT_FALSE(*map == *original);
    ASSERT_TRUE(edit.RevertOn(*map));
    EXPECT_TRUE(*map == *original);
}

// The edge cases turn on inclusive ends: two cubes from x=254 end at 255 and fit, while two from
// 255 would need 256. A row of three and a column of three hold equally many cubes but differ in
// shape. A target of matching shape that reaches x=256 gives WontFit, not WrongShape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardPastePlacement,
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
        PlacementCase{
            "SameShapeReachingOutside", {2, 1, 1}, {255, 3, 0, 256, 3, 0}, Result::WontFit},
        PlacementCase{"OneCubeOutsideTheGrid", {1, 1, 1}, {-1, 3, 0, -1, 3, 0}, Result::WontFit},
        PlacementCase{"EmptySelection", {1, 1, 1}, {5, 5, 0, 4, 5, 0}, Result::NoSelection}),
    [](const ::testing::TestParamInfo<PlacementCase>& testInfo) { return testInfo.param.name; });

TEST(ClipboardPaste, CopyThenPasteElsewhereMovesTheBlocks) {
    const auto source = MarkedGrid();
    const Selection from{3, 4, 1, 6, 5, 3};
    // The box spans 4 columns, 2 rows and 3 layers, so 24 blocks are copied.
    const auto bytes = ClipboardBlock::Serialise(*source, from);
    auto map = std::make_unique<CityMap>();

    ASSERT_EQ(PasteInto(*map, bytes, {200, 100, 2, 200, 100, 2}), Result::Pasted);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(map->grid.At(200 + k, 100 + j, 2 + i), MarkedBlock(3 + k, 4 + j, 1 + i));
    // The pasted columns are 200 to 203; the cubes on either side must stay as they were in the
    // new map.
    EXPECT_TRUE(map->grid.At(199, 100, 2).IsEmpty());
    EXPECT_TRUE(map->grid.At(204, 100, 2).IsEmpty());
}

TEST(ClipboardPaste, LongerDataUsesWhatTheHeaderSays) {
    const auto data = ClipboardBytes(1, 1, 1, 3); // two records more than the header names
    auto map = MarkedMap();
    ASSERT_EQ(PasteInto(*map, data, {9, 9, 0, 9, 9, 0}), Result::Pasted);
    EXPECT_EQ(map->grid.At(9, 9, 0), ClipboardRecord(0));
    // This neighbour would hold the second record if the length of the data, not the header,
    // decided the width.
    EXPECT_EQ(map->grid.At(10, 9, 0), MarkedBlock(10, 9, 0));
}

TEST(ClipboardPaste, BadDataIsReportedBeforeTheShapeAndNoSelectionFirst) {
    // The header asks for three records and only two follow, which makes the data bad.
    const auto data = ClipboardBytes(3, 1, 1, 2);
    // The target is a column of three while the header names a row of three, so the shape is wrong
    // too; the bad data has to win.
    EXPECT_EQ(ClipboardPaste::Check(data, {0, 0, 0, 0, 2, 0}), Result::BadData);
    // With z0 above z1 the selection is empty, and that outranks both other faults.
    EXPECT_EQ(ClipboardPaste::Check(data, {0, 0, 1, 0, 2, 0}), Result::NoSelection);
}

TEST(ClipboardPaste, EveryResultButPastedHasAMessage) {
    EXPECT_EQ(ClipboardPaste::Message(Result::Pasted), nullptr);
    // The list is written by hand, so a new Result value has to be added here to be covered.
    for (Result r : {Result::NoSelection, Result::BadData, Result::WontFit, Result::WrongShape})
        EXPECT_NE(ClipboardPaste::Message(r), nullptr);
}

// ---- Hostile data ---------------------------------------------------------------------------

class ClipboardPasteHostile : public ::testing::TestWithParam<HostileClipboardCase> {};

// A paste asks first only when the blocks name a style other than the map's.
TEST(ClipboardPaste, AsksBeforePastingBlocksOfAnotherStyle) {
    const std::string mine(64, 'a'), theirs(64, 'b');
    // The cases give both styles the same file name and vary only the digest, so the digest must
    // decide whether the styles match.
    auto tagged = [](const std::string& name, const std::string& digest) {
        return ClipboardStyleTag{name, digest}.Encode();
    };
    const std::string question = "These blocks were copied from a map drawn with STYLE003.gry. "
                                 "Their tiles will show this style's pictures. Paste anyway?";
    const struct {
        const char* name;
        std::vector<uint8_t> tag;
        std::string mapStyle;
        std::optional<std::string> asked;
    } cases[] = {
        {"the same style", tagged("STYLE003.gry", mine), mine, std::nullopt},
        {"another style", tagged("STYLE003.gry", theirs), mine, question},
        {"the map's style not known", tagged("STYLE003.gry", theirs), "", question},
        {"no tag", {}, mine, std::nullopt},
        {"a tag that does not read", {'x', '\n', 'y'}, mine, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<UiText> asked = ClipboardPaste::StyleQuestion(c.tag, c.mapStyle);
        // Turning the UiText into its English text lets one comparison cover both whether a
        // question is asked and how it is worded.
        EXPECT_EQ(asked ? std::optional<std::string>(asked->English()) : std::nullopt, c.asked);
    }
}

TEST_P(ClipboardPasteHostile, IsRefusedAndChangesNothing) {
    const HostileClipboardCase& c = GetParam();
    const auto before = MarkedMap();
    auto map = MarkedMap();
    // Both placements: a one-cube selection and one of the header's shape where that is small.
    EXPECT_EQ(PasteInto(*map, c.data, {0, 0, 0, 0, 0, 0}), Result::BadData);
    // The second paste reuses the same map, which works because a refused paste must leave it
    // unchanged. Bad data has to be reported whatever the selection's shape.
    EXPECT_EQ(PasteInto(*map, c.data, {0, 0, 0, 1, 1, 0}), Result::BadData);
    EXPECT_TRUE(*map == *before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardPasteHostile, ::testing::ValuesIn(HostileClipboardCases()),
                         [](const ::testing::TestParamInfo<HostileClipboardCase>& testInfo) {
                             return testInfo.param.name;
                         });

} // namespace
} // namespace t7
