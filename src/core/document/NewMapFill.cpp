// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/NewMapFill.h"

#include "core/map/CityMap.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace t7 {

MapEdit NewMapEdit(const CityMap& map, int blocks, int floorLevel, int tile) {
    Block typed;
    typed.SetBlockType(blocks & 7);
    Block ground;
    ground.lid = uint8_t(tile & 255);
    const auto filled = std::make_unique<MapGrid>();
    for (int z = 0; z < MapGrid::Layers; ++z) {
        // Level 3 puts the typed blocks in layer 2 and the lids in layer 3. Level 0 fills only
        // layer 0, with lids, as no layer is -1.
        const Block* fill = z == floorLevel - 1 ? &typed : z == floorLevel ? &ground : nullptr;
        if (!fill)
            continue;
        Block* layer = filled->Data() + MapGrid::Index(0, 0, z);
        std::fill(layer, layer + MapGrid::Width * MapGrid::Height, *fill);
    }

    MapEdit edit;
    edit.ReplaceGrid(map.grid, *filled);
    // From the last record to the first, so that no removal shifts an index still to come.
    for (size_t i = map.objects.size(); i-- > 0;)
        edit.EraseObject(i, map.objects[i]);
    return edit;
}

void FillNewMap(CityMap& map, int blocks, int floorLevel, int tile) {
    // Made from map itself, the edit always fits it.
    NewMapEdit(map, blocks, floorLevel, tile).ApplyTo(map);
    // These sections are not part of the edit, so they are emptied here directly; the swaps also
    // release their memory.
    std::vector<uint8_t>().swap(map.passThroughData);
    map.passThroughBlock.fill(0);
    std::vector<PassThroughRecord>().swap(map.passThroughRecords);
}

} // namespace t7
