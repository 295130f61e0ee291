// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"

namespace t7 {

class CityMap;

// The values every new map starts from: Pavement above floor level 3, whose lids are tile 8.
inline constexpr int NewMapDefaultBlocks = 3;
inline constexpr int NewMapDefaultFloorLevel = 3;
inline constexpr int NewMapDefaultTile = 8;

// The edit that fills map's grid as flat ground and removes every object: every cube of layer
// floorLevel gets lid tile (tile & 255) and nothing else, every cube of layer floorLevel - 1 gets
// block type (blocks & 7) and nothing else; all other layers become empty. floorLevel is 1..5
// when it comes from the New Map dialog; a layer it names outside 0..5 is simply not filled.
MapEdit NewMapEdit(const CityMap& map, int blocks, int floorLevel, int tile);

// Makes map a new map, keeping only its style number: NewMapEdit's fill, and no sections carried
// unchanged from a file.
void FillNewMap(CityMap& map, int blocks, int floorLevel, int tile);

} // namespace t7
