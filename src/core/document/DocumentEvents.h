// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

// Receives the document's changes of state, so that windows can follow them.
class DocumentEvents {
public:
    virtual ~DocumentEvents() = default;
    virtual void PathChanged() {}
    virtual void ModifiedChanged() {}
    virtual void RecentFilesChanged() {}
    // The map or the style changed: every view should redraw from them.
    virtual void ViewsNeedUpdate() {}
};

} // namespace t7
