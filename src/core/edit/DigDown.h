// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/map/CubeBox.h"
#include "core/text/UiText.h"

#include <optional>

namespace t7 {

class MapGrid;

// Dig Down: takes the uppermost block of each column of a selection away.
class DigDown {
public:
    static constexpr const char* NothingToDig =
        T7_TRANSLATE_NOOP("t7::DigDown", "There is nothing to dig in the selection.");

    // In each column of selection (cut to the grid), the uppermost non-empty block within its
    // layers becomes the empty cube (all eight bytes zero). Nothing when every column is empty
    // there.
    static std::optional<MapEdit> Run(const MapGrid& grid, const CubeBox& selection);
};

} // namespace t7
