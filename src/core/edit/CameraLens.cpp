// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CameraLens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace t7 {

namespace {

// A turn by degrees about one axis, as the model-view matrix makes it.
CameraLens::Point Turned(CameraLens::Point p, const CameraLens::Turn& turn) {
    const double a = CameraLens::Radians(turn.degrees);
    const double c = std::cos(a), s = std::sin(a);
    switch (turn.axis) {
    case CameraLens::Axis::X:
        return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
    case CameraLens::Axis::Y:
        return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
    case CameraLens::Axis::Z:
        return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    return p;
}

} // namespace

std::array<CameraLens::Turn, 3> CameraLens::Turns(const ViewState& view) {
    return {Turn{Axis::X, view.rotationX}, Turn{Axis::Y, view.rotationY},
            Turn{Axis::Z, view.rotationZ}};
}

CameraLens::Point CameraLens::ToEye(const ViewState& view, Point world) {
    Point p = world;
    p.z += view.cameraZ;
    const std::array<Turn, 3> turns = Turns(view);
    // The matrix's last factor acts on the point first.
    for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn)
        p = Turned(p, *turn);
    p.z += Shift;
    return p;
}

std::array<double, 4> CameraLens::ToClip(Point eye, double aspect) {
    const double f = 1.0 / std::tan(Radians(FieldOfView / 2.0));
    const double a = aspect > 0.0 && std::isfinite(aspect) ? aspect : 1.0;
    return {f / a * eye.x, f * eye.y,
            (FarPlane + NearPlane) / (NearPlane - FarPlane) * eye.z +
                2.0 * FarPlane * NearPlane / (NearPlane - FarPlane),
            -eye.z};
}

double CameraLens::UnitsPerPixel(const ViewState& view, int height, int layer) {
    // Lids of layer z lie at Z = -z; the eye is -Shift - cameraZ above Z = 0.
    const double distance =
        std::max(0.5, -Shift - double(view.cameraZ) + double(std::clamp(layer, 0, 5)));
    return 2.0 * distance * std::tan(Radians(FieldOfView / 2.0)) / double(std::max(height, 1));
}

double CameraLens::Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace t7
