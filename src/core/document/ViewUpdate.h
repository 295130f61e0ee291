// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"

namespace t7 {

// What a change of the document touched, so that each view redoes only the part of its work
// that depends on it.
struct ViewUpdate {
    // The style was loaded again: any of its images may differ.
    bool style = false;
    // The map was replaced as a whole (a new map, a load).
    bool wholeMap = false;
    // The box holding every cube an edit changed; empty when it changed none.
    CubeBox blocks;
    // The edit changed the object list.
    bool objects = false;

    // A new map drawn with a style loaded anew: everything.
    static ViewUpdate Everything() { return {true, true, CubeBox::WholeGrid(), true}; }
    // What edit, made or taken back, changed.
    static ViewUpdate Of(const MapEdit& edit) {
        return {false, false, edit.BlockBounds(), edit.ChangesObjects()};
    }

    // The box of cubes that may differ: the whole grid when the map was replaced.
    CubeBox ChangedBlocks() const { return wholeMap ? CubeBox::WholeGrid() : blocks; }
};

} // namespace t7
