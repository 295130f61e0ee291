// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CCubeGeometry.h"

#include <array>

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

private:
    struct ClipPoint {
        double x, y, z, w;
    };
    ClipPoint Transform(double x, double y, double z) const;
    // Bit p set: the point lies clearly beyond plane p (x > w, -x > w, y > w, ...).
    static unsigned OutsideBits(const ClipPoint& p);

    std::array<double, 16> m_matrix{}; // projection * model-view, column-major
};

} // namespace t7
