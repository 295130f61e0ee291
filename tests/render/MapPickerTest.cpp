// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/TestView.h"

#include "core/style/CZantStyle.h"
#include "fixtures/RenderFixtures.h"
#include "render/MapPicker.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace t7 {
namespace {

using F = RenderFixtures;
using Hit = CubeHit;

std::string Describe(const std::optional<Hit>& hit) {
    if (!hit)
        return "nothing";
    return "(" + std::to_string(hit->x) + ", " + std::to_string(hit->y) + ", " +
           std::to_string(hit->z) + ") face " + std::to_string(int(hit->face));
}

Block FullCube() {
    Block b;
    b.lid = 1;
    b.top = b.bottom = b.left = b.right = 1;
    return b;
}

class MapPickerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test.created); }

    std::optional<Hit> Pick(int x = 320, int y = 240) {
        const std::optional<Hit> hit = picker.PickCube(test.context, map, state, x, y);
        if (hit) {
            EXPECT_TRUE(hit->x >= 0 && hit->x <= 255 && hit->y >= 0 && hit->y <= 255 &&
                        hit->z >= 0 && hit->z <= 5);
        }
        return hit;
    }

    // Eye level with the middle of layer 0, looking north along column 128 (the screen's
    // middle column with the start-up camera and 10 cubes); the region's rows run away from the
    // eye, row y0 nearest.
    void LookNorthAlongTheGround() {
        state.rotationX = -90;
        state.cameraZ = 0.5f;
    }

    TestView test;
    MapPicker picker;
    CityMap map;
    ViewState state;
};

// The answer is the face drawn last under the pointer, not the nearest: within a layer the
// larger column, then in a column the smaller row number, then lid, top, bottom, left, right.
TEST_F(MapPickerTest, TheLastFaceDrawnUnderThePointerWins) {
    LookNorthAlongTheGround(); // rows 123 (nearest) to 114
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> cubes; // x, y, flat
        int pointX;
        std::optional<Hit> expected;
    };
    const Case cases[] = {
        {"one cube: its south side is drawn after its north side",
         {{128, 123, 0}},
         320,
         Hit{128, 123, 0, CubeFace::BottomSide}},
        {"three cubes in a row: the farthest, smallest row number",
         {{128, 123, 0}, {128, 120, 0}, {128, 117, 0}},
         320,
         Hit{128, 117, 0, CubeFace::BottomSide}},
        {"the farthest is flat: it has no south side",
         {{128, 123, 0}, {128, 117, 1}},
         320,
         Hit{128, 117, 0, CubeFace::TopSide}},
        {"a far cube in the next column beats a near one",
         {{128, 123, 0}, {129, 114, 0}},
         380,
         Hit{129, 114, 0, CubeFace::BottomSide}},
        {"the same pointer without the far cube",
         {{128, 123, 0}},
         380,
         Hit{128, 123, 0, CubeFace::BottomSide}},
        {"nothing under the pointer", {{126, 123, 0}}, 320, std::nullopt},
    };
    for (const Case& c : cases) {
        map = {};
        for (const auto& [x, y, flat] : c.cubes) {
            Block b = FullCube();
            b.SetFlat(flat != 0);
            map.grid.At(x, y, 0) = b;
        }
        EXPECT_EQ(Describe(Pick(c.pointX)), Describe(c.expected)) << c.name;
    }
}

