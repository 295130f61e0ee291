// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraLens.h"
#include "fixtures/TestView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace t7 {
namespace {

// What OpenGL makes of world point p under the map view's projection and view's camera
// transform: its clip coordinates.
std::array<double, 4> GlClip(TestView& test, const ViewState& view, CameraLens::Point p) {
    test.context.MakeCurrent();
    MapCamera::ApplyCameraTransform(view);
    GLdouble modelView[16], projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    const double world[4] = {p.x, p.y, p.z, 1.0};
    double eye[4] = {0, 0, 0, 0};
    std::array<double, 4> clip{};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k)
            eye[row] += modelView[k * 4 + row] * world[k];
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k)
            clip[size_t(row)] += projection[k * 4 + row] * eye[k];
    return clip;
}

// The lens's arithmetic and what drawing and picking hand to OpenGL are one camera: every world
// point lands at the same clip coordinates, for the camera turned every way.
TEST(MapCamera, OpenGLPlacesPointsWhereTheLensSays) {
    TestView test(320, 160);
    ASSERT_TRUE(test.created);
    const struct {
        float rotationX, rotationY, rotationZ, cameraZ;
    } views[] = {{0, 0, 0, -5},     {330, 0, 0, -20},  {180, 0, 0, -2},
                 {-90, 0, 0, 0.5f}, {40, 75, 200, -8}, {10, 20, 30, 12}};
    const CameraLens::Point points[] = {{0, 0, 0}, {3.5, -4.5, -2}, {-20, 30, 0.25}, {1, 1, -6}};
    for (const auto& v : views) {
        ViewState view;
        view.rotationX = v.rotationX;
        view.rotationY = v.rotationY;
        view.rotationZ = v.rotationZ;
        view.cameraZ = v.cameraZ;
        for (const CameraLens::Point& p : points) {
            const std::array<double, 4> gl = GlClip(test, view, p);
            const std::array<double, 4> lens =
                CameraLens::ToClip(CameraLens::ToEye(view, p), 320.0 / 160.0);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(gl[i], lens[i], 1e-4 * (1.0 + std::abs(lens[i])))
                    << "turn " << v.rotationX << "," << v.rotationY << "," << v.rotationZ
                    << " point " << p.x << "," << p.y << "," << p.z << " coordinate " << i;
        }
    }
}

} // namespace
} // namespace t7
