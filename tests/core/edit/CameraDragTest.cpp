// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraDrag.h"

#include "core/edit/CameraLens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace t7 {
namespace {

TEST(CameraDragMove, TheMapFollowsThePointerWhateverTheTurnAboutZ) {
    // With 0.1 units a pixel a 10-pixel drag moves the map one unit the way the pointer went.
    const struct {
        const char* name;
        float rotationZ;
        int dx, dy;
        float cameraDx, cameraDy;
    } cases[] = {
        {"RightMovesTheCameraLeft", 0, 10, 0, -1, 0},
        {"DownMovesTheCameraUpTheMap", 0, 0, 10, 0, -1},
        {"DiagonalMovesBoth", 0, 10, 10, -1, -1},
        {"TurnedHalfWayRightMovesTheCameraRight", 180, 10, 0, 1, 0},
        {"TurnedAQuarterRightMovesTheCameraUpTheMap", 90, 10, 0, 0, -1},
        {"TurnedAQuarterDownMovesTheCameraRight", 90, 0, 10, 1, 0},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.rotationZ = c.rotationZ;
        CameraDrag drag;
        drag.Begin(CameraDrag::Kind::Move, 100, 100, 0.1);
        EXPECT_TRUE(drag.MoveTo(100 + c.dx, 100 + c.dy, view)) << c.name;
        EXPECT_NEAR(view.cameraX, 128.0f + c.cameraDx, 1e-4) << c.name;
        EXPECT_NEAR(view.cameraY, 128.0f + c.cameraDy, 1e-4) << c.name;
        EXPECT_EQ(view.rotationZ, c.rotationZ) << c.name;
    }
}

TEST(CameraDragMove, StepsAddUpAndOnlyTheCameraMoves) {
    ViewState view;
    CameraDrag drag;
    drag.Begin(CameraDrag::Kind::Move, 0, 0, 0.5);
    // Eight steps of one pixel at 0.5 units move the camera from 128 to 124. Measuring each step
    // from the start point instead would add up 1 + 2 + ... + 8 pixels.
    for (int x = 1; x <= 8; ++x)
        drag.MoveTo(x, 0, view);
    EXPECT_FALSE(drag.MoveTo(8, 0, view)) << "no motion, no change";
    EXPECT_FLOAT_EQ(view.cameraX, 124.0f);
    ViewState expected;
    expected.cameraX = view.cameraX;
    EXPECT_EQ(view, expected);
    drag.End();
    EXPECT_FALSE(drag.MoveTo(50, 50, view));
    EXPECT_EQ(view, expected);
}

TEST(CameraDragTurn, HorizontalTurnsAboutZAndVerticalAboutXWrapping) {
    const struct {
        float startZ, startX;
        int dx, dy;
        float z, x;
    } cases[] = {
        {0, 0, 20, 0, 10, 0},      {0, 0, 0, -20, 0, 350}, {0, 0, -20, 0, 350, 0},
        {350, 0, 40, 0, 10, 0},    {0, 355, 0, 10, 0, 0},  {360, 0, 2, 0, 1, 0},
        {10, 20, 720, -40, 10, 0},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.rotationZ = c.startZ;
        view.rotationX = c.startX;
        CameraDrag drag;
        drag.Begin(CameraDrag::Kind::Turn, 0, 0, 1.0);
        drag.MoveTo(c.dx, c.dy, view);
        EXPECT_FLOAT_EQ(view.rotationZ, c.z) << c.startZ << " " << c.dx;
        EXPECT_FLOAT_EQ(view.rotationX, c.x) << c.startX << " " << c.dy;
        EXPECT_FLOAT_EQ(view.cameraX, 128.0f);
        EXPECT_FLOAT_EQ(view.rotationY, 0.0f);
    }
}

// A vertical turn drag tilts the map from straight down towards the horizon, its far side up the
// screen, and stops where the map would face away from the eye: before the eye looks along the
// lids or passes under the lowest of them, and before the map tips over the other way, where it
// hangs over the eye upside down. The turn about Z goes on regardless.
TEST(CameraDragTurn, TheOrbitStopsWhereTheMapWouldFaceAwayFromTheEye) {
    const struct {
        const char* name;
        float startX, startY, cameraZ;
        int dy;
        float lowest, highest; // where rotationX ends, within [lowest, highest]
    } cases[] = {
        {"UpTiltsTowardsTheHorizon", 0, 0, -5, -120, 300, 300},
        {"UpStopsAlongTheLids", 0, 0, -5, -200, 270, 270.1f},
        {"AFarDragStopsThereToo", 330, 0, -5, -2000, 270, 270.1f},
        {"DownFromStraightDownTipsNothingOver", 0, 0, -5, 160, 0, 0},
        {"DownStopsLookingStraightDown", 300, 0, -5, 200, 0, 0},
        {"BackFromTheLimit", 270.01f, 0, -5, 60, 300, 300.02f},
        {"FurtherAtTheLimitStaysThere", 270.01f, 0, -5, -40, 270, 270.1f},
        // Near the map the eye would pass under the lowest lids at 60 degrees.
        {"NearStopsOverTheMap", 0, 0, 10, -160, 300, 300.1f},
        // Turned about Y, the lids still turn edge-on at 90 degrees about X.
        {"TurnedAboutY", 0, 60, -5, -200, 270, 270.1f},
        // Turned over by the keys, the view may come back but not go further.
        {"TippedOverComesBack", 40, 0, -5, -40, 20, 20},
        {"TippedOverComesBackIntoTheRange", 40, 0, -5, -200, 300, 300},
        {"TippedOverGoesNoFurther", 40, 0, -5, 10, 40, 40},
        {"UnderneathComesBack", 200, 0, -5, 60, 230, 230},
        {"UnderneathGoesNoFurther", 200, 0, -5, -10, 200, 200},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.rotationX = c.startX;
        view.rotationY = c.startY;
        view.cameraZ = c.cameraZ;
        const bool facedBefore = CameraLens::MapFacing(view) > 0.0;
        CameraDrag drag;
        drag.Begin(CameraDrag::Kind::Turn, 0, 0, 1.0);
        // Horizontal motion turns about Z as ever.
        drag.MoveTo(20, c.dy, view);
        EXPECT_GE(view.rotationX, c.lowest) << c.name;
        EXPECT_LE(view.rotationX, c.highest) << c.name;
        EXPECT_FLOAT_EQ(view.rotationZ, 10.0f) << c.name;
        EXPECT_FLOAT_EQ(view.rotationY, c.startY) << c.name;
        if (facedBefore) {
            EXPECT_GT(CameraLens::MapFacing(view), 0.0) << c.name;
        }
    }
}

TEST(CameraDragTurn, AStoppedOrbitTurnsBackAtOnce) {
    ViewState view;
    CameraDrag drag;
    drag.Begin(CameraDrag::Kind::Turn, 0, 0, 1.0);
    drag.MoveTo(0, -400, view); // far past the limit
    const float held = view.rotationX;
    EXPECT_NEAR(held, 270.0f, 0.1f);
    // The pointer's way back counts from where it is, not from where the orbit stopped.
    drag.MoveTo(0, -380, view);
    EXPECT_NEAR(view.rotationX, held + 10.0f, 1e-3f);
}

TEST(CameraDragWheel, WholeNotchesAreStepsAndPartsAddUp) {
    CameraDrag drag;
    EXPECT_EQ(drag.WheelSteps(120), 1);
    EXPECT_EQ(drag.WheelSteps(-240), -2);
    EXPECT_EQ(drag.WheelSteps(60), 0);
    EXPECT_EQ(drag.WheelSteps(60), 1) << "two half notches make a step";
    EXPECT_EQ(drag.WheelSteps(100), 0);
    EXPECT_EQ(drag.WheelSteps(-100), 0) << "turning back drops the rest";
    // The 100 kept before was dropped when the direction changed, so -100 and -20 make a full
    // notch. Had they been added up, the sum would be only -20 and no step.
    EXPECT_EQ(drag.WheelSteps(-20), -1);
    EXPECT_EQ(drag.WheelSteps(0), 0);
}

} // namespace
} // namespace t7
