// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/map/Block.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace t7 {

class MapGrid;

// Gathers the cubes a tool changes, one by one, and makes them one edit of packed runs along
// the rows, so that the edit holds memory in proportion to the cubes that change rather than to
// the box they lie in.
class CubeChanges {
public:
    // Runs of one row closer than this many unchanged cubes are kept as one: a run of its own
    // costs more bookkeeping than the cubes between.
    static constexpr int JoinGap = 16;

    explicit CubeChanges(const MapGrid& grid) : m_grid(grid) {}

    // Makes after the new value of cube (x, y, z), which lies in the grid; a later Set of the
    // same cube wins.
    void Set(int x, int y, int z, const Block& after);

    // The edit making every change on the grid as it is now; empty when none changes a cube.
    MapEdit Edit() const;

    // Adds to edit the cubes of the row from (x, y, z) along x whose after values differ from
    // grid's, as packed runs split where JoinGap or more cubes stay as they were. Nothing when
    // the row does not lie wholly inside the grid.
    static void AddRow(MapEdit& edit, const MapGrid& grid, int x, int y, int z,
                       std::span<const Block> after);

private:
    const MapGrid& m_grid;
    // Grid index and value, in the order set.
    std::vector<std::pair<size_t, Block>> m_cubes;
};

} // namespace t7
