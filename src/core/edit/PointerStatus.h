// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/UiText.h"

namespace t7 {

struct Block;
struct MapObject;

// The status bar's line about what lies under the pointer in the map view.
class PointerStatus {
public:
    // "x 128, y 97, z 3: Building, lid 12, slope 0" for the cube at (x, y, z) holding block.
    static UiText CubeText(int x, int y, int z, const Block& block);
    // "Object 4: type 2 at 8224, 7552, 319, rotation 90" (or "Car 4: ...") for record index.
    static UiText ObjectText(int index, const MapObject& object);
    // The name of a block type value (0..7) as the Cube Edit window lists it.
    static UiText BlockTypeName(int type);
};

} // namespace t7
