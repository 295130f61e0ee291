// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleNoise.h"

#include "sample/SampleHash.h"

#include <algorithm>
#include <cmath>

namespace t7::sample {

// Turns tile coordinates and a seed into repeatable noise, and maps values onto palette ramps.
// Hash feeds Rand, Rand supplies the lattice that Smooth interpolates, and Cloudy sums three
// Smooth layers of rising frequency. Shade picks a ramp entry, and Dither jitters the value with
// Rand first.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    return SampleHash(seed, x, y);
}

double Rand(int x, int y, uint32_t seed) {
    return Hash(uint32_t(x), uint32_t(y), seed) / 4294967296.0;
}

double Smooth(double x, double y, int cells, uint32_t seed) {
    const double fx = x * cells / N, fy = y * cells / N;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int cx, int cy) {
        // The double modulo also wraps negative cells: with 4 cells, -1 becomes 3 and 4 becomes 0.
        return Rand(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
    };
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

double Cloudy(double x, double y, uint32_t seed) {
    return 0.5 * Smooth(x, y, 4, seed) + 0.3 * Smooth(x, y, 8, seed + 1) +
           0.2 * Smooth(x, y, 16, seed + 2);
}

bool InRamp(uint8_t index, Ramp r) {
    return index >= r.first && index < r.first + r.count;
}

uint8_t Shade(Ramp r, double v) {
    const double scaled = std::clamp(v, 0.0, 1.0) * (r.count - 1);
    return uint8_t(r.first + int(std::lround(scaled)));
}

uint8_t Dither(Ramp r, double v, int x, int y, uint32_t seed) {
    // The jitter is at most half a ramp step either way.
    return Shade(r, v + (Rand(x, y, seed) - 0.5) / (r.count - 1));
}

} // namespace t7::sample
