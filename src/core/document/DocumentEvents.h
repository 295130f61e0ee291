// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/ViewUpdate.h"

namespace t7 {

// Receives the document's changes of state, so that windows can follow them.
class DocumentEvents {
public:
    virtual ~DocumentEvents() = default;
    virtual void PathChanged() {}
    virtual void ModifiedChanged() {}
    virtual void RecentFilesChanged() {}
    // The style is about to be loaded anew: whoever still reads it must be done.
    virtual void StyleAboutToLoad() {}
    // The style remembered for a map changed (MapDocument::MapStyles).
    virtual void MapStylesChanged() {}
    // The map or the style changed, as update tells: every view should redraw from them.
    virtual void ViewsNeedUpdate(const ViewUpdate& update) { static_cast<void>(update); }
};

} // namespace t7
