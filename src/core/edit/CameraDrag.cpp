// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraDrag.h"

#include "core/edit/CameraLens.h"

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
        view.rotationX = WrapAngle(double(view.rotationX) + dy * DegreesPerPixel);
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
