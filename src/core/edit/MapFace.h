// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"

#include <cstdint>

namespace t7 {

// One face of one cube of the map: the cube (x, y, z) and which of its five faces.
struct MapFace {
    int32_t x = 0, y = 0, z = 0;
    CubeFace face = CubeFace::Lid;

    friend bool operator==(const MapFace&, const MapFace&) = default;
};

} // namespace t7
