// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraLens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace t7 {
namespace {

TEST(CameraLensUnitsPerPixel, MatchesTheFieldOfViewAtTheLidsDepth) {
    ViewState view; // cameraZ -5: the uppermost lids are 15 units from the eye
    const double tan15 = std::tan(15.0 * M_PI / 180.0);
    EXPECT_NEAR(CameraLens::UnitsPerPixel(view, 480, 0), 30.0 * tan15 / 480.0, 1e-12);
    EXPECT_NEAR(CameraLens::UnitsPerPixel(view, 480, 5), 40.0 * tan15 / 480.0, 1e-12);
    view.cameraZ = -1.0f; // nearer: fewer units a pixel
    EXPECT_LT(CameraLens::UnitsPerPixel(view, 480, 0), 30.0 * tan15 / 480.0);
    // A camera past the lids still moves the map a little, and a zero height is no division.
    view.cameraZ = 40.0f;
    EXPECT_GT(CameraLens::UnitsPerPixel(view, 0, 0), 0.0);
}

// Where the eye sees world points for single turns, worked out by hand: the eye looks down -Z
// from the origin, the scene 10 units plus the distance term away.
TEST(CameraLensToEye, TurnsAboutEachAxisThenShifts) {
    const struct {
        const char* name;
        float rotationX, rotationY, rotationZ, cameraZ;
        CameraLens::Point world, eye;
    } cases[] = {
        {"unturned", 0, 0, 0, -5, {1, 2, 0}, {1, 2, -15}},
        {"distance term moves along the viewing axis", 0, 0, 0, -2, {0, 0, -1}, {0, 0, -13}},
        {"quarter turn about X lifts +Y towards the eye", 90, 0, 0, 0, {0, 1, 0}, {0, 0, -9}},
        {"quarter turn about Y", 0, 90, 0, 0, {1, 0, 0}, {0, 0, -11}},
        {"quarter turn about Z", 0, 0, 90, 0, {1, 0, 0}, {0, 1, -10}},
        // Z acts first: +X goes to +Y, which the turn about X then lifts.
        {"Z before X", 90, 0, 90, 0, {1, 0, 0}, {0, 0, -9}},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.rotationX = c.rotationX;
        view.rotationY = c.rotationY;
        view.rotationZ = c.rotationZ;
        view.cameraZ = c.cameraZ;
        const CameraLens::Point eye = CameraLens::ToEye(view, c.world);
        EXPECT_NEAR(eye.x, c.eye.x, 1e-12) << c.name;
        EXPECT_NEAR(eye.y, c.eye.y, 1e-12) << c.name;
        EXPECT_NEAR(eye.z, c.eye.z, 1e-12) << c.name;
    }
}

TEST(CameraLensToClip, PutsTheFieldOfViewsEdgeOnTheClipPlanes) {
    const double tan15 = std::tan(15.0 * M_PI / 180.0);
    // A point on the upper edge of the field of view, and one on the right edge at aspect 2.
    const auto top = CameraLens::ToClip({0, 10 * tan15, -10}, 2.0);
    EXPECT_NEAR(top[1], top[3], 1e-9);
    const auto right = CameraLens::ToClip({20 * tan15, 0, -10}, 2.0);
    EXPECT_NEAR(right[0], right[3], 1e-9);
    // The near and far planes.
    const auto nearest = CameraLens::ToClip({0, 0, -CameraLens::NearPlane}, 1.0);
    EXPECT_NEAR(nearest[2], -nearest[3], 1e-9);
    const auto farthest = CameraLens::ToClip({0, 0, -CameraLens::FarPlane}, 1.0);
    EXPECT_NEAR(farthest[2], farthest[3], 1e-6);
    // A bad aspect ratio counts as 1.
    for (double aspect : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(CameraLens::ToClip({1, 1, -5}, aspect), CameraLens::ToClip({1, 1, -5}, 1.0));
}

} // namespace
} // namespace t7
