#pragma once

namespace t7 {

class CityMap;

// The values every new map starts from: Pavement above floor level 3, whose lids are tile 8.
inline constexpr int NewMapDefaultBlocks = 3;
inline constexpr int NewMapDefaultFloorLevel = 3;
inline constexpr int NewMapDefaultTile = 8;

// Clears map (keeping its style number) and fills it as flat ground: every cube of layer
// floorLevel gets lid tile (tile & 255) and nothing else, every cube of layer floorLevel - 1 gets
// block type (blocks & 7) and nothing else; all other layers stay empty. floorLevel is 1..5 when
// it comes from the New Map dialog; a layer it names outside 0..5 is simply not filled.
void FillNewMap(CityMap& map, int blocks, int floorLevel, int tile);

} // namespace t7
