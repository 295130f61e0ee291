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

std::optional<CameraLens::Point> CameraLens::PointerOnPlane(const ViewState& view, double x,
                                                            double y, double width, double height,
                                                            double planeZ) {
    if (!(width > 0.0 && height > 0.0))
        return std::nullopt;
    // The pointer's line of sight in eye space: from the eye through the pixel at depth 1.
    const double t = std::tan(Radians(FieldOfView / 2.0));
    const double ndcX = 2.0 * x / width - 1.0;
    const double ndcY = 1.0 - 2.0 * y / height;
    const Point ahead{ndcX * t * width / height, ndcY * t, -1.0};
    // Back into the world: undo Shift, the turns in the opposite order, then the distance term.
    const auto fromEye = [&view](Point p) {
        p.z -= Shift;
        for (Turn turn : Turns(view)) {
            turn.degrees = -turn.degrees;
            p = Turned(p, turn);
        }
        p.z -= view.cameraZ;
        return p;
    };
    const Point eye = fromEye({0.0, 0.0, 0.0});
    const Point sight = fromEye(ahead);
    const Point d{sight.x - eye.x, sight.y - eye.y, sight.z - eye.z};
    if (std::abs(d.z) < 1e-12)
        return std::nullopt;
    const double along = (planeZ - eye.z) / d.z;
    if (!(along > 0.0) || !std::isfinite(along))
        return std::nullopt;
    return Point{eye.x + along * d.x, eye.y + along * d.y, planeZ};
}

double CameraLens::UnitsPerPixel(const ViewState& view, int height, int layer) {
    // Lids of layer z lie at Z = -z; the eye is -Shift - cameraZ above Z = 0.
    const double distance =
        std::max(0.5, -Shift - double(view.cameraZ) + double(std::clamp(layer, 0, 5)));
    return 2.0 * distance * std::tan(Radians(FieldOfView / 2.0)) / double(std::max(height, 1));
}

double CameraLens::EyeHeightAboveLids(const ViewState& view, int layer) {
    // In eye space the eye is the origin: its height is the up direction against the way from
    // the eye to a point of the plane.
    const Point origin = ToEye(view, {0.0, 0.0, 0.0});
    const Point upTip = ToEye(view, {0.0, 0.0, 1.0});
    const Point up{upTip.x - origin.x, upTip.y - origin.y, upTip.z - origin.z};
    const Point q = ToEye(view, {0.0, 0.0, -double(std::clamp(layer, 0, 5))});
    return -(q.x * up.x + q.y * up.y + q.z * up.z);
}

double CameraLens::MapFacing(const ViewState& view) {
    // The lids' up direction towards the viewer (the eye looks down -Z), and the eye above the
    // lowest lids, where every lid plane still lies below it.
    const Point origin = ToEye(view, {0.0, 0.0, 0.0});
    const double upTowardsViewer = ToEye(view, {0.0, 0.0, 1.0}).z - origin.z;
    return std::min(upTowardsViewer, EyeHeightAboveLids(view, 5));
}

double CameraLens::Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace t7
