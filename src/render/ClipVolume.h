// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CCubeGeometry.h"

#include <array>
#include <optional>

namespace t7 {

// The view volume of the current projection and model-view matrices, for skipping geometry that
// OpenGL would clip away entirely. The test is conservative: whatever it rejects lies outside
// one clip plane by a clear margin, so dropping it changes no pixel and no selection hit.
class ClipVolume {
public:
    // Reads the current GL projection and model-view matrices; a context must be current.
    static ClipVolume FromCurrentMatrices();
    // From column-major 4 x 4 matrices as OpenGL stores them.
    ClipVolume(const std::array<double, 16>& projection, const std::array<double, 16>& modelView);

    bool QuadOutside(const FaceQuad& quad) const;
    // The box [x0, x1] x [y0, y1] x [z0, z1].
    bool BoxOutside(float x0, float x1, float y0, float y1, float z0, float z1) const;

    // Where a box lies: wholly outside one clip plane, wholly inside all six with a clear margin
    // (so every point of it lies in front of the eye), or neither; the same margins as
    // BoxOutside.
    enum class Extent { Outside, Partial, Inside };
    Extent Classify(float x0, float x1, float y0, float y1, float z0, float z1) const;

    // The eye: the world point the projection sees from, with the sign of the faces OpenGL takes
    // as front faces (counter-clockwise on screen): a planar polygon whose vertices, in order,
    // turn counter-clockwise about normal n (right-handed) and that lies wholly in front of the
    // eye is a front face when FrontSign * dot(n, eye - vertex) > 0 and a back face when it is
    // below 0. Empty when the projection has no finite eye (an orthographic one).
    struct Eye {
        std::array<double, 3> point;
        double frontSign;
    };
    std::optional<Eye> FindEye() const;

    // The window-coordinate bounds [x0, x1] x [y0, y1] of quad's vertices for a viewport of
    // width x height pixels at (0, 0); empty when a vertex lies on or behind the eye's plane,
    // where the projection has no bound. The rasterized pixels of the quad lie inside the bounds.
    struct Bounds {
        double x0, y0, x1, y1;
    };
    std::optional<Bounds> WindowBounds(const FaceQuad& quad, int width, int height) const;

private:
    struct ClipPoint {
        double x, y, z, w;
    };
    ClipPoint Transform(double x, double y, double z) const;
    // Bit p set: the point lies clearly beyond plane p (x > w, -x > w, y > w, ...).
    static unsigned OutsideBits(const ClipPoint& p);
    // Whether the point lies clearly inside all six planes.
    static bool ClearlyInside(const ClipPoint& p);

    std::array<double, 16> m_matrix{}; // projection * model-view, column-major
};

} // namespace t7
