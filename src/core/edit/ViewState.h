// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"

#include <array>
#include <cstdint>

namespace t7 {

// What the mouse does in the map view: select cubes and change their faces, move objects and
// cars, paint tiles onto faces, or (not yet) edit routes.
enum class EditMode { Map, Object, Route, Paint };

// What the map view shows: camera position and turn, how much of the map is drawn, the
// selection and whether it is tinted, hidden layers and whether objects are drawn. Read by the
// renderer and picking.
struct ViewState {
    float cameraX = 128.0f;
    float cameraY = 128.0f;
    float cameraZ = -5.0f;  // distance term of the camera transform; more negative is farther
    float rotationX = 0.0f; // degrees
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    int32_t columnsDrawn = 10; // 2..256
    int32_t rowsDrawn = 10;    // 2..256
    Selection selection;
    std::array<bool, 6> layerHidden{}; // by layer z
    bool showObjects = true;
    // Whether the selected cubes are tinted; without it only the selection's outline shows.
    bool tintSelection = true;
    EditMode editMode = EditMode::Map;

    // The Reset View command: region 10 x 10, no rotation, distance -5, every layer shown.
    void ResetView() {
        columnsDrawn = rowsDrawn = 10;
        rotationX = rotationY = rotationZ = 0.0f;
        cameraZ = -5.0f;
        layerHidden.fill(false);
    }

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

} // namespace t7
