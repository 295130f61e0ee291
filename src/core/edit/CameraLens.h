// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"

#include <array>
#include <optional>

namespace t7 {

// The map view's lens: the projection's values and the camera transform, stated once for
// drawing and picking (which hand them to OpenGL), the test whether a view shows anything and
// the mouse's camera drag, so that what is drawn, picked, tested and dragged is one view.
class CameraLens {
public:
    static constexpr double FieldOfView = 30.0; // vertical, degrees
    // The scene's move along the viewing axis after the camera transform (the eye stays at the
    // origin looking down -Z, so the scene goes 10 units away from it).
    static constexpr double Shift = -10.0;
    static constexpr double NearPlane = 0.1;
    static constexpr double FarPlane = 500.0;

    enum class Axis { X, Y, Z };
    struct Turn {
        Axis axis;
        float degrees;
    };
    // The camera transform is these turns of the model-view matrix, in this order, then a move
    // by (0, 0, cameraZ): a point is moved first, then turned about Z, Y and X.
    static std::array<Turn, 3> Turns(const ViewState& view);

    struct Point {
        double x, y, z;
    };
    // Where a world point lies before the projection: the camera transform, then Shift.
    static Point ToEye(const ViewState& view, Point world);
    // The clip coordinates (x, y, z, w) of an eye point under the projection for a client area
    // of the given aspect ratio (width / height; anything not positive and finite counts as 1).
    static std::array<double, 4> ToClip(Point eye, double aspect);

    // The world point of plane Z = planeZ that the view shows at (x, y), in pixels from the
    // top-left corner of a width x height view (the middle of pixel (i, j) is (i + .5, j + .5)),
    // found through the lens back from the eye; nothing when the line of sight there does not
    // meet the plane ahead of the eye.
    static std::optional<Point> PointerOnPlane(const ViewState& view, double x, double y,
                                               double width, double height, double planeZ);

    // Map units a pixel spans at the lids of layer (held to 0..5, 0 uppermost) in the unturned
    // view, for a client area height pixels high (logical pixels; at least 1). A camera at or
    // past the lids counts as half a unit above them.
    static double UnitsPerPixel(const ViewState& view, int height, int layer);

    // The eye's height above the plane of the lids of layer (0 uppermost, 5 lowest; layer z's
    // lids lie at Z = -z), along the lids' up direction, in world units: negative below it.
    static double EyeHeightAboveLids(const ViewState& view, int layer);
    // Whether, and how squarely, the eye sees the map's lids from above: positive while it looks
    // down on them (not along them or up at their undersides) from above the lowest layer's lids,
    // 1 looking straight down on them from well above; zero or less once the map faces away.
    // Larger values are more squarely faced; the turn about Z plays no part.
    static double MapFacing(const ViewState& view);

    static double Radians(double degrees);
};

} // namespace t7
