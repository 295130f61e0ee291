// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CubeChanges.h"

#include "core/map/MapGrid.h"

#include <algorithm>
#include <array>

namespace t7 {

void CubeChanges::Set(int x, int y, int z, const Block& after) {
    m_cubes.emplace_back(MapGrid::Index(x, y, z), after);
}

MapEdit CubeChanges::Edit() const {
    std::vector<std::pair<size_t, Block>> cubes = m_cubes;
    // Layer, row, column order is grid index order; of two values for a cube the later wins.
    std::stable_sort(cubes.begin(), cubes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    MapEdit edit;
    std::array<Block, MapGrid::Width> row{};
    for (size_t i = 0; i < cubes.size();) {
        const size_t rowStart = cubes[i].first - cubes[i].first % MapGrid::Width;
        const Block* grid = m_grid.Data() + rowStart;
        std::copy_n(grid, MapGrid::Width, row.begin());
        for (; i < cubes.size() && cubes[i].first < rowStart + MapGrid::Width; ++i)
            row[cubes[i].first - rowStart] = cubes[i].second;
        const int y = int(rowStart / MapGrid::Width % MapGrid::Height);
        const int z = int(rowStart / (size_t(MapGrid::Width) * MapGrid::Height));
        AddRow(edit, m_grid, 0, y, z, row);
    }
    return edit;
}

void CubeChanges::AddRow(MapEdit& edit, const MapGrid& grid, int x, int y, int z,
                         std::span<const Block> after) {
    if (!MapGrid::Contains(x, y, z) || after.size() > size_t(MapGrid::Width - x))
        return;
    const Block* row = &grid.At(x, y, z);
    const size_t n = after.size();
    size_t at = 0;
    while (at < n) {
        while (at < n && row[at] == after[at])
            ++at;
        if (at == n)
            break;
        // A run lasts until JoinGap cubes in a row stay as they were.
        const size_t start = at;
        size_t end = at + 1; // one past the last cube that changes
        for (size_t probe = end; probe < n && probe < end + JoinGap; ++probe)
            if (!(row[probe] == after[probe]))
                end = probe + 1;
        edit.ChangeRun(grid, x + int(start), y, z, after.subspan(start, end - start));
        at = end;
    }
}

} // namespace t7
