// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/TestView.h"

#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/ReferenceMapRenderer.h"
#include "fixtures/RenderFixtures.h"
#include "render/MapRenderer.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace t7 {
namespace {

using F = RenderFixtures;

constexpr uint32_t Black = 0x000000;
constexpr uint32_t OutlineRed = 0xFF0000;

std::string Hex(uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", rgb);
    return text;
}

// The colour a texel takes under the selection tint (255, 64, 64).
uint32_t Tinted(uint32_t rgb) {
    const uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r << 16 | (g * 64 + 127) / 255 << 8 | (b * 64 + 127) / 255;
}

bool Near(uint32_t a, uint32_t b, int tolerance = 1) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// True when some pixel within radius of (x, y) has colour rgb.
bool FoundNear(const FrameImage& frame, int x, int y, uint32_t rgb, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (frame.Rgb(x + dx, y + dy) == rgb)
                return true;
    return false;
}

void ExpectSameFrames(const FrameImage& fast, const FrameImage& reference, const char* name) {
    ASSERT_EQ(fast.Width(), reference.Width());
    ASSERT_EQ(fast.Height(), reference.Height());
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < fast.Height(); ++y)
        for (int x = 0; x < fast.Width(); ++x)
            if (fast.Rgb(x, y) != reference.Rgb(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << name << ": first at " << firstX << ", " << firstY << ": "
                            << Hex(fast.Rgb(firstX, firstY)) << " instead of "
                            << Hex(reference.Rgb(firstX, firstY));
}

class MapRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test.created);
        F::SolidStyle(style, 8, 8);
        // Keep the outline far away unless a test is about it.
        state.selection = {0, 0, 0, 0, 0, 0};
    }

    // With 4 x 4 cubes around the camera's start position (columns 126..129, rows 126..123) the
    // cube (128, 124) is the one at the centre of the screen, X = 0, Y = 0.
    void SmallRegion() { state.columnsDrawn = state.rowsDrawn = 4; }

    FrameImage Draw() { return test.Draw(map, style, state); }
    TestView::Point At(double X, double Y, double Z) { return test.Project(state, X, Y, Z); }
    uint32_t PixelAt(const FrameImage& frame, double X, double Y, double Z) {
        const TestView::Point p = At(X, Y, Z);
        return frame.Rgb(p.x, p.y);
    }

    TestView test;
    CZantStyle style;
    CityMap map;
    ViewState state;
};

// ---- Where the region lands -------------------------------------------------------------------

TEST_F(MapRendererTest, RegionIsCentredOnTheCameraWithRowsRunningNorth) {
    SmallRegion();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            map.grid.At(x, y, 0).lid = 1;
    map.grid.At(128, 124, 0).lid = 2; // centre
    map.grid.At(129, 124, 0).lid = 3; // one column east
    map.grid.At(128, 123, 0).lid = 4; // one row up the map, which is north
    map.grid.At(126, 126, 0).lid = 5; // first column, first row: the south-west corner
    const FrameImage frame = Draw();

    // One cube is 240 / (15 tan 15 deg) = 59.7 pixels at the top of layer 0, 15 units away.
    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {
        {320, 240, F::LidRgb(2)},
        {380, 240, F::LidRgb(3)},
        {320, 180, F::LidRgb(4)},
        {200, 360, F::LidRgb(5)},
        {260, 240, F::LidRgb(1)},
        // The edges of the 4 x 4 region: X from -2.5 to 1.5, Y from -2.5 to 1.5.
        {175, 200, F::LidRgb(1)},
        {167, 200, Black},
        {405, 200, F::LidRgb(1)},
        {414, 200, Black},
        {250, 155, F::LidRgb(1)},
        {250, 146, Black},
        {300, 385, F::LidRgb(1)},
        {300, 394, Black},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Hex(frame.Rgb(p.x, p.y)), Hex(p.rgb)) << "at " << p.x << ", " << p.y;
}

TEST_F(MapRendererTest, OnlyMapColumnsAndRowsAreDrawnAtTheBorder) {
    SmallRegion();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            map.grid.At(x, y, 0).lid = 1;
    struct Case {
        const char* name;
        float cameraX, cameraY;
        double emptyX, emptyY; // the middle of a region cube outside the map
        double litX, litY;     // the middle of one inside
    };
    const Case cases[] = {
        {"column -1", 1, 128, -2, 0, -1, 0},   // x0 = -1
        {"column 256", 256, 128, 0, 0, -1, 0}, // x0 = 254: columns 254, 255, 256, 257
        {"row 256", 128, 258, 0, -2, 0, -1},   // y0 = 256, the first (southern) row
        {"row -1", 128, 3, 0, 0, 0, -1},       // y0 = 1: rows 1, 0, -1, -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.cameraX = c.cameraX;
        state.cameraY = c.cameraY;
        const FrameImage frame = Draw();
        EXPECT_EQ(Hex(PixelAt(frame, c.emptyX, c.emptyY, 0)), Hex(Black));
        EXPECT_EQ(Hex(PixelAt(frame, c.litX, c.litY, 0)), Hex(F::LidRgb(1)));
    }
    // Wholly outside the map: nothing but the clear colour.
    state.cameraX = -1000;
    const FrameImage frame = Draw();
    for (int y = 0; y < frame.Height(); y += 7)
        for (int x = 0; x < frame.Width(); x += 7)
            ASSERT_EQ(frame.Rgb(x, y), Black);
}

