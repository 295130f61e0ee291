// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/map/CubeBox.h"
#include "core/text/UiText.h"

#include <cstdint>
#include <optional>

namespace t7 {

class MapGrid;

// Build Up: raises the ground under a selection by one storey, column by column.
class BuildUp {
public:
    static constexpr const char* NothingToBuildOn =
        T7_TRANSLATE_NOOP("t7::BuildUp", "There is nothing to build on in the selection.");

    struct Result {
        MapEdit edit;
        // The selection one layer up, or as it was when it already reaches layer 0.
        CubeBox selection;
    };

    // In each column of selection's rows and columns (cut to the grid), the uppermost non-empty
    // block at or below the selection's upper layer is copied, all eight bytes, into the cube
    // above it when that cube is empty and inside the grid; each side of the copy without a
    // tile takes sideTile. Nothing when no column has such a block.
    static std::optional<Result> Run(const MapGrid& grid, const CubeBox& selection,
                                     uint8_t sideTile);
};

} // namespace t7
