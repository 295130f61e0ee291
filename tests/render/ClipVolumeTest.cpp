// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/TestView.h"

#include "render/ClipVolume.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace t7 {
namespace {

// Viewing states with the camera turned every way, the map view's projection.
struct Turn {
    const char* name;
    float rotationX, rotationY, rotationZ, cameraZ;
};
constexpr Turn Turns[] = {
    {"start-up", 0, 0, 0, -5},
    {"tilted", 330, 0, 0, -20},
    {"from below", 180, 0, 0, -2},
    {"level, looking north", -90, 0, 0, 0.5f},
    {"turned every way", 40, 75, 200, -8},
    {"farther than the shift", 10, 20, 30, 12},
};

class ClipVolumeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test.created); }

    ClipVolume ClipOf(const Turn& turn) {
        view.rotationX = turn.rotationX;
        view.rotationY = turn.rotationY;
        view.rotationZ = turn.rotationZ;
        view.cameraZ = turn.cameraZ;
        test.context.MakeCurrent();
        MapCamera::ApplyCameraTransform(view);
        return ClipVolume::FromCurrentMatrices();
    }

    // The pixels a quad lights on its own, drawn in white on black with the given culling.
    FrameImage DrawAlone(const FaceQuad& quad, bool culling) {
        test.context.MakeCurrent();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        MapCamera::ApplyCameraTransform(view);
        glDisable(GL_TEXTURE_2D);
        if (!culling)
            glDisable(GL_CULL_FACE);
        glColor3ub(255, 255, 255);
        CCubeGeometry::EmitQuad(quad);
        glEnable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        test.context.SwapBuffers();
        return test.context.ReadFrame();
    }

    static int Lit(const FrameImage& frame) {
        int lit = 0;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                lit += frame.Rgb(x, y) != 0;
        return lit;
    }

    TestView test;
    ViewState view;
};

// The eye the view turns about: the camera transform undone on the projection's own eye,
// which sits 10 units behind the model-view origin (the projection's shift).
TEST_F(ClipVolumeTest, TheEyeIsWhereTheCameraTransformPutsIt) {
    for (const Turn& turn : Turns) {
        SCOPED_TRACE(turn.name);
        const std::optional<ClipVolume::Eye> eye = ClipOf(turn).FindEye();
        ASSERT_TRUE(eye);
        // Undo the rotations, about X first, of the point (0, 0, 10), then the translation.
        const double d = std::numbers::pi / 180;
        double p[3] = {0, 0, 10};
        auto rotate = [&](int a, int b, double degrees) {
            const double c = std::cos(-degrees * d), s = std::sin(-degrees * d);
            const double u = p[a] * c - p[b] * s, v = p[a] * s + p[b] * c;
            p[a] = u;
            p[b] = v;
        };
        rotate(1, 2, turn.rotationX);
        rotate(2, 0, turn.rotationY);
        rotate(0, 1, turn.rotationZ);
        p[2] -= turn.cameraZ;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(eye->point[size_t(k)], p[k], 1e-3) << "coordinate " << k;
    }
}

// The front sign says which faces OpenGL culls: each of a cube's five faces, seen from every
// turn, lights pixels with culling on exactly when the sign calls it a front face.
TEST_F(ClipVolumeTest, TheFrontSignAgreesWithOpenGLsCulling) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    // A cube off the view's axis, so that every turn sees some of its faces from each side.
    const float X = 1.5f, Y = -0.5f, Z = 0.0f;
    const std::pair<CubeFace, std::array<double, 3>> faces[] = {
        {CubeFace::Lid, {0, 0, 1}},         {CubeFace::TopSide, {0, 1, 0}},
        {CubeFace::BottomSide, {0, -1, 0}}, {CubeFace::LeftSide, {-1, 0, 0}},
        {CubeFace::RightSide, {1, 0, 0}},
    };
    int fronts = 0, backs = 0;
    for (const Turn& turn : Turns) {
        const std::optional<ClipVolume::Eye> eye = ClipOf(turn).FindEye();
        ASSERT_TRUE(eye);
        for (const auto& [face, normal] : faces) {
            SCOPED_TRACE(std::string(turn.name) + ", face " + std::to_string(int(face)));
            const FaceQuad quad = geometry.CubeFaceQuad(face, 0, 0, X, Y, Z);
            if (Lit(DrawAlone(quad, false)) < 20)
                continue; // hardly on screen: nothing to tell
            const double corner[3] = {quad[0].x, quad[0].y, quad[0].z};
            double towardsEye = 0;
            for (size_t k = 0; k < 3; ++k)
                towardsEye += normal[k] * (eye->point[k] - corner[k]);
            const bool front = eye->frontSign * towardsEye > 0;
            EXPECT_EQ(Lit(DrawAlone(quad, true)) > 0, front);
            (front ? fronts : backs)++;
        }
    }
    EXPECT_GE(fronts, 4);
    EXPECT_GE(backs, 4);
}

