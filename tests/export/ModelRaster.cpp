// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace t7 {

namespace {

// Draws a model in software as a reference for what the map view puts on screen. The constructor
// projects the vertices through toWorld and clip, fills a grid of samples finer than the pixels
// with the nearest face and its texel, then reduces each pixel's samples to one colour. A pixel is
// certain only if its samples agree and no other face lies close behind, so a comparison can skip
// those that rounding could change.
constexpr int Samples = 3; // a side of each pixel's sample grid; the middle one is its centre

// The triangle and colour belong to the nearest face; of the one behind, the distance alone is
// kept. A triangle of -1 means that nothing was drawn here.
struct Sample {
    double depth = std::numeric_limits<double>::infinity();  // eye distance of the nearest
    double second = std::numeric_limits<double>::infinity(); // of the next nearest
    int64_t triangle = -1;
    uint32_t rgb = 0;
};

} // namespace

ModelRaster::ModelRaster(
    const ModelFile& model, const std::array<double, 16>& clip,
    const std::function<std::array<double, 3>(const std::array<float, 3>&)>& toWorld, int width,
    int height)
    : m_width(width), m_pixels(size_t(width) * size_t(height)) {
    const int sw = width * Samples, sh = height * Samples;
    std::vector<Sample> samples(size_t(sw) * size_t(sh));
    const PngDecoder::Rgba& atlas = model.atlas;
    int64_t triangleId = 0;
    for (const ModelFile::Part& part : model.parts) {
        // Window coordinates (y up, in samples) and eye distance w of each vertex.
        std::vector<std::array<double, 4>> window(part.positions.size());
        for (size_t i = 0; i < part.positions.size(); ++i) {
            const std::array<double, 3> p = toWorld(part.positions[i]);
            double c[4];
            for (int r = 0; r < 4; ++r)
                c[r] = clip[size_t(r)] * p[0] + clip[size_t(4 + r)] * p[1] +
                       clip[size_t(8 + r)] * p[2] + clip[size_t(12 + r)];
            // Dividing by w gives -1 to 1, scaled here to 0 to sw, so 0 lands in the middle. Where
            // w is zero or negative the position means nothing, but the check on w below drops
            // such triangles before it is used.
            window[i] = {(c[0] / c[3] * 0.5 + 0.5) * sw, (c[1] / c[3] * 0.5 + 0.5) * sh, 0.0, c[3]};
        }
        for (size_t t = 0; t + 2 < part.indices.size(); t += 3, ++triangleId) {
            const std::array<double, 4>* v[3];
            const std::array<float, 2>* uv[3];
            for (int k = 0; k < 3; ++k) {
                v[k] = &window[part.indices[t + size_t(k)]];
                uv[k] = &part.uvs[part.indices[t + size_t(k)]];
            }
            if ((*v[0])[3] < 0.5 || (*v[1])[3] < 0.5 || (*v[2])[3] < 0.5)
                continue; // near or behind the eye: the views tested keep clear of it
            // Twice the signed area. With y up it is positive for corners that run
            // counter-clockwise on screen.
            const double area = ((*v[1])[0] - (*v[0])[0]) * ((*v[2])[1] - (*v[0])[1]) -
                                ((*v[2])[0] - (*v[0])[0]) * ((*v[1])[1] - (*v[0])[1]);
            if (area == 0 || (area < 0 && !part.doubleSided))
                continue; // counter-clockwise on screen is the front, as OpenGL has it
            double minX = sw, maxX = 0, minY = sh, maxY = 0;
            for (const auto* p : v) {
                minX = std::min(minX, (*p)[0]);
                maxX = std::max(maxX, (*p)[0]);
                minY = std::min(minY, (*p)[1]);
                maxY = std::max(maxY, (*p)[1]);
            }
            const int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(sw - 1, int(maxX));
            const int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(sh - 1, int(maxY));
            for (int sy = y0; sy <= y1; ++sy)
                for (int sx = x0; sx <= x1; ++sx) {
                    const double px = sx + 0.5, py = sy + 0.5;
                    double b[3];
                    for (int k = 0; k < 3; ++k) {
                        const auto& p = *v[(k + 1) % 3];
                        const auto& q = *v[(k + 2) % 3];
                        // The weight of corner k is the area spanned by the sample and the
                        // opposite edge, as a share of the whole. Dividing by the signed area
                        // makes the weights positive inside for either winding, so backs of
                        // double-sided faces pass the same test.
                        b[k] = ((q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])) / area;
                    }
                    if (b[0] < 0 || b[1] < 0 || b[2] < 0)
                        continue;
                    // Perspective-correct weights.
                    double l[3], sum = 0;
                    for (int k = 0; k < 3; ++k)
                        sum += l[k] = b[k] / (*v[k])[3];
                    // 1/w, not w, is linear on screen. Halfway between corners at w = 1 and w = 3
                    // the sum is 0.5 + 0.5/3 = 2/3, so the depth is 1.5 and the corners count 0.75
                    // and 0.25 for the texture place.
                    const double depth = 1.0 / sum;
                    double u = 0, w = 0;
                    for (int k = 0; k < 3; ++k) {
                        u += l[k] / sum * (*uv[k])[0];
                        w += l[k] / sum * (*uv[k])[1];
                    }
                    // Rounding down picks one texel without blending, as NEAREST does. A u of
                    // exactly 1 would land one past the last column, hence the clamp.
                    const int tx = std::clamp(int(std::floor(u * atlas.width)), 0, atlas.width - 1);
                    const int ty =
                        std::clamp(int(std::floor(w * atlas.height)), 0, atlas.height - 1);
                    const uint32_t argb = atlas.Argb(tx, ty);
                    // A cut-out texel is dropped before the depth is compared, so the face behind
                    // shows through and the hole does not count as a near neighbour.
                    if (part.masked && (argb >> 24) < 128)
                        continue;
                    Sample& s = samples[size_t(sy) * size_t(sw) + size_t(sx)];
                    if (depth < s.depth) {
                        // The old nearest becomes the second before it is overwritten. Depths 5, 3
                        // and 4 in turn leave 3 as nearest and 4 as second.
                        s.second = s.depth;
                        s = {depth, s.second, triangleId, argb & 0xFFFFFF};
                    } else {
                        s.second = std::min(s.second, depth);
                    }
                }
        }
    }
    // Two faces closer than this at a pixel may come out either way in a 16-bit depth buffer.
    constexpr double DepthMargin = 0.25;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Window rows run up from the bottom; the frame's from the top.
            Pixel& pixel = m_pixels[size_t(height - 1 - y) * size_t(width) + size_t(x)];
            const Sample& centre =
                samples[size_t(y * Samples + 1) * size_t(sw) + size_t(x * Samples + 1)];
            pixel.drawn = centre.triangle >= 0;
            pixel.rgb = centre.rgb;
            // With a single face at the sample, second is infinite and the margin is met. The
            // background has no face to compete with, so it passes as well.
            pixel.certain = !pixel.drawn || centre.second - centre.depth > DepthMargin;
            for (int j = 0; j < Samples && pixel.certain; ++j)
                for (int i = 0; i < Samples; ++i) {
                    const Sample& s =
                        samples[size_t(y * Samples + j) * size_t(sw) + size_t(x * Samples + i)];
                    // A face's edge or a texel's border crossing the pixel makes a sample differ
                    // from the centre. Two triangles of one colour differ too, since their numbers
                    // are compared.
                    if (s.triangle != centre.triangle || s.rgb != centre.rgb) {
                        pixel.certain = false;
                        break;
                    }
                }
        }
}

} // namespace t7
