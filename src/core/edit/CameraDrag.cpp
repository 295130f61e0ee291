// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraDrag.h"

#include "core/edit/CameraLens.h"

#include <algorithm>
#include <cmath>

namespace t7 {

void CameraDrag::Begin(Kind kind, int x, int y, double unitsPerPixel) {
    m_kind = kind;
    m_lastX = x;
    m_lastY = y;
    m_unitsPerPixel = unitsPerPixel;
}

bool CameraDrag::MoveTo(int x, int y, ViewState& view) {
    const int dx = x - m_lastX;
    const int dy = y - m_lastY;
    m_lastX = x;
    m_lastY = y;
    if (m_kind == Kind::None || (dx == 0 && dy == 0))
        return false;
    if (m_kind == Kind::Turn) {
        view.rotationZ = WrapAngle(double(view.rotationZ) + dx * DegreesPerPixel);
        view.rotationX = OrbitX(view, dy * DegreesPerPixel);
        return true;
    }
    // The motion on screen (right, up) in map units, turned back by the view's turn about Z:
    // that is how far the map must move under the camera.
    const double sx = dx * m_unitsPerPixel;
    const double sy = -dy * m_unitsPerPixel;
    const double a = CameraLens::Radians(view.rotationZ);
    const double wx = sx * std::cos(a) + sy * std::sin(a);
    const double wy = -sx * std::sin(a) + sy * std::cos(a);
    // The drawn region runs along the camera: columns rise with X, rows fall with Y.
    view.cameraX = float(double(view.cameraX) - wx);
    view.cameraY = float(double(view.cameraY) + wy);
    return true;
}

float CameraDrag::OrbitX(ViewState view, double degrees) {
    const float stored = view.rotationX;
    const auto facingAt = [&view](double angle) {
        view.rotationX = WrapAngle(angle);
        return CameraLens::MapFacing(view);
    };
    // The angle as a tilt in (-180, 180]: 0 looks straight down, negative tilts the map's far
    // side up the screen, positive tips it over the other way, upside down.
    double from = double(stored);
    if (from > 180.0)
        from -= 360.0;
    const double to = from + degrees;
    if (facingAt(0.0) <= 0.0) {
        // Turned about Y by the keys so far that no upright tilt faces the eye: the drag may
        // turn only towards facing it.
        return facingAt(to) >= facingAt(from) ? WrapAngle(to) : stored;
    }
    // The tilts run from straight down to the last one facing the eye, at most a quarter turn.
    double facing = 0.0;
    double away = -90.0;
    for (int halving = 0; halving < 40; ++halving) {
        const double middle = (facing + away) / 2.0;
        (facingAt(middle) > 0.0 ? facing : away) = middle;
    }
    const double lowest = facing;
    double tilt = 0.0;
    if (from > 0.0) // tipped over by the keys: only back towards the range
        tilt = degrees < 0.0 ? std::max(to, lowest) : from;
    else if (from < lowest) // turned under by the keys
        tilt = degrees > 0.0 ? std::min(to, 0.0) : from;
    else
        tilt = std::clamp(to, lowest, 0.0);
    return tilt == from ? stored : WrapAngle(tilt);
}

int CameraDrag::WheelSteps(int angleDelta) {
    if ((angleDelta > 0 && m_wheelRest < 0) || (angleDelta < 0 && m_wheelRest > 0))
        m_wheelRest = 0;
    m_wheelRest += angleDelta;
    const int steps = m_wheelRest / WheelNotch;
    m_wheelRest -= steps * WheelNotch;
    return steps;
}

float CameraDrag::WrapAngle(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0f;
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    if (wrapped >= 360.0)
        wrapped = 0.0;
    return float(wrapped);
}

} // namespace t7