// Layers go from 5 up to 0, so a higher layer wins even where a lower one is nearer the eye.
TEST_F(MapPickerTest, AnUpperLayerWinsAndHiddenLayersAreNeverPicked) {
    Block lidOnly;
    lidOnly.lid = 1;
    map.grid.At(128, 118, 0) = lidOnly; // the middle of the screen at the start-up view
    map.grid.At(128, 118, 1) = lidOnly;
    struct Case {
        const char* name;
        float rotationX;
        std::array<bool, 6> hidden;
        std::optional<Hit> expected;
    };
    const Case cases[] = {
        {"from above", 0, {}, Hit{128, 118, 0, CubeFace::Lid}},
        {"from below, layer 1 nearer", 180, {}, Hit{128, 118, 0, CubeFace::Lid}},
        {"layer 0 hidden", 0, {1, 0, 0, 0, 0, 0}, Hit{128, 118, 1, CubeFace::Lid}},
        {"layers 0 and 1 hidden", 0, {1, 1, 0, 0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        state.rotationX = c.rotationX;
        state.layerHidden = c.hidden;
        EXPECT_EQ(Describe(Pick()), Describe(c.expected)) << c.name;
    }
}

TEST_F(MapPickerTest, APickOutsideTheMapFindsNothing) {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            map.grid.At(x, y, 0).lid = 1;
    EXPECT_TRUE(Pick());
    state.cameraX = -500;
    EXPECT_FALSE(Pick());
    state.cameraX = 128;
    state.cameraY = 400;
    EXPECT_FALSE(Pick());
}

// 36 faces lie under the pointer, more than the 25 hit records of the first buffer: the pick
// is repeated with room for all of them rather than reporting nothing.
TEST_F(MapPickerTest, MoreHitsThanTheBufferHoldsStillGiveTheLastHit) {
    LookNorthAlongTheGround();
    state.columnsDrawn = state.rowsDrawn = 18; // columns 119..136, rows 119 down to 102
    for (int y = 102; y <= 119; ++y)
        map.grid.At(128, y, 0) = FullCube();
    EXPECT_EQ(Describe(Pick()), Describe(Hit{128, 102, 0, CubeFace::BottomSide}));
}

TEST_F(MapPickerTest, PickingRestoresMatricesCullingAndRenderMode) {
    map.grid.At(128, 118, 0) = FullCube();
    test.context.MakeCurrent();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    std::array<float, 16> projection{}, modelView{}, after{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());

    ASSERT_TRUE(Pick());
    glGetFloatv(GL_PROJECTION_MATRIX, after.data());
    EXPECT_EQ(after, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, after.data());
    EXPECT_EQ(after, modelView);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    GLint mode = 0, matrixMode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(mode, GL_RENDER);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// What is picked is what is drawn: across the screen of a tilted view of lids on two layers,
// every pick names a cube whose lid is drawn at that point. (Where a nearer face hides a later
// one, as a raised slope can, the later one is picked: that is the rule, not a fault.)
TEST_F(MapPickerTest, PicksAgreeWithTheDrawnFrame) {
    CZantStyle style;
    F::SolidStyle(style, 16, 8);
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 160; ++x) {
            Block& b = map.grid.At(x, y, (x * 7 + y * 3) % 2);
            b.lid = uint8_t(1 + (x * 5 + y * 11) % 15);
        }
    state.cameraX = 130;
    state.cameraY = 140; // columns 115..144, rows 125 down to 96
    state.rotationX = 345;
    state.rotationZ = 20;
    state.columnsDrawn = state.rowsDrawn = 30;
    state.cameraZ = -10;
    state.selection = {0, 0, 0, 0, 0, 0};
    const FrameImage frame = test.Draw(map, style, state);
    int checked = 0;
    for (int py = 20; py < 480; py += 37)
        for (int px = 20; px < 640; px += 41) {
            const auto hit = Pick(px, py);
            if (!hit || hit->face != CubeFace::Lid)
                continue;
            // The pick window (2 x 2 pixels, centred on a pixel corner) may just touch a lid
            // whose pixels start beside it; look for the hit's colour within 2 pixels.
            const uint32_t lid = F::LidRgb(map.grid.At(hit->x, hit->y, hit->z).lid);
            bool seen = false;
            for (int dy = -2; dy <= 2 && !seen; ++dy)
                for (int dx = -2; dx <= 2 && !seen; ++dx)
                    seen = frame.Rgb(px + dx, py + dy) == lid;
            EXPECT_TRUE(seen) << "at " << px << ", " << py << ": " << Describe(hit) << " lid "
                              << int(map.grid.At(hit->x, hit->y, hit->z).lid) << " pixel "
                              << std::hex << frame.Rgb(px, py) << " wanted " << lid << std::dec;
            ++checked;
        }
    EXPECT_GT(checked, 100);
}

// ---- Objects ----------------------------------------------------------------------------------

class MapObjectPickerTest : public MapPickerTest {
protected:
    void SetUp() override {
        MapPickerTest::SetUp();
        F::SolidStyle(style, 4, 4);
        F::AddObject(style, F::LeftHalfClear(32, 16, F::Opaque(0x00FF80)));
        F::AddCar(style, F::Solid(16, 16, F::Opaque(0x8000FF)));
        picker.SetWarningBeep([this] { ++beeps; });
    }
    // Centred on cube (column, row), which is (128, 118) at the middle of the screen.
    static MapObject Placed(int column, int row, uint8_t type, bool car, uint16_t z = 0) {
        MapObject o;
        o.x = uint16_t(64 * column + 32);
        o.y = uint16_t(64 * row + 32);
        o.z = z;
        o.type = type;
        o.remap = car ? 0x80 : 0;
        return o;
    }
    std::optional<int> PickObject(int x = 320, int y = 240) {
        return picker.PickObject(test.context, map, style, state, x, y);
    }
    CZantStyle style;
    int beeps = 0;
};

TEST_F(MapObjectPickerTest, TheLaterOfOverlappingObjectsWinsWholeRectangleCounting) {
    map.objects.push_back(Placed(128, 118, 0, false)); // 32 x 16, its left half clear
    map.objects.push_back(Placed(128, 118, 0, true));  // 16 x 16 on top of it
    EXPECT_EQ(PickObject(), std::optional<int>(1));
    // Left of the car, on the object's clear half (a fifth of a cube is 12 pixels here).
    EXPECT_EQ(PickObject(308), std::optional<int>(0));
    EXPECT_EQ(PickObject(340, 100), std::nullopt);
    std::swap(map.objects[0], map.objects[1]);
    EXPECT_EQ(PickObject(), std::optional<int>(1));
    EXPECT_EQ(beeps, 0);
}

TEST_F(MapObjectPickerTest, CarsWithoutRecordsBeepAndObjectsWithoutImagesAreSkipped) {
    map.objects.push_back(Placed(128, 118, 0, false));
    map.objects.push_back(Placed(128, 118, 5, true));  // no car 5
    map.objects.push_back(Placed(128, 118, 9, false)); // no object type 9
    EXPECT_EQ(PickObject(), std::optional<int>(0));
    EXPECT_EQ(beeps, 1);
}

TEST_F(MapObjectPickerTest, ObjectsArePickedOnAnyLayerAndOnlyInTheRegion) {
    map.objects.push_back(Placed(128, 118, 0, false, 4 * 64)); // on layer 4
    state.layerHidden = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(PickObject(), std::optional<int>(0));
    // Moved beyond the region's extra column: not drawn, not picked.
    state.cameraX = 100;
    EXPECT_EQ(PickObject(), std::nullopt);
}

} // namespace
} // namespace t7
