#include "core/document/NewMapFill.h"

#include "core/map/CityMap.h"

#include <cstdint>

namespace t7 {

void FillNewMap(CityMap& map, int blocks, int floorLevel, int tile) {
    map.Clear();

    Block typed;
    typed.SetBlockType(blocks & 7);
    Block ground;
    ground.lid = uint8_t(tile & 255);

    for (int z = 0; z < MapGrid::Layers; ++z) {
        const Block* fill = z == floorLevel - 1 ? &typed : z == floorLevel ? &ground : nullptr;
        if (!fill)
            continue;
        Block* layer = map.grid.Data() + MapGrid::Index(0, 0, z);
        for (int i = 0; i < MapGrid::Width * MapGrid::Height; ++i)
            layer[i] = *fill;
    }
}

} // namespace t7