TEST_F(ClipVolumeTest, BoxesAreOutsideInsideOrAcrossTheViewVolume) {
    const ClipVolume clip = ClipOf(Turns[0]); // looking down at the origin from 15 units
    struct Case {
        const char* name;
        float x0, x1, y0, y1, z0, z1;
        ClipVolume::Extent extent;
    };
    const Case cases[] = {
        {"a cube at the middle", -0.5f, 0.5f, -0.5f, 0.5f, -1, 0, ClipVolume::Extent::Inside},
        {"far to the east", 20, 21, -0.5f, 0.5f, -1, 0, ClipVolume::Extent::Outside},
        {"across the west edge", -6, -4, -0.5f, 0.5f, -1, 0, ClipVolume::Extent::Partial},
        {"above the eye", -0.5f, 0.5f, -0.5f, 0.5f, 16, 17, ClipVolume::Extent::Outside},
        {"around the eye", -0.5f, 0.5f, -0.5f, 0.5f, 14, 16, ClipVolume::Extent::Partial},
        {"far beyond the far plane", -0.5f, 0.5f, -0.5f, 0.5f, -5000, -4990,
         ClipVolume::Extent::Outside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clip.Classify(c.x0, c.x1, c.y0, c.y1, c.z0, c.z1), c.extent) << c.name;
}

// Every pixel a quad lights lies inside its window bounds; a quad reaching behind the eye has
// none.
TEST_F(ClipVolumeTest, WindowBoundsHoldEveryPixelOfTheQuad) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    const int width = test.context.ClientWidth(), height = test.context.ClientHeight();
    for (const Turn& turn : Turns) {
        const ClipVolume clip = ClipOf(turn);
        for (const FaceQuad& quad : {geometry.SpriteQuad(0.3f, -0.2f, 0.25f, 30, 40, 24),
                                     geometry.CubeFaceQuad(CubeFace::TopSide, 0, 0, 0.5f, 0.5f, 0),
                                     geometry.CubeFaceQuad(CubeFace::Lid, 1, 12, -1, 1, -1)}) {
            SCOPED_TRACE(turn.name);
            const std::optional<ClipVolume::Bounds> bounds = clip.WindowBounds(quad, width, height);
            const FrameImage frame = DrawAlone(quad, false);
            if (!bounds)
                continue;
            EXPECT_LE(bounds->x0, bounds->x1);
            for (int y = 0; y < frame.Height(); ++y)
                for (int x = 0; x < frame.Width(); ++x)
                    if (frame.Rgb(x, y) != 0) {
                        // Frame rows run from the top, window rows from the bottom.
                        const double wy = height - 1 - y + 0.5, wx = x + 0.5;
                        ASSERT_TRUE(bounds->x0 <= wx && wx <= bounds->x1 && bounds->y0 <= wy &&
                                    wy <= bounds->y1)
                            << x << ", " << y;
                    }
        }
    }
    // Level with the ground, the eye is at (0, -10, -0.5): a lid under it reaches behind it.
    const ClipVolume level = ClipOf(Turns[3]);
    EXPECT_FALSE(
        level.WindowBounds(geometry.CubeFaceQuad(CubeFace::Lid, 0, 0, 0, -10, -1), width, height));
    EXPECT_TRUE(
        level.WindowBounds(geometry.CubeFaceQuad(CubeFace::Lid, 0, 0, 0, 0, -1), width, height));
}

} // namespace
} // namespace t7
