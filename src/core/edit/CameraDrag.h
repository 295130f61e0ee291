// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"

namespace t7 {

// The mouse's ways of moving the camera, as arithmetic on a viewing state: a middle-button drag
// that moves the camera across the map so that the point under the pointer follows the pointer,
// a drag that turns the view (horizontal motion about Z, vertical about X: the orbit tilts the
// map from straight down towards the horizon and stops where it would face away from the eye),
// and the wheel's notches as steps towards or away from the ground.
class CameraDrag {
public:
    enum class Kind { None, Move, Turn };

    static constexpr double DegreesPerPixel = 0.5;
    static constexpr int WheelNotch = 120; // wheel angle units (1/8 degree) per notch

    // Starts a drag at client point (x, y); unitsPerPixel (CameraLens::UnitsPerPixel at the
    // cube under the pointer) sets how far a Move drag carries the camera.
    void Begin(Kind kind, int x, int y, double unitsPerPixel);
    // The pointer is at (x, y) now: changes view by the motion since the last point. Returns
    // whether view changed.
    bool MoveTo(int x, int y, ViewState& view);
    void End() { m_kind = Kind::None; }
    Kind Active() const { return m_kind; }

    // Adds a wheel turn (positive away from the user); returns the whole notches it completes,
    // keeping the rest for the next turn. A change of direction drops the rest.
    int WheelSteps(int angleDelta);

    // An angle in degrees brought into [0, 360).
    static float WrapAngle(double degrees);

private:
    // view's rotationX turned by degrees within the tilts that show the map upright and facing
    // the eye (CameraLens::MapFacing): from straight down to its far side up the screen. One
    // outside them (turned so by the keys) may only turn back towards them.
    static float OrbitX(ViewState view, double degrees);

    Kind m_kind = Kind::None;
    int m_lastX = 0;
    int m_lastY = 0;
    double m_unitsPerPixel = 0.0;
    int m_wheelRest = 0;
};

} // namespace t7
