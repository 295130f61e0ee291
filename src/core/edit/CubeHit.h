// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"

namespace t7 {

// A face of a cube that a pick found: the cube (x 0..255, y 0..255, z 0..5) and which face.
struct CubeHit {
    int x = 0;
    int y = 0;
    int z = 0;
    CubeFace face = CubeFace::Lid;

    friend bool operator==(const CubeHit&, const CubeHit&) = default;
};

} // namespace t7
