// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaintStroke.h"

#include "core/document/MapDocument.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "fixtures/EditFixtures.h"
#include "fixtures/QuietDocumentUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace t7 {
namespace {

// Checks a single paint stroke, which is created with the kind of its first face, takes only faces
// of that kind and paints each once. The first test calls Paint without applying the edits, to
// look at what the stroke itself remembers. The second passes the edits to a MapDocument as steps
// and checks that together they undo and redo as one.
constexpr PaintFaces::HiddenLayers AllShown{};
const TileBrush Brush{77, 2, 66, true};

// A row of cubes with every face along row 8 of layer 5.
std::unique_ptr<CityMap> RowMap() {
    auto map = std::make_unique<CityMap>();
    for (int x = 0; x < 60; ++x)
        map->grid.At(x, 8, 5) = EveryFieldBlock();
    return map;
}

TEST(PaintStrokeTest, AStrokePaintsOnlyFacesOfItsFirstFacesKindEachOnce) {
    struct Case {
        const char* name;
        CubeFace first;
        CubeFace later;
        bool takes;
    };
    const Case cases[] = {
        {"lid after lid", CubeFace::Lid, CubeFace::Lid, true},
        {"side after lid", CubeFace::Lid, CubeFace::TopSide, false},
        {"lid after side", CubeFace::LeftSide, CubeFace::Lid, false},
        {"the same way", CubeFace::BottomSide, CubeFace::BottomSide, true},
        {"the opposite way", CubeFace::BottomSide, CubeFace::TopSide, false},
        {"a turn", CubeFace::LeftSide, CubeFace::TopSide, false},
    };
    // One map serves all cases because no edit is applied to it; what has been painted is known
    // only to the stroke, which is new in each case.
    const auto map = RowMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintStroke stroke(c.first);
        EXPECT_FALSE(stroke.Paint(map->grid, {1, 8, 5, c.first}, Brush, AllShown).IsEmpty());
        EXPECT_EQ(stroke.Takes(c.later), c.takes);
        // Column 2 has not been painted by this stroke, so an empty edit here can only come from
        // the kind of face. A refused face is not counted either, hence 1 instead of 2.
        EXPECT_EQ(stroke.Paint(map->grid, {2, 8, 5, c.later}, Brush, AllShown).IsEmpty(), !c.takes);
        EXPECT_EQ(stroke.FaceCount(), c.takes ? 2u : 1u);
    }
    // The pointer coming back over a face does not paint it again; nor is air painted.
    PaintStroke stroke(CubeFace::Lid);
    EXPECT_FALSE(stroke.Paint(map->grid, {1, 8, 5, CubeFace::Lid}, Brush, AllShown).IsEmpty());
    // The grid still shows the unpainted lid, so the empty edit comes from the stroke's own record
    // of its faces and not from the lid already looking right.
    EXPECT_TRUE(stroke.Paint(map->grid, {1, 8, 5, CubeFace::Lid}, Brush, AllShown).IsEmpty());
    EXPECT_TRUE(stroke.Paint(map->grid, {1, 9, 5, CubeFace::Lid}, Brush, AllShown).IsEmpty());
    EXPECT_EQ(stroke.FaceCount(), 1u);
}

// The edits of a stroke made as the document's steps are one undo step, which takes every face
// back; its memory grows with the faces painted.
TEST(PaintStrokeTest, AStrokeMadeStepByStepIsOneUndoStep) {
    auto map = RowMap();
    const MapGrid before = map->grid;
    CZantStyle style;
    QuietDocumentUi ui;
    MapDocument doc(*map, style, ui);

    PaintStroke stroke(CubeFace::Lid);
    MapGrid expected = before;
    for (int x = 0; x < 50; ++x) {
        // Paint reads the live grid, which the document has already changed with the earlier
        // steps, so each step fits the map as it stands.
        MapEdit step = stroke.Paint(map->grid, {x, 8, 5, CubeFace::Lid}, Brush, AllShown);
        ASSERT_FALSE(step.IsEmpty()) << x;
        // The step is moved into the document, so it has to be checked for emptiness before this
        // line.
        ASSERT_TRUE(doc.ApplyStep(std::move(step), "Paint"));
        Brush.PaintOnto(expected.At(x, 8, 5), CubeFace::Lid);
    }
    // Closes the run of steps; after it the 50 edits count as the one undo step named Paint.
    doc.FinishSteps();
    EXPECT_TRUE(map->grid == expected);
    EXPECT_EQ(doc.UndoName(), "Paint");
    // The joined edit may cost at most 12,800 bytes, 256 for each of its 50 faces.
    EXPECT_LT(doc.LastEdit().ByteCost(), 50 * 256u);
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(map->grid == before);
    // Nothing is left to undo after a single Undo, so no step was recorded separately.
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(map->grid == expected);
}

} // namespace
} // namespace t7