// ---- Orientation of lids and sides ----------------------------------------------------------

TEST_F(MapRendererTest, LidRotationTurnsTheTileClockwiseSeenFromAbove) {
    SmallRegion();
    const uint32_t tl = 0xFF0000, tr = 0x00FF00, bl = 0x0000FF, br = 0xFFFF00;
    style.lidTiles[6] =
        F::Quadrants(64, 64, F::Opaque(tl), F::Opaque(tr), F::Opaque(bl), F::Opaque(br));
    struct Case {
        int rotation;
        uint32_t northWest, northEast, southWest, southEast;
    };
    const Case cases[] = {
        {0, tl, tr, bl, br},
        {1, bl, tl, br, tr},
        {2, br, bl, tr, tl},
        {3, tr, br, tl, bl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        Block& b = map.grid.At(128, 124, 0);
        b.lid = 6;
        b.SetLidRotation(c.rotation);
        test.renderer.StyleChanged();
        const FrameImage frame = Draw();
        EXPECT_EQ(Hex(PixelAt(frame, -0.25, 0.25, 0)), Hex(c.northWest));
        EXPECT_EQ(Hex(PixelAt(frame, 0.25, 0.25, 0)), Hex(c.northEast));
        EXPECT_EQ(Hex(PixelAt(frame, -0.25, -0.25, 0)), Hex(c.southWest));
        EXPECT_EQ(Hex(PixelAt(frame, 0.25, -0.25, 0)), Hex(c.southEast));
    }
}

TEST_F(MapRendererTest, SidesShowUprightTilesAndFlipsMirrorThem) {
    SmallRegion();
    const uint32_t tl = 0xFF0000, tr = 0x00FF00, bl = 0x0000FF, br = 0xFFFF00;
    style.sideTiles[6] =
        F::Quadrants(64, 64, F::Opaque(tl), F::Opaque(tr), F::Opaque(bl), F::Opaque(br));
    Block& b = map.grid.At(128, 124, 0);
    b.left = b.right = b.top = b.bottom = 6;

    struct Face {
        const char* name;
        float rotationX, rotationY; // a view that looks at the face from outside
        double centreX, centreY;    // of the face, relative to the cube centre
        double rightX, rightY;      // the viewer's right along the face
        bool leftRightFlip;         // which flip bit applies
    };
    const Face faces[] = {
        {"bottom (south)", -30, 0, 0, -0.5, 1, 0, false},
        {"top (north)", 30, 0, 0, 0.5, -1, 0, false},
        {"left (west)", 0, 30, -0.5, 0, 0, -1, true},
        {"right (east)", 0, -30, 0.5, 0, 0, 1, true},
    };
    for (const Face& f : faces)
        for (bool flip : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (flip ? " flipped" : ""));
            state.rotationX = f.rotationX;
            state.rotationY = f.rotationY;
            b.SetFlipLeftRight(f.leftRightFlip && flip);
            b.SetFlipTopBottom(!f.leftRightFlip && flip);
            const FrameImage frame = Draw();
            auto sample = [&](double across, double up) {
                return PixelAt(frame, f.centreX + across * f.rightX, f.centreY + across * f.rightY,
                               -0.5 + up);
            };
            EXPECT_EQ(Hex(sample(-0.25, 0.25)), Hex(flip ? tr : tl));
            EXPECT_EQ(Hex(sample(0.25, 0.25)), Hex(flip ? tl : tr));
            EXPECT_EQ(Hex(sample(-0.25, -0.25)), Hex(flip ? br : bl));
            EXPECT_EQ(Hex(sample(0.25, -0.25)), Hex(flip ? bl : br));
        }
}

// ---- Layers, flat blocks, selection ----------------------------------------------------------

TEST_F(MapRendererTest, HiddenLayersDrawNeitherLidsNorSides) {
    SmallRegion();
    map.grid.At(128, 124, 0).lid = 1;
    map.grid.At(128, 124, 1).lid = 2;
    map.grid.At(128, 124, 1).bottom = 3; // the south side of the lower cube, seen when tilted
    struct Case {
        std::array<bool, 6> hidden;
        uint32_t centre;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, F::LidRgb(1)},
        {{1, 0, 0, 0, 0, 0}, F::LidRgb(2)},
        {{1, 1, 0, 0, 0, 0}, Black},
        {{0, 1, 0, 0, 0, 0}, F::LidRgb(1)},
    };
    for (const Case& c : cases) {
        state.layerHidden = c.hidden;
        const FrameImage frame = Draw();
        EXPECT_EQ(Hex(frame.Rgb(320, 240)), Hex(c.centre))
            << "hidden " << c.hidden[0] << c.hidden[1];
    }
    state.rotationX = -30;
    state.layerHidden = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(Hex(PixelAt(Draw(), 0, -0.5, -1.5)), Hex(F::SideRgb(3)));
    state.layerHidden = {1, 1, 0, 0, 0, 0};
    EXPECT_EQ(Hex(PixelAt(Draw(), 0, -0.5, -1.5)), Hex(Black));
}

