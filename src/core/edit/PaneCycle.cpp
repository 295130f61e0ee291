// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PaneCycle.h"

namespace t7 {

std::optional<size_t> PaneCycle::Next(const std::vector<bool>& open, std::optional<size_t> current,
                                      bool forward) {
    const size_t n = open.size();
    if (n == 0)
        return std::nullopt;
    // From nowhere, start where one step lands on pane 0 (forward) or on the last (backward).
    size_t start = forward ? n - 1 : 0;
    if (current && *current < n && open[*current])
        start = *current;
    // The n-th step comes back to the start: a lone open pane keeps the keyboard.
    for (size_t k = 1; k <= n; ++k) {
        const size_t at = forward ? (start + k) % n : (start + n - k % n) % n;
        if (open[at])
            return at;
    }
    return std::nullopt;
}

} // namespace t7
