// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraDrag.h"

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
        {0, 0, 20, 0, 10, 0},      {0, 0, 0, 20, 0, 10},  {0, 0, -20, 0, 350, 0},
        {350, 0, 40, 0, 10, 0},    {0, 355, 0, 10, 0, 0}, {360, 0, 2, 0, 1, 0},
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

TEST(CameraDragWheel, WholeNotchesAreStepsAndPartsAddUp) {
    CameraDrag drag;
    EXPECT_EQ(drag.WheelSteps(120), 1);
    EXPECT_EQ(drag.WheelSteps(-240), -2);
    EXPECT_EQ(drag.WheelSteps(60), 0);
    EXPECT_EQ(drag.WheelSteps(60), 1) << "two half notches make a step";
    EXPECT_EQ(drag.WheelSteps(100), 0);
    EXPECT_EQ(drag.WheelSteps(-100), 0) << "turning back drops the rest";
    EXPECT_EQ(drag.WheelSteps(-20), -1);
    EXPECT_EQ(drag.WheelSteps(0), 0);
}

} // namespace
} // namespace t7