// A flat block's lid leaves its transparent texels out, so the lid below shows through; a solid
// block draws them black. All lids of one tile in a layer follow the block that started the
// tile's batch, the first in scan order (columns west to east, then rows south to north).
TEST_F(MapRendererTest, FlatLidsAreSeeThroughByTheBatchThatStartsThem) {
    SmallRegion();
    style.lidTiles[7] = F::LeftHalfClear(64, 64, F::Opaque(0xFF8000));
    for (int x : {128, 129})
        map.grid.At(x, 124, 1).lid = 2; // solid ground below
    struct Case {
        const char* name;
        bool firstFlat, secondFlat;
        uint32_t leftHalf; // what both lids show in their clear half
    };
    const Case cases[] = {
        {"solid, solid", false, false, Black},
        {"flat, flat", true, true, F::LidRgb(2)},
        {"solid then flat", false, true, Black},
        {"flat then solid", true, false, F::LidRgb(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block& first = map.grid.At(128, 124, 0); // column 128 is scanned before column 129
        Block& second = map.grid.At(129, 124, 0);
        first.lid = second.lid = 7;
        first.SetFlat(c.firstFlat);
        second.SetFlat(c.secondFlat);
        const FrameImage frame = Draw();
        for (double X : {0.0, 1.0}) {
            EXPECT_EQ(Hex(PixelAt(frame, X - 0.25, 0, 0)), Hex(c.leftHalf)) << "X " << X;
            EXPECT_EQ(Hex(PixelAt(frame, X + 0.25, 0, 0)), Hex(0xFF8000)) << "X " << X;
        }
    }
}

// A flat block has only its top (north) and left (west) sides, visible from both sides.
TEST_F(MapRendererTest, FlatBlocksShowOnlyTopAndLeftSidesFromBothSides) {
    SmallRegion();
    Block& b = map.grid.At(128, 124, 0);
    b.top = 1;
    b.bottom = 2;
    b.left = 3;
    b.right = 4;
    // Views from 30 degrees off the vertical; the probe is the middle of one side face. Seen
    // from the south, the middle of the north face is reached through the open top.
    struct Case {
        const char* name;
        float rotationX, rotationY;
        double X, Y;
        bool flat;
        uint32_t rgb;
    };
    const Case cases[] = {
        {"solid from the south: its bottom side", -30, 0, 0, -0.5, false, F::SideRgb(2)},
        {"flat from the south: no bottom side", -30, 0, 0, -0.5, true, Black},
        {"solid from the south: the top side faces away", -30, 0, 0, 0.5, false, Black},
        {"flat from the south: the top side from behind", -30, 0, 0, 0.5, true, F::SideRgb(1)},
        {"solid from the east: its right side", 0, -30, 0.5, 0, false, F::SideRgb(4)},
        {"flat from the east: no right side", 0, -30, 0.5, 0, true, Black},
        {"flat from the east: the left side from behind", 0, -30, -0.5, 0, true, F::SideRgb(3)},
        {"flat from the north", 30, 0, 0, 0.5, true, F::SideRgb(1)},
        {"flat from the west", 0, 30, -0.5, 0, true, F::SideRgb(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.SetFlat(c.flat);
        state.rotationX = c.rotationX;
        state.rotationY = c.rotationY;
        EXPECT_EQ(Hex(PixelAt(Draw(), c.X, c.Y, -0.5)), Hex(c.rgb));
    }
}

TEST_F(MapRendererTest, SelectedCubesAreTintedAndOutlinedOverEverything) {
    SmallRegion();
    for (int x = 126; x < 130; ++x)
        for (int y = 123; y < 127; ++y) {
            map.grid.At(x, y, 0).lid = 1;
            map.grid.At(x, y, 5).lid = 2;
        }
    state.selection = {128, 124, 0, 128, 124, 0};
    FrameImage frame = Draw();
    EXPECT_TRUE(Near(PixelAt(frame, 0, 0, 0), Tinted(F::LidRgb(1))))
        << Hex(PixelAt(frame, 0, 0, 0)) << " for " << Hex(Tinted(F::LidRgb(1)));
    EXPECT_EQ(Hex(PixelAt(frame, 1, 0, 0)), Hex(F::LidRgb(1)));
    EXPECT_EQ(Hex(PixelAt(frame, 0, 1, 0)), Hex(F::LidRgb(1)));
    // The top loop of the outline runs along the cube's edges at Z = 0.
    TestView::Point edge = At(0, 0.5, 0);
    EXPECT_TRUE(FoundNear(frame, edge.x, edge.y, OutlineRed));

    // The selected cube lies on layer 5 under the lids of layer 0: its outline still shows.
    state.selection = {128, 124, 5, 128, 124, 5};
    frame = Draw();
    for (const auto& [X, Y, Z] : {std::tuple{0.0, 0.5, -5.0}, std::tuple{0.5, 0.0, -6.0}}) {
        edge = At(X, Y, Z);
        EXPECT_TRUE(FoundNear(frame, edge.x, edge.y, OutlineRed)) << X << ", " << Y << ", " << Z;
    }
    EXPECT_EQ(Hex(PixelAt(frame, 0, 0, 0)), Hex(F::LidRgb(1))); // layer 0 is not selected

    // A selection whose start exceeds its end tints nothing, but its outline is drawn as numbers.
    state.selection = {128, 124, 0, 127, 124, 0};
    frame = Draw();
    EXPECT_EQ(Hex(PixelAt(frame, 0, 0, 0)), Hex(F::LidRgb(1)));
    edge = At(-0.5, 0, 0); // the box has no width: both its X edges lie at -0.5
    EXPECT_TRUE(FoundNear(frame, edge.x, edge.y, OutlineRed));

    // Without the tint the selected cube shows as it is, inside its outline.
    state.selection = {128, 124, 0, 128, 124, 0};
    state.tintSelection = false;
    frame = Draw();
    EXPECT_EQ(Hex(PixelAt(frame, 0, 0, 0)), Hex(F::LidRgb(1)));
    edge = At(0, 0.5, 0);
    EXPECT_TRUE(FoundNear(frame, edge.x, edge.y, OutlineRed));
}

// ---- Objects and cars -------------------------------------------------------------------------

class MapRendererObjectsTest : public MapRendererTest {
protected:
    void SetUp() override {
        MapRendererTest::SetUp();
        SmallRegion();
        F::AddObject(style, F::LeftHalfClear(32, 16, F::Opaque(0x00FF80)));
        F::AddCar(style, F::Solid(16, 16, F::Opaque(0x8000FF)));
        map.grid.At(128, 124, 0).lid = 1;
        map.grid.At(129, 124, 0).lid = 1;
    }
    // At the centre of cube (column, row), a quarter cube above layer 0.
    static MapObject Placed(int column, int row, uint8_t type, bool car, uint16_t rotation = 0) {
        MapObject o;
        o.x = uint16_t(64 * column + 32);
        o.y = uint16_t(64 * row + 32);
        o.z = 0;
        o.type = type;
        o.remap = car ? 0x80 : 0;
        o.rotation = rotation;
        return o;
    }
    int beeps = 0;
};

TEST_F(MapRendererObjectsTest, SpritesLieOnTopWithTheirClearTexelsLeftOut) {
    map.objects.push_back(Placed(128, 124, 0, false));
    map.objects.push_back(Placed(129, 124, 0, true));
    const FrameImage frame = Draw();
    // The object is 32 x 16 pixels: half a cube across, its left half clear.
    EXPECT_EQ(Hex(PixelAt(frame, 0.12, 0, 0.25)), Hex(0x00FF80));
    EXPECT_EQ(Hex(PixelAt(frame, -0.12, 0, 0.25)), Hex(F::LidRgb(1)));
    EXPECT_EQ(Hex(PixelAt(frame, 0.35, 0, 0.25)), Hex(F::LidRgb(1)));
    EXPECT_EQ(Hex(PixelAt(frame, 1.0, 0, 0.25)), Hex(0x8000FF));

    state.showObjects = false;
    EXPECT_EQ(Hex(PixelAt(Draw(), 0.12, 0, 0.25)), Hex(F::LidRgb(1)));
}

TEST_F(MapRendererObjectsTest, RotationTurnsSpritesCounterClockwise) {
    map.objects.push_back(Placed(128, 124, 0, false, 256)); // a quarter turn
    const FrameImage frame = Draw();
    // The opaque right (east) half now lies to the north.
    EXPECT_EQ(Hex(PixelAt(frame, 0, 0.12, 0.25)), Hex(0x00FF80));
    EXPECT_EQ(Hex(PixelAt(frame, 0, -0.12, 0.25)), Hex(F::LidRgb(1)));
}

TEST_F(MapRendererObjectsTest, ObjectsWithoutImagesAreSkippedAndCarsWithoutRecordsBeep) {
    test.renderer.SetWarningBeep([this] { ++beeps; });
    map.objects.push_back(Placed(128, 124, 1, true));  // car 1: no such car record
    map.objects.push_back(Placed(129, 124, 7, false)); // object type 7: no such object
    map.objects.push_back(Placed(140, 124, 1, true));  // outside the region: not even looked at
    const FrameImage frame = Draw();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Hex(PixelAt(frame, 0.12, 0, 0.25)), Hex(F::LidRgb(1)));
    EXPECT_EQ(Hex(PixelAt(frame, 1.0, 0, 0.25)), Hex(F::LidRgb(1)));
    Draw();
    EXPECT_EQ(beeps, 2); // every frame
}

TEST_F(MapRendererObjectsTest, ObjectsShowOnHiddenLayersAndBeyondTheCubes) {
    MapObject low = Placed(128, 124, 0, false);
    low.z = 2 * 64; // on layer 2
    map.objects.push_back(low);
    map.objects.push_back(Placed(130, 124, 0, false)); // one column past the drawn cubes
    state.layerHidden = {1, 1, 1, 1, 1, 1};
    const FrameImage frame = Draw();
    EXPECT_EQ(Hex(PixelAt(frame, 0.12, 0, 0.25 - 2)), Hex(0x00FF80));
    EXPECT_EQ(Hex(PixelAt(frame, 2.12, 0, 0.25)), Hex(0x00FF80));
}

TEST_F(MapRendererObjectsTest, LastFrameCountsTheFacesAndSpritesSent) {
    for (int y = 123; y <= 126; ++y)
        for (int x = 126; x <= 129; ++x)
            map.grid.At(x, y, 0).lid = 1;
    map.grid.At(131, 124, 0).lid = 1; // outside the region
    map.objects.push_back(Placed(128, 124, 0, false));
    map.objects.push_back(Placed(129, 124, 0, true));
    struct Case {
        const char* name;
        void (*change)(ViewState&);
        size_t faces, sprites;
    };
    const Case cases[] = {
        {"the region's lids and both sprites", [](ViewState&) {}, 16, 2},
        {"layer 0 hidden", [](ViewState& v) { v.layerHidden[0] = true; }, 0, 2},
        {"objects left out", [](ViewState& v) { v.showObjects = false; }, 16, 0},
        {"the camera off the map", [](ViewState& v) { v.cameraX = -1000; }, 0, 0},
    };
    for (const Case& c : cases) {
        ViewState view = state;
        c.change(view);
        test.renderer.DrawFrame(test.context, map, style, view);
        EXPECT_EQ(test.renderer.LastFrame().faces, c.faces) << c.name;
        EXPECT_EQ(test.renderer.LastFrame().sprites, c.sprites) << c.name;
    }
}

TEST_F(MapRendererTest, LastFrameCountsTheCubesOfTheLayersBuiltAnew) {
    SmallRegion(); // 4 x 4 cubes a layer
    struct Step {
        const char* name;
        void (*change)(CityMap&, ViewState&);
        size_t rebuilt;
    };
    const Step steps[] = {
        {"the first frame builds every layer", [](CityMap&, ViewState&) {}, 6 * 16},
        {"the same frame again builds none", [](CityMap&, ViewState&) {}, 0},
        {"a cube of layer 2 changed",
         [](CityMap& m, ViewState&) { m.grid.At(127, 124, 2).lid = 3; }, 16},
        {"a hidden layer is not built",
         [](CityMap& m, ViewState& v) {
             v.layerHidden[1] = true;
             m.grid.At(127, 124, 1).lid = 3;
         },
         0},
        {"the camera moved one column: a new region",
         [](CityMap&, ViewState& v) { v.cameraX += 1; }, 5 * 16},
    };
    for (const Step& step : steps) {
        step.change(map, state);
        Draw();
        EXPECT_EQ(test.renderer.LastFrame().rebuiltCubes, step.rebuilt) << step.name;
    }
}

// Sprites on one level that overlap keep their stored order whatever their images: where two
// overlap, the one stored first shows (the later one fails the depth test). Three sprites of
// two images in a row, each overlapping the next: drawing the third with the first (same image)
// would put it before the second.
TEST_F(MapRendererObjectsTest, OverlappingSpritesOfOtherImagesKeepTheirStoredOrder) {
    const int red = F::AddObject(style, F::Solid(32, 32, F::Opaque(0xFF0000)));
    const int green = F::AddObject(style, F::Solid(32, 32, F::Opaque(0x00FF00)));
    auto at = [&](int px, int type) {
        MapObject o = Placed(128, 124, uint8_t(type), false);
        o.x = uint16_t(px);
        return o;
    };
    // Each is half a cube wide; they step a quarter cube east: 8192 = 128 * 64.
    map.objects = {at(8192 + 16, red), at(8192 + 32, green), at(8192 + 48, red),
                   at(8192 + 160, red)}; // and one apart, which may join the first
    const FrameImage frame = Draw();
    // Sprite k covers X from 0.25 k - 0.5 to 0.25 k, Y from -0.25 to 0.25.
    struct Probe {
        double X;
        uint32_t rgb;
    };
    const Probe probes[] = {
        {-0.4, 0xFF0000}, {-0.1, 0xFF0000}, {0.1, 0x00FF00}, {0.4, 0xFF0000}, {2.0, 0xFF0000}};
    for (const Probe& p : probes)
        EXPECT_EQ(Hex(PixelAt(frame, p.X, 0.0, 0.25)), Hex(p.rgb)) << "X " << p.X;
    ReferenceMapRenderer reference;
    reference.DrawFrame(test.context, map, style, state);
    ExpectSameFrames(frame, test.context.ReadFrame(), "overlapping sprites");
}

// ---- Styles -----------------------------------------------------------------------------------

TEST_F(MapRendererTest, TileNumbersBeyondTheStyleAndMissingStylesDrawNothing) {
    SmallRegion();
    map.grid.At(128, 124, 0).lid = 8; // the style has lids 0..7
    map.grid.At(129, 124, 0).lid = 200;
    map.grid.At(128, 123, 0).lid = 1;
    map.grid.At(128, 123, 0).bottom = 9;
    FrameImage frame = Draw();
    EXPECT_EQ(Hex(PixelAt(frame, 0, 0, 0)), Hex(Black));
    EXPECT_EQ(Hex(PixelAt(frame, 1, 0, 0)), Hex(Black));
    EXPECT_EQ(Hex(PixelAt(frame, 0, 1, 0)), Hex(F::LidRgb(1)));

    // No style at all: no cubes, but the outline.
    CZantStyle none;
    state.selection = {128, 124, 0, 128, 124, 0};
    frame = test.Draw(map, none, state);
    EXPECT_EQ(Hex(PixelAt(frame, 0, 1, 0)), Hex(Black));
    const TestView::Point edge = At(0, 0.5, 0);
    EXPECT_TRUE(FoundNear(frame, edge.x, edge.y, OutlineRed));
}

TEST_F(MapRendererTest, ReloadedStylesAreUploadedAgain) {
    SmallRegion();
    map.grid.At(128, 124, 0).lid = 1;
    EXPECT_EQ(Hex(Draw().Rgb(320, 240)), Hex(F::LidRgb(1)));

    // The same style object loaded again with other pictures.
    style.lidTiles[1] = F::Solid(64, 64, F::Opaque(0x123456));
    test.renderer.StyleChanged();
    EXPECT_EQ(Hex(Draw().Rgb(320, 240)), Hex(0x123456));

    // Another style object.
    CZantStyle other;
    F::SolidStyle(other, 8, 8);
    other.lidTiles[1] = F::Solid(64, 64, F::Opaque(0x654321));
    EXPECT_EQ(Hex(test.Draw(map, other, state).Rgb(320, 240)), Hex(0x654321));
}

TEST_F(MapRendererTest, FrameEndsInTheViewState) {
    F::VariedStyle(style);
    map = F::VariedMap(7);
    state.selection = {120, 120, 0, 135, 135, 5};
    state.rotationX = 30;
    Draw();
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ((std::array<float, 4>{colour[0], colour[1], colour[2], colour[3]}),
              (std::array<float, 4>{1, 1, 1, 1}));
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A warm-up leaves nothing on screen and the state as a frame leaves it, and the frames after it
// are those of a renderer that was not warmed up.
TEST_F(MapRendererTest, WarmingUpLeavesNoTraceAndChangesNoFrame) {
    F::VariedStyle(style);
    map = F::VariedMap(31);
    state.selection = {120, 120, 0, 135, 135, 5};
    state.rotationX = 30;
    test.renderer.WarmUp(test.context, style);
    const FrameImage cleared = test.context.ReadFrame();
    for (int y = 0; y < cleared.Height(); y += 5)
        for (int x = 0; x < cleared.Width(); x += 5)
            ASSERT_EQ(cleared.Rgb(x, y), Black) << x << ", " << y;
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    ReferenceMapRenderer reference;
    const FrameImage fast = Draw();
    reference.DrawFrame(test.context, map, style, state);
    ExpectSameFrames(fast, test.context.ReadFrame(), "after a warm-up");

    // Between two frames it leaves the faces kept for the next one.
    test.renderer.StyleChanged();
    Draw();
    test.renderer.WarmUp(test.context, style);
    ExpectSameFrames(Draw(), fast, "after a warm-up between frames");
    EXPECT_EQ(test.renderer.LastFrame().rebuiltCubes, 0u);
}

TEST_F(MapRendererTest, ImagesNoFrameDrewUploadWhenAskedWithoutChangingFrames) {
    F::VariedStyle(style);
    map = F::VariedMap(31);
    state.rotationX = 30;
    size_t images = 0;
    for (int tile = 0; tile < style.lidTileCount; ++tile)
        images += MapRenderer::LidImage(style, tile) != nullptr;
    for (int tile = 0; tile < style.sideTileCount; ++tile)
        images += MapRenderer::SideImage(style, tile) != nullptr;
    for (const auto& image : style.carImages)
        images += image && !image->IsEmpty();
    for (const auto& image : style.objectImages)
        images += image && !image->IsEmpty();
    ASSERT_GT(images, 10u);

    // Before any frame every image waits; a frame uploads those it draws.
    EXPECT_EQ(test.renderer.UploadWaiting(test.context, style, 0), images);
    const FrameImage first = Draw();
    const size_t afterFrame = test.renderer.UploadWaiting(test.context, style, 0);
    EXPECT_LT(afterFrame, images);
    EXPECT_GT(afterFrame, 3u) << "the view draws only some of the style's images";
    EXPECT_EQ(test.renderer.UploadWaiting(test.context, style, 3), afterFrame - 3);
    size_t left = afterFrame - 3;
    while (left > 0) {
        const size_t next = test.renderer.UploadWaiting(test.context, style, 2);
        ASSERT_EQ(next, left > 2 ? left - 2 : 0);
        left = next;
    }
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    ExpectSameFrames(Draw(), first, "with every image uploaded");

    // A style reloaded into the same object waits again, whole.
    test.renderer.StyleChanged();
    EXPECT_EQ(test.renderer.UploadWaiting(test.context, style, 0), images);
}

// ---- The fast renderer against the plain algorithm -------------------------------------------

struct IdentityView {
    const char* name;
    ViewState view;
};

std::vector<IdentityView> IdentityViews() {
    std::vector<IdentityView> views;
    ViewState v;
    views.push_back({"start-up view", v});
    v.selection = {120, 118, 1, 131, 126, 4};
    v.rotationX = 320;
    v.rotationZ = 30;
    views.push_back({"tilted and turned, with a selection", v});
    // The region's middle row lies rowsDrawn rows north of cameraY.
    v = {};
    v.columnsDrawn = v.rowsDrawn = 40;
    v.cameraY = 128 + 40;
    v.cameraZ = -30;
    v.rotationX = 350;
    v.selection = {110, 110, 0, 150, 150, 2};
    views.push_back({"zoomed out, 40 cubes", v});
    v = {};
    v.rotationX = 180;
    v.cameraZ = -2;
    views.push_back({"from below", v});
    v = {};
    v.rotationY = 50;
    v.rotationX = 340;
    v.layerHidden = {1, 0, 1, 0, 0, 0};
    v.columnsDrawn = v.rowsDrawn = 24;
    v.cameraY = 128 + 24;
    v.cameraZ = -12;
    views.push_back({"layers 0 and 2 hidden", v});
    v = {};
    v.cameraX = 106;
    v.cameraY = 104 + 31;
    v.columnsDrawn = v.rowsDrawn = 31;
    v.cameraZ = -20;
    v.rotationX = 345;
    views.push_back({"the fixture's corner, odd counts", v});
    v = {};
    v.columnsDrawn = v.rowsDrawn = 256;
    v.cameraY = 128 + 256;
    v.cameraZ = -60;
    v.rotationX = 355;
    v.showObjects = false;
    views.push_back({"the whole map, objects hidden", v});
    // The eye among the cubes: faces pass beside and behind it.
    v = {};
    v.columnsDrawn = v.rowsDrawn = 40;
    v.cameraX = 120;
    v.cameraY = 110 + 40;
    v.cameraZ = 2.5f;
    v.rotationX = -75;
    v.rotationZ = 35;
    views.push_back({"at eye level among the cubes, turned", v});
    return views;
}

TEST_F(MapRendererTest, FastFramesEqualThePlainAlgorithmOnAVariedMap) {
    F::VariedStyle(style);
    map = F::VariedMap(20240601);
    ReferenceMapRenderer reference;
    int fastBeeps = 0, referenceBeeps = 0;
    test.renderer.SetWarningBeep([&] { ++fastBeeps; });
    reference.SetWarningBeep([&] { ++referenceBeeps; });
    for (const IdentityView& v : IdentityViews()) {
        const FrameImage fast = test.Draw(map, style, v.view);
        reference.DrawFrame(test.context, map, style, v.view);
        const FrameImage plain = test.context.ReadFrame();
        ExpectSameFrames(fast, plain, v.name);
        EXPECT_EQ(fastBeeps, referenceBeeps) << v.name;
        // Something was drawn (the comparison would pass on two black frames).
        int lit = 0;
        for (int y = 0; y < fast.Height(); y += 4)
            for (int x = 0; x < fast.Width(); x += 4)
                lit += fast.Rgb(x, y) != Black;
        EXPECT_GT(lit, 100) << v.name;
    }
    EXPECT_GT(referenceBeeps, 0);
}

// Faces built ahead on another thread, with no context current there, are the ones the frame
// draws: the same picture, and nothing built again.
TEST_F(MapRendererTest, FacesBuiltAheadOnAnotherThreadDrawTheSameFrame) {
    F::VariedStyle(style);
    map = F::VariedMap(5150);
    std::vector<IdentityView> views = IdentityViews();
    views.push_back({"layers 0 and 3 hidden", views.front().view});
    views.back().view.layerHidden[0] = views.back().view.layerHidden[3] = true;
    for (const IdentityView& v : views) {
        MapRenderer plain, ahead;
        plain.DrawFrame(test.context, map, style, v.view);
        const FrameImage built = test.context.ReadFrame();
        std::thread([&] { ahead.BuildFaces(map, style, v.view); }).join();
        EXPECT_EQ(ahead.BuiltFaces(), plain.BuiltFaces()) << v.name;
        EXPECT_GT(ahead.BuiltFaces(), 0u) << v.name;
        ahead.DrawFrame(test.context, map, style, v.view);
        ExpectSameFrames(test.context.ReadFrame(), built, v.name);
        EXPECT_EQ(ahead.LastFrame().rebuiltCubes, 0u) << v.name;
        EXPECT_EQ(ahead.LastFrame().faces, plain.LastFrame().faces) << v.name;
        plain.ReleaseTextures();
        ahead.ReleaseTextures();
    }
    // A style without side tiles draws no cubes, and builds none.
    CZantStyle lidsOnly;
    F::SolidStyle(lidsOnly, 8, 0);
    MapRenderer ahead;
    ahead.BuildFaces(map, lidsOnly, state);
    EXPECT_EQ(ahead.BuiltFaces(), 0u);
}

// One renderer through a run of changes, each drawn as the plain algorithm draws it: what it
// keeps from frame to frame must follow every change of the map, the style and the view.
TEST_F(MapRendererTest, KeptFacesAndSpritesFollowEveryChange) {
    F::VariedStyle(style);
    map = F::VariedMap(77);
    ViewState v;
    v.columnsDrawn = v.rowsDrawn = 24;
    v.cameraY = 128 + 24;
    v.cameraZ = -14;
    v.rotationX = 340;
    v.selection = {120, 120, 0, 124, 126, 3};
    CZantStyle other;
    F::VariedStyle(other);
    other.lidTiles[1] = F::Solid(64, 64, F::Opaque(0x336699));
    const CZantStyle* drawn = &style;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first frame", [] {}},
        {"the same again", [] {}},
        {"a lid changed", [&] { map.grid.At(128, 128, 0).lid = 4; }},
        {"a cube emptied", [&] { map.grid.At(127, 129, 1) = Block{}; }},
        {"a side and the flat bit changed",
         [&] {
             Block& b = map.grid.At(129, 127, 2);
             b.left = 3;
             b.SetFlat(!b.IsFlat());
         }},
        {"layer 0 hidden", [&] { v.layerHidden[0] = 1; }},
        {"layer 0 changed while hidden", [&] { map.grid.At(130, 126, 0).lid = 2; }},
        {"layer 0 shown again", [&] { v.layerHidden[0] = 0; }},
        {"the selection moved", [&] { v.selection = {126, 125, 1, 131, 128, 5}; }},
        {"the camera moved one column", [&] { v.cameraX += 1; }},
        {"the camera turned and drew nearer",
         [&] {
             v.rotationZ = 25;
             v.cameraZ = -9;
         }},
        {"more cubes drawn", [&] { v.columnsDrawn = v.rowsDrawn = 30; }},
        {"an object added over the middle",
         [&] {
             MapObject o;
             o.x = 64 * 129;
             o.y = 64 * 122;
             o.type = 2; // 16 x 64 quadrants
             map.objects.push_back(o);
         }},
        {"that object moved", [&] { map.objects.back().x += 40; }},
        {"that object turned", [&] { map.objects.back().rotation = 300; }},
        {"the objects hidden", [&] { v.showObjects = 0; }},
        {"the objects shown", [&] { v.showObjects = 1; }},
        {"a tile of the style replaced",
         [&] {
             style.lidTiles[2] = F::Solid(64, 64, F::Opaque(0xABCDEF));
             style.objectImages[0] = F::Solid(16, 16, F::Opaque(0x123456));
             test.renderer.StyleChanged();
         }},
        {"another style", [&] { drawn = &other; }},
        {"the first style again", [&] { drawn = &style; }},
    };
    ReferenceMapRenderer reference;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const FrameImage fast = test.Draw(map, *drawn, v);
        reference.DrawFrame(test.context, map, *drawn, v);
        ExpectSameFrames(fast, test.context.ReadFrame(), step.name);
    }
}

TEST_F(MapRendererTest, FastFramesEqualThePlainAlgorithmOnTheSampleCity) {
    CollectingMessages messages;
    ASSERT_TRUE(style.LoadBytes(SampleStyle::Build().Build(), messages));
    map = SampleCity::Build();
    ReferenceMapRenderer reference;
    for (const IdentityView& v : IdentityViews()) {
        const FrameImage fast = test.Draw(map, style, v.view);
        reference.DrawFrame(test.context, map, style, v.view);
        ExpectSameFrames(fast, test.context.ReadFrame(), v.name);
    }
}

} // namespace
} // namespace t7
