// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/DrawnRegion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace t7 {

namespace {

// The map view's camera (as drawing sets it up): field of view, the shift along the viewing
// axis, near and far planes.
constexpr double FieldOfView = 30.0;
constexpr double Shift = -10.0;
constexpr double NearPlane = 0.1;
constexpr double FarPlane = 500.0;

// The camera position as the region takes it: truncated, held far outside when huge or not a
// number.
int Truncated(float v) {
    if (std::isnan(v))
        return -100000;
    return int(std::clamp(std::trunc(v), -100000.0f, 100000.0f));
}

struct Point {
    double x, y, z;
};

// glRotatef by degrees about one axis.
Point RotateX(Point p, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
}
Point RotateY(Point p, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)};
}
Point RotateZ(Point p, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

} // namespace

DrawnRegion::Extent DrawnRegion::InMap(const ViewState& view) {
    const int columns = std::max(view.columnsDrawn, 0);
    const int rows = std::max(view.rowsDrawn, 0);
    const int x0 = Truncated(view.cameraX) - view.columnsDrawn / 2;
    const int y0 = Truncated(view.cameraY) - view.rowsDrawn / 2;
    // Columns x0 .. x0 + columns - 1; rows y0 down to y0 - rows + 1.
    Extent e;
    e.firstColumn = std::max(x0, 0);
    e.endColumn = std::min(x0 + columns, 256);
    e.firstRow = std::max(y0 - rows + 1, 0);
    e.endRow = std::min(y0 + 1, 256);
    return e;
}

bool DrawnRegion::AnythingDrawable(const ViewState& view, double aspect) {
    const Extent e = InMap(view);
    if (e.Empty())
        return false;
    // World coordinates of the part on the map, as drawing places it: cube c of the region at
    // X = c - columns / 2, row r at Y = r - rows / 2 (rows counted down from y0), lids of layer
    // z at Z = -z, each cube one unit wide.
    const int x0 = Truncated(view.cameraX) - view.columnsDrawn / 2;
    const int y0 = Truncated(view.cameraY) - view.rowsDrawn / 2;
    const double halfX = view.columnsDrawn * 0.5;
    const double halfY = view.rowsDrawn * 0.5;
    const double xs[2] = {e.firstColumn - x0 - halfX - 0.5, e.endColumn - 1 - x0 - halfX + 0.5};
    const double ys[2] = {y0 - (e.endRow - 1) - halfY - 0.5, y0 - e.firstRow - halfY + 0.5};
    const double zs[2] = {-6.0, 0.5};

    const double f = 1.0 / std::tan(FieldOfView / 2.0 * std::numbers::pi / 180.0);
    const double a = aspect > 0.0 && std::isfinite(aspect) ? aspect : 1.0;
    // For each of the six clip planes: whether every corner lies beyond it.
    std::array<bool, 6> allOutside;
    allOutside.fill(true);
    // The lids face up (+Z): the eye sees a layer's lids only from above their plane. Every lid
    // plane lies between those of layers 0 (Z = 0) and 5 (Z = -5).
    auto toEye = [&view](Point p) {
        p.z += view.cameraZ;
        p = RotateX(RotateY(RotateZ(p, view.rotationZ), view.rotationY), view.rotationX);
        p.z += Shift;
        return p;
    };
    const Point origin = toEye({0.0, 0.0, 0.0});
    const Point upTip = toEye({0.0, 0.0, 1.0});
    const Point up{upTip.x - origin.x, upTip.y - origin.y, upTip.z - origin.z};
    bool fromBelow = true;
    for (double lid : {0.0, -5.0}) {
        const Point q = toEye({0.0, 0.0, lid});
        // A plane through the eye is seen edge-on: nothing of it shows either.
        fromBelow = fromBelow && q.x * up.x + q.y * up.y + q.z * up.z > -1e-9;
    }
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                const Point p = toEye({x, y, z});
                const double cx = f / a * p.x;
                const double cy = f * p.y;
                const double cz = (FarPlane + NearPlane) / (NearPlane - FarPlane) * p.z +
                                  2.0 * FarPlane * NearPlane / (NearPlane - FarPlane);
                const double w = -p.z;
                const bool outside[6] = {cx<-w, cx> w, cy<-w, cy> w, cz<-w, cz> w};
                for (size_t i = 0; i < allOutside.size(); ++i)
                    allOutside[i] = allOutside[i] && outside[i];
            }
    return !fromBelow &&
           std::none_of(allOutside.begin(), allOutside.end(), [](bool b) { return b; });
}

const char* DrawnRegion::NothingMessageFor(const ViewState& view, double aspect) {
    ViewState reset = view;
    reset.ResetView();
    return AnythingDrawable(reset, aspect) ? NothingMessage : OffTheMapMessage;
}

} // namespace t7
