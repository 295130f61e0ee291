// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/TileFinder.h"

namespace t7 {

// Works out the box to search and steps through its matches. FindNext stores both the box and the
// cube it found, and the next Scope call compares the caller's selection with that cube, so the
// caller has to select the returned cube for the search to go on in the stored box.
CubeBox TileFinder::Scope(bool inSelection, const CubeBox& selection) const {
    if (!inSelection)
        return CubeBox::WholeGrid();
    if (!m_found.IsEmpty() && selection == m_found)
        return m_scope;
    return selection.ClippedToGrid();
}

std::optional<CubeBox> TileFinder::FindNext(const MapGrid& grid, uint8_t tile, TileFaces faces,
                                            bool inSelection, const CubeBox& selection) {
    // This has to come before m_found is overwritten, because Scope compares the selection with
    // the previous find.
    m_scope = Scope(inSelection, selection);
    const std::optional<CubeBox> found =
        TileSearch::FindNext(grid, tile, faces, m_scope, selection.x0, selection.y0, selection.z0);
    m_found = found ? *found : CubeBox{};
    return found;
}

} // namespace t7
