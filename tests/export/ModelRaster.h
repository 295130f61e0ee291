// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixtures/ModelFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace t7 {

// Draws a model read back from a file the way OpenGL draws the map view: depth-tested,
// back faces culled unless double-sided, masked texels dropped, each pixel the nearest texel of
// the nearest triangle at its centre. Each pixel is also sampled 3 x 3 times, so that a
// comparison can pass over the pixels whose colour hangs on rounding: on an edge, where the
// colour changes, or where two faces lie almost at one depth.
class ModelRaster {
public:
    struct Pixel {
        bool drawn = false;
        bool certain = false; // one triangle and one colour throughout, no close second face
        uint32_t rgb = 0;
    };

    // clip is the 4 x 4 column-major matrix from world coordinates to clip coordinates (as
    // OpenGL's projection times model-view), toWorld moves a model position into the world.
    ModelRaster(const ModelFile& model, const std::array<double, 16>& clip,
                const std::function<std::array<double, 3>(const std::array<float, 3>&)>& toWorld,
                int width, int height);

    // Pixel (x, y), y from the top as in a frame read back.
    const Pixel& At(int x, int y) const {
        return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
    }

private:
    int m_width;
    std::vector<Pixel> m_pixels;
};

} // namespace t7
