// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"
#include "core/text/UiText.h"

namespace t7 {

// Whether a viewing state can show any of the map: the drawn region (columnsDrawn x rowsDrawn
// around the camera) must overlap the map, and the camera must look at some of that part.
class DrawnRegion {
public:
    // The columns and rows of the map the region holds; empty when it lies wholly outside.
    struct Extent {
        int firstColumn = 0, endColumn = 0; // map columns [first, end)
        int firstRow = 0, endRow = 0;       // map rows [first, end)
        bool Empty() const { return firstColumn >= endColumn || firstRow >= endRow; }
    };
    static Extent InMap(const ViewState& view);

    // False when nothing of the map can appear in a client area of the given aspect ratio
    // (width / height): the region is off the map, or the part on the map lies wholly outside
    // the camera's view (behind it, beside it, or past its far plane), or the camera looks at it
    // from below, where every lid is turned away.
    static bool AnythingDrawable(const ViewState& view, double aspect);

    // The messages, marked for translation under this context.
    static constexpr const char* TranslationContext = "t7::DrawnRegion";
    static constexpr const char* NothingMessage =
        T7_TRANSLATE_NOOP("t7::DrawnRegion", "Nothing to draw here: press Home to reset the view");
    // Reset View keeps the camera's place on the map, so it cannot help when that place is off
    // the map.
    static constexpr const char* OffTheMapMessage = T7_TRANSLATE_NOOP(
        "t7::DrawnRegion", "Nothing to draw here: the camera is off the map; click the Mini Map "
                           "or use the arrow keys to go back");
    // The line to show over a view that draws nothing: NothingMessage when Reset View would
    // bring some of the map back, else OffTheMapMessage.
    static const char* NothingMessageFor(const ViewState& view, double aspect);
};

} // namespace t7
