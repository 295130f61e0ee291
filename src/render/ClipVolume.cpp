// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ClipVolume.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace t7 {

namespace {

// Multiplies GL's projection and model-view matrices into one matrix and uses it, in double
// precision, to judge where boxes and quads lie. Points pass through Transform into clip space,
// where the outside tests combine one bit per plane over all vertices and reject only if a single
// plane excludes every one. FindEye recovers the viewpoint from the matrix alone, and WindowBounds
// goes on to pixels. An object is a snapshot, so it has to be built again once the GL matrices
// change.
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

// The margin grows with the operands. With w = 1, a = 1.001 is beyond, since 0.001 exceeds about
// 0.0002, but a = 1.0001 is not.
bool Beyond(double a, double w) {
    return a - w > RelativeMargin * (std::fabs(a) + std::fabs(w)) + AbsoluteMargin;
}

// Not the opposite of Beyond: a point close to the plane satisfies neither, which makes Classify
// answer Partial.
bool Within(double a, double w) {
    return w - a > RelativeMargin * (std::fabs(a) + std::fabs(w)) + AbsoluteMargin;
}

using Vector = std::array<double, 3>;

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Determinant3(double a, double b, double c, double d, double e, double f, double g, double h,
                    double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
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
            // Element (row, column) is stored at column * 4 + row. The projection stands on the
            // left because the model-view matrix acts on a point first.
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

// A point behind the eye can set both bits of a pair: x = 0 with w = -1 is beyond the right and
// the left plane alike.
unsigned ClipVolume::OutsideBits(const ClipPoint& p) {
    return (Beyond(p.x, p.w) ? 1u : 0u) | (Beyond(-p.x, p.w) ? 2u : 0u) |
           (Beyond(p.y, p.w) ? 4u : 0u) | (Beyond(-p.y, p.w) ? 8u : 0u) |
           (Beyond(p.z, p.w) ? 16u : 0u) | (Beyond(-p.z, p.w) ? 32u : 0u);
}

bool ClipVolume::ClearlyInside(const ClipPoint& p) {
    return Within(p.x, p.w) && Within(-p.x, p.w) && Within(p.y, p.w) && Within(-p.y, p.w) &&
           Within(p.z, p.w) && Within(-p.z, p.w);
}

ClipVolume::Extent ClipVolume::Classify(float x0, float x1, float y0, float y1, float z0,
                                        float z1) const {
    unsigned common = 63;
    bool inside = true;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the end of each axis, so 0 to 7 visit all eight corners.
        const ClipPoint p = Transform((i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : z0);
        common &= OutsideBits(p);
        inside = inside && ClearlyInside(p);
    }
    // A box can miss the volume without any one plane excluding all its corners; it then counts as
    // Partial. Inside needs only the corners, because the volume is convex.
    if (common != 0)
        return Extent::Outside;
    return inside ? Extent::Inside : Extent::Partial;
}

std::optional<ClipVolume::Eye> ClipVolume::FindEye() const {
    const auto& m = m_matrix;
    // The eye is the point whose clip x, y and w are all 0: the vector normal to rows 0, 1 and
    // 3 of the matrix, from the minors of those rows.
    const double r[3][4] = {
        {m[0], m[4], m[8], m[12]}, {m[1], m[5], m[9], m[13]}, {m[3], m[7], m[11], m[15]}};
    auto minor = [&](int skip) {
        double c[3][3];
        for (int row = 0; row < 3; ++row)
            for (int col = 0, k = 0; col < 4; ++col)
                if (col != skip)
                    c[row][k++] = r[row][col];
        return Determinant3(c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1],
                            c[2][2]);
    };
    const double e[4] = {minor(0), -minor(1), minor(2), -minor(3)};
    const double scale = std::fabs(e[0]) + std::fabs(e[1]) + std::fabs(e[2]) + std::fabs(e[3]);
    // The fourth component vanishes for an orthographic projection. Writing the test as a negated
    // comparison also turns away NaN.
    if (!(std::fabs(e[3]) > 1e-12 * scale))
        return std::nullopt;
    const Vector eye = {e[0] / e[3], e[1] / e[3], e[2] / e[3]};

    // A small triangle ahead of the eye, facing it, decides which turn OpenGL sees as front:
    // its clip x, y and w give the sign of its area on screen.
    const Vector ahead = {m[3], m[7], m[11]}; // clip w grows along it
    const double length2 = Dot(ahead, ahead);
    if (!(length2 > 0))
        return std::nullopt;
    // Crossing with the x or y axis, whichever ahead leans on less, keeps the product from being
    // zero when ahead runs along one of them.
    const Vector across =
        Cross(ahead, std::fabs(ahead[0]) < std::fabs(ahead[1]) ? Vector{1, 0, 0} : Vector{0, 1, 0});
    const Vector up = Cross(ahead, across);
    const double step = 0.01 / std::sqrt(Dot(across, across));
    const double upStep = 0.01 / std::sqrt(Dot(up, up));
    Vector corner[3];
    for (int k = 0; k < 3; ++k) {
        // Moving by ahead / length2 raises clip w from 0 at the eye to 1. The other two corners
        // are offset at right angles to ahead, so they keep w = 1 and lie in front of the eye.
        corner[k] = {eye[0] + ahead[0] / length2, eye[1] + ahead[1] / length2,
                     eye[2] + ahead[2] / length2};
        for (int a = 0; a < 3; ++a)
            corner[k][size_t(a)] +=
                (k == 1 ? across[size_t(a)] * step : 0.0) + (k == 2 ? up[size_t(a)] * upStep : 0.0);
    }
    ClipPoint c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = Transform(corner[k][0], corner[k][1], corner[k][2]);
    // With w positive at all three corners, the sign of this determinant is the turning direction
    // on screen, positive for counter-clockwise.
    const double screenTurn =
        Determinant3(c[0].x, c[0].y, c[0].w, c[1].x, c[1].y, c[1].w, c[2].x, c[2].y, c[2].w);
    const Vector v1 = {corner[1][0] - corner[0][0], corner[1][1] - corner[0][1],
                       corner[1][2] - corner[0][2]};
    const Vector v2 = {corner[2][0] - corner[0][0], corner[2][1] - corner[0][1],
                       corner[2][2] - corner[0][2]};
    const Vector toEye = {eye[0] - corner[0][0], eye[1] - corner[0][1], eye[2] - corner[0][2]};
    const double facing = Dot(Cross(v1, v2), toEye);
    if (screenTurn == 0 || facing == 0)
        return std::nullopt;
    // Equal signs mean that a triangle turning counter-clockwise towards the eye also does so on
    // screen; a mirrored matrix gives -1.
    return Eye{eye, (screenTurn > 0) == (facing > 0) ? 1.0 : -1.0};
}

std::optional<ClipVolume::Bounds> ClipVolume::WindowBounds(const FaceQuad& quad, int width,
                                                           int height) const {
    Bounds b{0, 0, 0, 0};
    for (size_t i = 0; i < quad.size(); ++i) {
        const ClipPoint p = Transform(quad[i].x, quad[i].y, quad[i].z);
        if (!(p.w > 1e-9))
            return std::nullopt;
        // Maps -1..1 onto 0..width: x / w = 0.5 in an 800 pixel viewport gives 600.
        const double x = (p.x / p.w + 1.0) * 0.5 * width;
        const double y = (p.y / p.w + 1.0) * 0.5 * height;
        if (i == 0) {
            b = {x, y, x, y};
        } else {
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

bool ClipVolume::QuadOutside(const FaceQuad& quad) const {
    unsigned common = 63;
    for (const FaceVertex& v : quad) {
        common &= OutsideBits(Transform(v.x, v.y, v.z));
        // The AND can only clear bits, so once none is left the remaining vertices cannot change
        // the answer.
        if (common == 0)
            return false;
    }
    return true;
}

// Visits the same corners with the same bits as Classify, so it is true exactly where Classify
// gives Outside, but it can stop early.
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
