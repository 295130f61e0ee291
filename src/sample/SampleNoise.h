// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sample/SamplePalette.h"

#include <cstdint>

// Deterministic noise over tile coordinates and shading into palette ramps.
namespace t7::sample {

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);

// Uniform in [0, 1).
double Rand(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1) with cells lattice cells across the tile, wrapping at the
// tile's edges so that neighbouring cubes join without a seam.
double Smooth(double x, double y, int cells, uint32_t seed);

// Several octaves of Smooth, in [0, 1).
double Cloudy(double x, double y, uint32_t seed);

bool InRamp(uint8_t index, Ramp r);

// The entry of r at v in [0, 1], v clamped.
uint8_t Shade(Ramp r, double v);

// Shade with a little per-pixel dithering, so gradients do not band.
uint8_t Dither(Ramp r, double v, int x, int y, uint32_t seed);

} // namespace t7::sample
