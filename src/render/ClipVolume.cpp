// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ClipVolume.h"

#include <GL/gl.h>

#include <cmath>

namespace t7 {

namespace {

std::array<double, 16> ReadMatrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    std::array<double, 16> d{};
    for (size_t i = 0; i < 16; ++i)
        d[i] = m[i];
    return d;
}

// GL works in single precision; a point counts as outside a plane only when it is beyond it by
// far more than the rounding of that arithmetic.
constexpr double RelativeMargin = 1e-4;
constexpr double AbsoluteMargin = 1e-6;

bool Beyond(double a, double w) {
    return a - w > RelativeMargin * (std::fabs(a) + std::fabs(w)) + AbsoluteMargin;
}

} // namespace

ClipVolume ClipVolume::FromCurrentMatrices() {
    return ClipVolume(ReadMatrix(GL_PROJECTION_MATRIX), ReadMatrix(GL_MODELVIEW_MATRIX));
}

ClipVolume::ClipVolume(const std::array<double, 16>& projection,
                       const std::array<double, 16>& modelView) {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += projection[size_t(k * 4 + row)] * modelView[size_t(col * 4 + k)];
            m_matrix[size_t(col * 4 + row)] = sum;
        }
}

ClipVolume::ClipPoint ClipVolume::Transform(double x, double y, double z) const {
    const auto& m = m_matrix;
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

unsigned ClipVolume::OutsideBits(const ClipPoint& p) {
    return (Beyond(p.x, p.w) ? 1u : 0u) | (Beyond(-p.x, p.w) ? 2u : 0u) |
           (Beyond(p.y, p.w) ? 4u : 0u) | (Beyond(-p.y, p.w) ? 8u : 0u) |
           (Beyond(p.z, p.w) ? 16u : 0u) | (Beyond(-p.z, p.w) ? 32u : 0u);
}

bool ClipVolume::QuadOutside(const FaceQuad& quad) const {
    unsigned common = 63;
    for (const FaceVertex& v : quad) {
        common &= OutsideBits(Transform(v.x, v.y, v.z));
        if (common == 0)
            return false;
    }
    return true;
}

bool ClipVolume::BoxOutside(float x0, float x1, float y0, float y1, float z0, float z1) const {
    unsigned common = 63;
    for (int i = 0; i < 8; ++i) {
        common &= OutsideBits(Transform((i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : z0));
        if (common == 0)
            return false;
    }
    return true;
}

} // namespace t7
