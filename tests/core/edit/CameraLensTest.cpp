// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraLens.h"

#include <gtest/gtest.h>

#include <array>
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

// Whether the eye sees the map's lids from above, worked out by hand: the lids' up direction turns
// with the view; the eye, 10 units in front of the turns' centre, is 15 - cameraZ units above the
// lowest layer's lids before any turn.
TEST(CameraLensMapFacing, PositiveOnlyWhileTheEyeLooksDownOnTheLids) {
    const struct {
        const char* name;
        float rotationX, rotationY, cameraZ;
        bool faces;
    } cases[] = {
        {"StraightDown", 0, 0, -5, true},
        {"TiltedForward", 60, 0, -5, true},
        {"TiltedBack", 300, 0, -5, true},
        {"AlmostAlongTheLids", 89, 0, -5, true},
        {"AlongTheLids", 90, 0, -5, false},
        {"PastTheLids", 100, 0, -5, false},
        {"PastTheLidsTheOtherWay", 260, 0, -5, false},
        {"UpsideDown", 180, 0, -5, false},
        {"TurnedAboutY", 0, 80, -5, true},
        {"TurnedAboutYPastTheLids", 0, 95, -5, false},
        {"BothTurnsAddUp", 60, 60, -5, true},
        {"BothTurnsUpsideDownTwice", 180, 180, -5, true},
        // Near the map the eye passes under the lowest lids before it looks along them: at
        // cameraZ 10 it is 5 units above them, 10 units from the turns' centre, so at 60 degrees.
        {"NearAndTilted", 50, 0, 10, true},
        {"NearAndTiltedUnderTheMap", 70, 0, 10, false},
        {"PastTheLowestLids", 0, 0, 16, false},
        {"FarAway", 80, 0, -100, true},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.rotationX = c.rotationX;
        view.rotationY = c.rotationY;
        view.cameraZ = c.cameraZ;
        // The turn about Z spins the map in its own plane: it never changes the answer.
        for (const float rotationZ : {0.0f, 135.0f}) {
            view.rotationZ = rotationZ;
            EXPECT_EQ(CameraLens::MapFacing(view) > 0.0, c.faces) << c.name << " " << rotationZ;
        }
    }
}

TEST(CameraLensMapFacing, GrowsAsTheViewTurnsTowardsLookingStraightDown) {
    ViewState view;
    double last = -2.0;
    for (const float x : {150.0f, 120.0f, 90.0f, 60.0f, 30.0f, 0.0f}) {
        view.rotationX = x;
        const double facing = CameraLens::MapFacing(view);
        EXPECT_GT(facing, last) << x;
        last = facing;
    }
    EXPECT_NEAR(last, 1.0, 1e-12);
}

// Where in a view of width x height pixels (from its top-left corner) a world point is drawn,
// through the lens the renderer hands OpenGL.
std::array<double, 2> PixelOf(const ViewState& view, CameraLens::Point world, double width,
                              double height) {
    const auto clip = CameraLens::ToClip(CameraLens::ToEye(view, world), width / height);
    return {(clip[0] / clip[3] + 1.0) / 2.0 * width, (1.0 - clip[1] / clip[3]) / 2.0 * height};
}

TEST(CameraLensPointerOnPlane, GivesBackThePointDrawnUnderThePointer) {
    const struct {
        const char* name;
        float rotationX, rotationY, rotationZ, cameraZ;
    } views[] = {
        {"Unturned", 0, 0, 0, -5},     {"Tilted", 320, 0, 0, -5}, {"TurnedAboutZ", 0, 0, 135, -5},
        {"AllThree", 300, 20, 75, -8}, {"Near", 340, 0, 30, 4},
    };
    const CameraLens::Point worlds[] = {{0, 0, 0}, {1.5, -2.25, 0}, {-3, 1, -3}, {2, 2, 0.25 - 5}};
    for (const auto& v : views) {
        ViewState view;
        view.rotationX = v.rotationX;
        view.rotationY = v.rotationY;
        view.rotationZ = v.rotationZ;
        view.cameraZ = v.cameraZ;
        for (const CameraLens::Point& world : worlds) {
            const auto [x, y] = PixelOf(view, world, 320, 240);
            const auto back = CameraLens::PointerOnPlane(view, x, y, 320, 240, world.z);
            ASSERT_TRUE(back) << v.name;
            EXPECT_NEAR(back->x, world.x, 1e-9) << v.name;
            EXPECT_NEAR(back->y, world.y, 1e-9) << v.name;
            EXPECT_NEAR(back->z, world.z, 1e-12) << v.name;
        }
    }
}

TEST(CameraLensPointerOnPlane, NothingWhereThePlaneIsNotAheadOfThePointer) {
    ViewState view;
    // Looking straight down, a plane above the eye (15 units above the uppermost lids).
    EXPECT_FALSE(CameraLens::PointerOnPlane(view, 160, 120, 320, 240, 20.0));
    // Tilted to look along the lids, the top row of pixels runs above the horizon.
    view.rotationX = 271.0f;
    EXPECT_FALSE(CameraLens::PointerOnPlane(view, 160, 0, 320, 240, 0.0));
    EXPECT_TRUE(CameraLens::PointerOnPlane(view, 160, 239, 320, 240, 0.0));
    // A view without pixels.
    EXPECT_FALSE(CameraLens::PointerOnPlane(ViewState{}, 0, 0, 0, 0, 0.0));
}

} // namespace
} // namespace t7
