// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/TileSearch.h"
#include "core/map/CubeBox.h"

#include <cstdint>
#include <optional>

namespace t7 {

class MapGrid;

// What the Find and Replace Tiles window runs: Find Next moves the selection from cube to cube,
// so a search in the selection remembers the box it started in for as long as the selection
// stays on the cube it found last.
class TileFinder {
public:
    // The box a search or replace covers: the whole grid, or the selection (cut to the grid),
    // which stands for the box searched before while it is still the cube found last.
    CubeBox Scope(bool inSelection, const CubeBox& selection) const;

    // The cube to select next: the first one of Scope after the selection's start that uses
    // tile on faces, wrapping round (TileSearch::FindNext); nothing when none does.
    std::optional<CubeBox> FindNext(const MapGrid& grid, uint8_t tile, TileFaces faces,
                                    bool inSelection, const CubeBox& selection);

private:
    CubeBox m_scope;
    CubeBox m_found;
};

} // namespace t7
