// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/StyleBuilder.h"

#include <array>
#include <cstdint>

namespace t7 {

// The bundled demonstration style, drawn procedurally in code: a city palette, road, pavement,
// park, water and roof lids, building, shop, embankment and fence sides, parked cars and street
// furniture.
class SampleStyle {
public:
    static constexpr int StyleNumber = 1;

    // Side tile numbers. Tile 0 of each set is a filler that no block uses.
    enum Side : uint8_t {
        SideBrickWindows = 1,
        SideBrickWindowsLit,
        SideBrickPlain,
        SideBrickDoor,
        SideBrickCornice,
        SideConcreteWindows,
        SideConcretePlain,
        SideGlassWall,
        SideGlassLobby,
        SideShopRed,
        SideShopGreen,
        SideShopBlue,
        SideKerb,
        SideWaterEdge,
        SideRailing,   // see-through, for flat blocks
        SideParkFence, // see-through, for flat blocks
        SideCarParkWall,
        SideSoil,
        SideBridgeGirder,
        SideRollerDoor,
        SideHouseWindows,
        SideHouseDoor,
        SideMetalCladding,
        SidePlasterPlain,
        SideTileCount // number of side tiles, the filler included
    };

    // Lid tile numbers. A lid's top edge points north at rotation 0; rotation r turns it r
    // quarter turns clockwise seen from above. Edge tiles carry their edge along the tile's
    // top (at rotation 0: north), corner tiles along the top and left edges.
    enum Lid : uint8_t {
        LidAsphalt = 1,
        LidAsphaltWorn,
        LidManhole,
        LidCentreLine, // dashed line along the left edge
        LidZebra,      // stripes run along the tile's height
        LidPavement,
        LidKerb,
        LidKerbCorner,
        LidGrass,
        LidGrassFlowers,
        LidGravelPath,
        LidWater,
        LidWaterRipples,
        LidRoofGravel,
        LidRoofEdge,
        LidRoofCorner,
        LidRoofVents,
        LidRoofTiles, // rows run across the tile; the slope falls towards the tile's bottom
        LidRoofSlate, // as the tiles
        LidConcrete,
        LidParkingBays, // bay lines along the left edge and the middle
        LidRampGrooves,
        LidPavers,
        LidTreePit,
        LidFlowerbed,
        LidNoParking, // double yellow line along the left edge
        LidSoil,
        LidArrow,       // lane arrow pointing to the tile's top
        LidBoxJunction, // yellow criss-cross
        LidSand,
        LidTileCount // number of lid tiles, the filler included
    };

    // Car record indexes, in the style's record order.
    enum Car : uint8_t {
        CarHatchback,
        CarSaloon,
        CarTaxi,
        CarEstate,
        CarSports,
        CarPolice,
        CarVan,
        CarPickup,
        CarCount
    };
    // Model number of each car record, as maps store parked cars on disk.
    static constexpr std::array<uint8_t, CarCount> ModelNumbers{12, 14, 19, 23, 27, 31, 35, 40};

    // Object type numbers (object record indexes).
    enum Object : uint8_t {
        ObjectBin,
        ObjectTree,
        ObjectSmallTree,
        ObjectLamp,
        ObjectBench,
        ObjectBush,
        ObjectCount
    };

    // The whole style, the same every time.
    static StyleBuilder Build();
};

} // namespace t7
