// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace t7 {

// The order F6 and Shift+F6 hand the keyboard round the editor's windows: a fixed ring of panes
// (the main window first), of which only the open ones take part.
class PaneCycle {
public:
    // The pane after (forward) or before current among those open, wrapping round. A current
    // that is not an open pane (none, out of range or closed) counts as standing just before
    // the first pane, so forward gives the first open one and backward the last. Nothing when
    // no pane is open.
    static std::optional<size_t> Next(const std::vector<bool>& open, std::optional<size_t> current,
                                      bool forward);
};

} // namespace t7
