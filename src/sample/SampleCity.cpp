// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleCity.h"

#include "sample/SampleHash.h"
#include "sample/SampleStyle.h"

#include <algorithm>
#include <array>
#include <vector>

namespace t7 {

namespace {

using S = SampleStyle;

// Block types of the type word.
enum BlockKind { Air = 0, WaterKind = 1, Road = 2, Pavement = 3, Field = 4, Building = 5 };

// Compass sides, numbered as lid rotations: rotation d turns a tile's top edge to side d.
enum Side { North = 0, East = 1, South = 2, West = 3 };
constexpr int Dx[4] = {0, 1, 0, -1};
constexpr int Dy[4] = {-1, 0, 1, 0};

constexpr int GroundLayer = 4; // roads and pavements; buildings rise into layers 3 .. 0
constexpr int WaterLayer = 5;  // the canal and ponds lie one storey below the street
constexpr int Period = 32;     // a street (4), pavements (2 + 2) and a 24 x 24 lot
constexpr int LotStart = 6, LotEnd = 30;

// Heights of objects, 1/64 of a cube, growing downwards: a value of 64k + 16 sits exactly on
// the top of layer k. Things resting on the ground sit where the editor puts a new object on a
// lid (64k - 1), high enough above the surface that the 16-bit depth buffer never lets the
// ground show through them in a distant or tilted view.
constexpr int OnGround = 64 * GroundLayer - 1;
constexpr int OnDeck = 64 * (GroundLayer - 1) - 1;
constexpr int LampHeight = 64 * GroundLayer + 16 - 36;
constexpr int TreeHeight = 64 * GroundLayer + 16 - 44;

// Rotation values, 1024 per turn counter-clockwise: the direction a sprite's top row faces
// (the top row holds a car's bonnet, a bench's backrest and a lamp's head).
constexpr uint16_t FaceNorth = 0, FaceWest = 256, FaceSouth = 512, FaceEast = 768;
constexpr uint16_t Facing[4] = {FaceNorth, FaceEast, FaceSouth, FaceWest};

// The districts of the 8 x 8 lots; row 5 is the canal.
constexpr const char* Plan[8] = {
    "HHAASAHH", "HASOOAPH", "ASOOOSAA", "PAOOSCAS", "ACSSPASI", "WWWWWWWW", "HAPSAIII", "HHASAPII",
};

// Canal rows within the canal band.
constexpr int CanalBand = 5;
constexpr int CanalFirst = 10, CanalLast = 21;

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    return SampleHash(a, b, c);
}

double Chance(int a, int b, uint32_t salt) {
    return Hash(uint32_t(a), uint32_t(b), salt) / 4294967296.0;
}

uint8_t& FaceOf(Block& b, int side) {
    switch (side) {
    case North:
        return b.top;
    case East:
        return b.right;
    case South:
        return b.bottom;
    default:
        return b.left;
    }
}

Block MakeBlock(int kind, uint8_t lid, int rotation = 0) {
    Block b;
    b.SetBlockType(kind);
    b.lid = lid;
    b.SetLidRotation(rotation);
    return b;
}

void SetSides(Block& b, uint8_t tile) {
    b.left = b.right = b.top = b.bottom = tile;
}

// The wall tiles of one face of a building, by storey.
struct Facade {
    uint8_t ground; // ground floor
    uint8_t upper;  // floors between
    uint8_t top;    // top floor
    uint8_t door;   // ground floor tile at the middle of the face, 0 for none
};

enum class Roof { Flat, FlatVents, Pitched, PitchedSlate };

struct BuildingPlan {
    int x0, y0, x1, y1; // inclusive footprint
    int floors;         // 1..4
    Facade faces[4];    // by side
    uint8_t endWall;    // the gable ends of a pitched roof
    Roof roof;
};

class CityBuilder {
public:
    explicit CityBuilder(CityMap& map) : m_map(map) {}
    // Builds the city into the map given at construction, which must be newly constructed.
    void Build();

private:
    Block& At(int x, int y, int z) { return m_map.grid.At(x, y, z); }
    const Block& At(int x, int y, int z) const { return m_map.grid.At(x, y, z); }
    static int Local(int v) { return v % Period; }
    static bool IsRoad(int x, int y) { return Local(x) < 4 || Local(y) < 4; }
    static bool IsPavement(int x, int y) {
        if (IsRoad(x, y))
            return false;
        const int lx = Local(x), ly = Local(y);
        return lx < LotStart || lx >= LotEnd || ly < LotStart || ly >= LotEnd;
    }
    static bool InMap(int x, int y) { return x >= 0 && y >= 0 && x < 256 && y < 256; }
    static bool InCanal(int y) {
        return y / Period == CanalBand && Local(y) >= CanalFirst && Local(y) <= CanalLast;
    }

    void Streets();
    void RoadCell(int x, int y);
    void PavementCell(int x, int y);
    void Canal();
    void Districts();
    void Houses(int bx, int by);
    void Apartments(int bx, int by);
    void Shops(int bx, int by);
    void Offices(int bx, int by);
    void Park(int bx, int by);
    void CarPark(int bx, int by);
    void Industry(int bx, int by);
    void StreetFurniture();
    void ParkedCars();
    void WaterEdges();
    void HideCoveredFaces();

    void Ground(int x, int y, int kind, uint8_t lid, int rotation = 0);
    void GroundRect(int x0, int y0, int x1, int y1, int kind, uint8_t lid, bool turnFreely);
    void Raise(const BuildingPlan& plan);
    void FlatRoof(const BuildingPlan& plan, int z);
    void PitchedRoof(const BuildingPlan& plan, int z);
    void Fence(int x0, int y0, int x1, int y1, int z, uint8_t tile, int gapFrom, int gapTo);
    void ParkingRows(int x0, int y0, int x1, int y1, int z, int carHeight, uint32_t salt);

    void AddObject(uint8_t type, int px, int py, int pz, uint16_t rotation);
    void AddCar(uint8_t car, int px, int py, int pz, uint16_t rotation);
    void Tree(int x, int y, bool small, int lift = 0);
    uint8_t RandomCar(int a, int b) const;
    static int FreeTurn(int x, int y) { return int(Hash(uint32_t(x), uint32_t(y), 77) % 4); }

    CityMap& m_map;
};

void CityBuilder::Build() {
    m_map.styleNumber = S::StyleNumber;
    Streets();
    Districts();
    Canal();
    StreetFurniture();
    ParkedCars();
    WaterEdges();
    HideCoveredFaces();
}

void CityBuilder::Ground(int x, int y, int kind, uint8_t lid, int rotation) {
    Block b = MakeBlock(kind, lid, rotation);
    SetSides(b, S::SideKerb);
    At(x, y, GroundLayer) = b;
}

void CityBuilder::GroundRect(int x0, int y0, int x1, int y1, int kind, uint8_t lid,
                             bool turnFreely) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Ground(x, y, kind, lid, turnFreely ? FreeTurn(x, y) : 0);
}

// ---- Streets ----

void CityBuilder::Streets() {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (IsRoad(x, y))
                RoadCell(x, y);
            else if (IsPavement(x, y))
                PavementCell(x, y);
            else
                Ground(x, y, Field, S::LidGrass, FreeTurn(x, y));
        }
}

void CityBuilder::RoadCell(int x, int y) {
    const int lx = Local(x), ly = Local(y);
    const bool vertical = lx < 4, horizontal = ly < 4;
    uint8_t lid = S::LidAsphalt;
    int rotation = FreeTurn(x, y);
    const double wear = Chance(x, y, 11);
    if (wear < 0.06)
        lid = S::LidAsphaltWorn;
    else if (wear < 0.08)
        lid = S::LidManhole;

    if (vertical && horizontal) {
        // Junction box; the busiest crossings in the middle of town are marked.
        const int ix = x / Period, iy = y / Period;
        if (ix >= 2 && ix <= 5 && iy >= 2 && iy <= 4 && (ix + iy) % 2 == 0) {
            lid = S::LidBoxJunction;
            rotation = 0;
        }
    } else {
        // Along the street: a = across (0..3, 0 at the west or north side), s = position
        // along the block (4..31).
        const int a = vertical ? lx : ly, s = vertical ? ly : lx;
        // The side of the street the lane's kerb is on, and the side towards the centre line.
        const int kerbSide = vertical ? (a < 2 ? West : East) : (a < 2 ? North : South);
        const int centreSide = (kerbSide + 2) % 4;
        // Traffic keeps to the right: the west half runs south, the north half runs west.
        const int travel = vertical ? (a < 2 ? South : North) : (a < 2 ? West : East);
        const bool inner = a == 1 || a == 2;
        if (s == 4 || s == 31) {
            lid = S::LidZebra;
            rotation = vertical ? 0 : 1;
        } else if (inner && s >= 6 && s <= 29) {
            // Lane arrows before the junction the lane runs towards.
            const bool towardsFar = travel == South || travel == East;
            if ((towardsFar && s == 27) || (!towardsFar && s == 8)) {
                lid = S::LidArrow;
                rotation = travel;
            } else {
                lid = S::LidCentreLine;
                // The line tile carries its line along its left edge; rotation r puts the
                // left edge on side r - 1.
                rotation = (centreSide + 1) % 4;
            }
        } else if (!inner && (s <= 7 || s >= 28)) {
            lid = S::LidNoParking;
            rotation = (kerbSide + 1) % 4;
        }
    }
    Block b = MakeBlock(Road, lid, rotation);
    // Directions traffic may take: lanes as above, both components at a junction.
    auto allow = [&](int side) {
        static constexpr uint16_t Bits[4] = {Block::DirUp, Block::DirRight, Block::DirDown,
                                             Block::DirLeft};
        b.type = uint16_t(b.type | Bits[side]);
    };
    if (vertical)
        allow(lx < 2 ? South : North);
    if (horizontal)
        allow(ly < 2 ? West : East);
    SetSides(b, S::SideKerb);
    At(x, y, GroundLayer) = b;
}

void CityBuilder::PavementCell(int x, int y) {
    // Kerb stones along every side that borders the road.
    bool road[4];
    int count = 0;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + Dx[d], ny = y + Dy[d];
        road[d] = InMap(nx, ny) && IsRoad(nx, ny);
        count += road[d];
    }
    uint8_t lid = S::LidPavement;
    int rotation = 0;
    if (count == 1) {
        lid = S::LidKerb;
        for (int d = 0; d < 4; ++d)
            if (road[d])
                rotation = d;
    } else if (count >= 2) {
        // The corner tile has kerbs on its top and left edges: at rotation r on sides r and
        // r - 1.
        lid = S::LidKerbCorner;
        for (int r = 0; r < 4; ++r)
            if (road[r] && road[(r + 3) % 4])
                rotation = r;
    }
    Ground(x, y, Pavement, lid, rotation);
}

// ---- Buildings ----

void CityBuilder::Raise(const BuildingPlan& plan) {
    const int top = GroundLayer - plan.floors; // layer of the top floor
    for (int y = plan.y0; y <= plan.y1; ++y)
        for (int x = plan.x0; x <= plan.x1; ++x) {
            // The ground under the building is its foundation: no faces, but not empty.
            At(x, y, GroundLayer) = MakeBlock(Building, 0);
            for (int floor = 0; floor < plan.floors; ++floor) {
                Block b = MakeBlock(Building, 0);
                const bool isTop = floor == plan.floors - 1;
                for (int side = 0; side < 4; ++side) {
                    const bool outer =
                        (side == North && y == plan.y0) || (side == South && y == plan.y1) ||
                        (side == West && x == plan.x0) || (side == East && x == plan.x1);
                    if (!outer)
                        continue;
                    const Facade& f = plan.faces[side];
                    uint8_t tile = floor == 0 ? f.ground : isTop ? f.top : f.upper;
                    const int along = (side == North || side == South) ? x : y;
                    const int from = (side == North || side == South) ? plan.x0 : plan.y0;
                    const int to = (side == North || side == South) ? plan.x1 : plan.y1;
                    if (floor == 0 && f.door && along == (from + to) / 2)
                        tile = f.door;
                    FaceOf(b, side) = tile;
                }
                At(x, y, GroundLayer - 1 - floor) = b;
            }
        }
    const int shortSide = std::min(plan.x1 - plan.x0, plan.y1 - plan.y0) + 1;
    const bool pitched = plan.roof == Roof::Pitched || plan.roof == Roof::PitchedSlate;
    if (pitched && top > 0 && (shortSide == 2 || shortSide == 4)) {
        PitchedRoof(plan, top - 1);
        return;
    }
    FlatRoof(plan, top);
    // Tall buildings carry a plant room on the roof, set back from the parapet.
    if (plan.floors >= 3 && top > 0 && shortSide >= 6) {
        const uint32_t h = Hash(uint32_t(plan.x0), uint32_t(plan.y0), 25);
        const int w = 2 + int(h % 2), d = 2 + int((h >> 1) % 2);
        // Positions that keep a cube of roof free on the near sides and one on the far sides.
        const int spanX = plan.x1 - plan.x0 - w - 1, spanY = plan.y1 - plan.y0 - d - 1;
        const int px = plan.x0 + 2 + int((h >> 2) % uint32_t(spanX));
        const int py = plan.y0 + 2 + int((h >> 8) % uint32_t(spanY));
        for (int y = py; y < py + d; ++y)
            for (int x = px; x < px + w; ++x) {
                Block room = MakeBlock(Building, S::LidRoofGravel, FreeTurn(x, y));
                room.left = x == px ? S::SideMetalCladding : 0;
                room.right = x == px + w - 1 ? S::SideMetalCladding : 0;
                room.top = y == py ? S::SideRollerDoor : 0;
                room.bottom = y == py + d - 1 ? S::SideMetalCladding : 0;
                At(x, y, top - 1) = room;
            }
    }
}

void CityBuilder::FlatRoof(const BuildingPlan& plan, int z) {
    for (int y = plan.y0; y <= plan.y1; ++y)
        for (int x = plan.x0; x <= plan.x1; ++x) {
            const bool edge[4] = {y == plan.y0, x == plan.x1, y == plan.y1, x == plan.x0};
            Block& b = At(x, y, z);
            b.lid = S::LidRoofGravel;
            b.SetLidRotation(FreeTurn(x, y));
            int count = 0;
            for (bool e : edge)
                count += e;
            if (count == 1) {
                b.lid = S::LidRoofEdge;
                for (int d = 0; d < 4; ++d)
                    if (edge[d])
                        b.SetLidRotation(d);
            } else if (count >= 2) {
                b.lid = S::LidRoofCorner;
                for (int r = 0; r < 4; ++r)
                    if (edge[r] && edge[(r + 3) % 4])
                        b.SetLidRotation(r);
            } else if (plan.roof == Roof::FlatVents && Chance(x, y, 21) < 0.12) {
                b.lid = S::LidRoofVents;
            }
        }
}

// A gabled roof one storey high over an even footprint, ridge along the longer side:
// two-cube slopes for a depth of 4, one-cube slopes for a depth of 2.
void CityBuilder::PitchedRoof(const BuildingPlan& plan, int z) {
    const int w = plan.x1 - plan.x0 + 1, d = plan.y1 - plan.y0 + 1;
    const bool ridgeEastWest = w >= d;
    const int depth = ridgeEastWest ? d : w;
    const uint8_t lidTile = plan.roof == Roof::PitchedSlate ? S::LidRoofSlate : S::LidRoofTiles;
    for (int y = plan.y0; y <= plan.y1; ++y)
        for (int x = plan.x0; x <= plan.x1; ++x) {
            const int i = ridgeEastWest ? y - plan.y0 : x - plan.x0; // 0 at the north / west eave
            const bool nearHalf = i < depth / 2;
            // Direction the roof rises towards, as slope directions number them: 0 north,
            // 1 south, 2 west, 3 east.
            const int dir = ridgeEastWest ? (nearHalf ? 1 : 0) : (nearHalf ? 3 : 2);
            int slope;
            if (depth == 2) {
                slope = 41 + dir;
            } else {
                const bool upper = i == depth / 2 - 1 || i == depth / 2;
                slope = (upper ? 2 : 1) + 2 * dir;
            }
            // Roof tile rows fall towards the tile's bottom: turn the bottom downhill.
            static constexpr int DownhillRotation[4] = {0, 2, 3, 1};
            Block b = MakeBlock(Building, lidTile, DownhillRotation[dir]);
            b.SetSlope(slope);
            // Gable ends carry the end wall; the eaves sides have no height to show.
            if (ridgeEastWest) {
                if (x == plan.x0)
                    b.left = plan.endWall;
                if (x == plan.x1)
                    b.right = plan.endWall;
            } else {
                if (y == plan.y0)
                    b.top = plan.endWall;
                if (y == plan.y1)
                    b.bottom = plan.endWall;
            }
            At(x, y, z) = b;
        }
}

Facade Plain(uint8_t tile) {
    return {tile, tile, tile, 0};
}

// ---- Districts ----

void CityBuilder::Districts() {
    for (int iy = 0; iy < 8; ++iy)
        for (int ix = 0; ix < 8; ++ix) {
            const int bx = ix * Period, by = iy * Period;
            switch (Plan[iy][ix]) {
            case 'H':
                Houses(bx, by);
                break;
            case 'A':
                Apartments(bx, by);
                break;
            case 'S':
                Shops(bx, by);
                break;
            case 'O':
                Offices(bx, by);
                break;
            case 'P':
                Park(bx, by);
                break;
            case 'C':
                CarPark(bx, by);
                break;
            case 'I':
                Industry(bx, by);
                break;
            default:
                break; // the canal is dug afterwards
            }
        }
}

void CityBuilder::Houses(int bx, int by) {
    const int l = bx + LotStart, t = by + LotStart;
    // Gardens everywhere, with a few flowerbeds.
    for (int y = t; y < by + LotEnd; ++y)
        for (int x = l; x < bx + LotEnd; ++x)
            Ground(x, y, Field, Chance(x, y, 31) < 0.08 ? S::LidGrassFlowers : S::LidGrass,
                   FreeTurn(x, y));
    for (int row = 0; row < 2; ++row) {
        const bool facesNorth = row == 0;
        const int y0 = facesNorth ? t + 2 : by + 24;
        for (int k = 0; k < 4; ++k) {
            const int x0 = l + 1 + 6 * k;
            const uint32_t h = Hash(uint32_t(x0), uint32_t(y0), 32);
            BuildingPlan plan{};
            plan.x0 = x0;
            plan.x1 = x0 + 3;
            plan.y0 = y0;
            plan.y1 = y0 + 3;
            plan.floors = 1 + int(h % 2);
            const Facade walls{S::SideHouseWindows, S::SideHouseWindows, S::SideHouseWindows, 0};
            for (Facade& f : plan.faces)
                f = walls;
            plan.faces[facesNorth ? North : South].door = S::SideHouseDoor;
            plan.endWall = S::SidePlasterPlain;
            plan.roof = (h >> 4) % 3 == 0 ? Roof::PitchedSlate : Roof::Pitched;
            Raise(plan);
            // Garden path from the door to the pavement, and a low railing with a gate gap.
            const int doorX = (plan.x0 + plan.x1) / 2;
            const int streetY = facesNorth ? t : by + LotEnd - 1;
            const int pathFrom = std::min(streetY, facesNorth ? y0 - 1 : plan.y1 + 1);
            const int pathTo = std::max(streetY, facesNorth ? y0 - 1 : plan.y1 + 1);
            for (int y = pathFrom; y <= pathTo; ++y)
                Ground(doorX, y, Pavement, S::LidGravelPath, FreeTurn(doorX, y));
            if (facesNorth)
                Fence(x0 - 1, t, x0 + 4, t, GroundLayer - 1, S::SideParkFence, doorX, doorX);
            else
                Fence(x0 - 1, by + LotEnd, x0 + 4, by + LotEnd, GroundLayer - 1, S::SideParkFence,
                      doorX, doorX);
            // A tree or a bush in the back garden.
            const int gy = facesNorth ? y0 + 6 : y0 - 3;
            if ((h >> 8) % 3)
                Tree(x0 + 1 + int((h >> 12) % 2), gy, (h >> 14) % 2);
            else
                AddObject(S::ObjectBush, 64 * (x0 + 2), 64 * gy + 32, OnGround, 0);
            if ((h >> 16) % 4 == 0)
                AddCar(RandomCar(x0, y0), 64 * (x0 + 4) + 32, 64 * (facesNorth ? y0 : y0 + 1) + 40,
                       OnGround, FaceNorth);
        }
    }
    // The back gardens are divided by a gravel lane running east to west.
    for (int x = l; x < bx + LotEnd; ++x) {
        Ground(x, by + 17, Pavement, S::LidGravelPath, FreeTurn(x, by + 17));
        Ground(x, by + 18, Pavement, S::LidGravelPath, FreeTurn(x, by + 18));
    }
}

void CityBuilder::Apartments(int bx, int by) {
    const int l = bx + LotStart, r = bx + LotEnd - 1, t = by + LotStart, b = by + LotEnd - 1;
    const int depth = 6;
    // Courtyard: lawn with a paved cross and trees.
    for (int y = t + depth; y <= b - depth; ++y)
        for (int x = l + depth; x <= r - depth; ++x) {
            const bool path = x == (l + r) / 2 || y == (t + b) / 2;
            Ground(x, y, path ? Pavement : Field, path ? S::LidPavers : S::LidGrass,
                   FreeTurn(x, y));
        }
    Tree(l + depth + 2, t + depth + 2, false);
    Tree(r - depth - 2, b - depth - 2, false);
    Tree(l + depth + 2, b - depth - 2, true);
    Tree(r - depth - 2, t + depth + 2, true);
    AddObject(S::ObjectBench, 64 * ((l + r) / 2) + 32, 64 * ((t + b) / 2 - 1) + 40, OnGround,
              FaceNorth);
    AddObject(S::ObjectBin, 64 * ((l + r) / 2 + 1) + 40, 64 * ((t + b) / 2 + 1) + 16, OnGround, 0);

    // The ring of buildings: the north and south rows run the full width, the wings fill the
    // sides between them. Each row is split into buildings of their own height and facade.
    struct Row {
        int x0, y0, x1, y1;
        int street; // side facing the street
        bool alongX;
    };
    const Row rows[4] = {{l, t, r, t + depth - 1, North, true},
                         {l, b - depth + 1, r, b, South, true},
                         {l, t + depth, l + depth - 1, b - depth, West, false},
                         {r - depth + 1, t + depth, r, b - depth, East, false}};
    static constexpr int Splits[4][4] = {{8, 8, 8, 0}, {6, 10, 8, 0}, {10, 6, 8, 0}, {6, 6, 6, 6}};
    for (const Row& row : rows) {
        const int length = row.alongX ? row.x1 - row.x0 + 1 : row.y1 - row.y0 + 1;
        const uint32_t pick = Hash(uint32_t(row.x0), uint32_t(row.y0), 41);
        const int* split = Splits[row.alongX ? pick % 4 : 0];
        int start = 0;
        for (int k = 0; k < 4 && start < length; ++k) {
            int size = row.alongX ? split[k] : (k == 0 ? length / 2 : length - start);
            if (size == 0)
                break;
            size = std::min(size, length - start);
            const uint32_t h = Hash(uint32_t(row.x0 + start), uint32_t(row.y0 + start), 42);
            BuildingPlan plan{};
            plan.x0 = row.alongX ? row.x0 + start : row.x0;
            plan.x1 = row.alongX ? plan.x0 + size - 1 : row.x1;
            plan.y0 = row.alongX ? row.y0 : row.y0 + start;
            plan.y1 = row.alongX ? row.y1 : plan.y0 + size - 1;
            plan.floors = 2 + int(h % 3);
            // Windows on every storey, a cornice or the same windows on the top one.
            static constexpr uint8_t Walls[3][2] = {
                {S::SideBrickWindows, S::SideBrickCornice},
                {S::SideBrickWindowsLit, S::SideBrickCornice},
                {S::SideConcreteWindows, S::SideConcreteWindows}};
            const uint8_t windows = Walls[(h >> 3) % 3][0], top = Walls[(h >> 3) % 3][1];
            const bool concrete = windows == S::SideConcreteWindows;
            const bool shops = (h >> 6) % 3 == 0;
            static constexpr uint8_t ShopFronts[3] = {S::SideShopRed, S::SideShopGreen,
                                                      S::SideShopBlue};
            for (int side = 0; side < 4; ++side) {
                // Faces on the street or the courtyard have windows; the others stand against
                // the next building of the ring and are plain walls where they show above it.
                const bool onStreet =
                    (side == North && plan.y0 == t) || (side == South && plan.y1 == b) ||
                    (side == West && plan.x0 == l) || (side == East && plan.x1 == r);
                const bool onCourtyard = side == (row.street + 2) % 4;
                Facade f{windows, windows, top, 0};
                if (side == row.street) {
                    if (shops)
                        f.ground = ShopFronts[(h >> 9) % 3];
                    else
                        f.door = concrete ? S::SideGlassLobby : S::SideBrickDoor;
                } else if (!onStreet && !onCourtyard) {
                    f = Plain(concrete ? S::SideConcretePlain : S::SideBrickPlain);
                }
                plan.faces[side] = f;
            }
            plan.endWall = S::SideBrickPlain;
            plan.roof = (h >> 12) % 2 ? Roof::FlatVents : Roof::Flat;
            Raise(plan);
            start += size;
        }
    }
}

void CityBuilder::Shops(int bx, int by) {
    const int l = bx + LotStart, r = bx + LotEnd - 1, t = by + LotStart, b = by + LotEnd - 1;
    const int depth = 5;
    // The yard behind the shops: a car park reached through a gap in the south row.
    GroundRect(l + depth, t + depth, r - depth, b - depth, Pavement, S::LidConcrete, true);
    const int gap = (l + r) / 2;
    GroundRect(gap, b - depth + 1, gap + 1, b, Road, S::LidAsphalt, true);
    ParkingRows(l + depth + 1, t + depth + 1, r - depth - 1, b - depth - 1, GroundLayer, OnGround,
                Hash(uint32_t(bx), uint32_t(by), 50));

    static constexpr uint8_t ShopFronts[3] = {S::SideShopRed, S::SideShopGreen, S::SideShopBlue};
    auto shopRow = [&](int x0, int y0, int x1, int y1, int street, bool alongX) {
        const int length = alongX ? x1 - x0 + 1 : y1 - y0 + 1;
        for (int start = 0; start < length;) {
            const uint32_t h = Hash(uint32_t(x0 + start), uint32_t(y0 + start), 51);
            const int size = std::min(length - start, 3 + int(h % 4));
            BuildingPlan plan{};
            plan.x0 = alongX ? x0 + start : x0;
            plan.x1 = alongX ? plan.x0 + size - 1 : x1;
            plan.y0 = alongX ? y0 : y0 + start;
            plan.y1 = alongX ? y1 : plan.y0 + size - 1;
            plan.floors = 1 + int((h >> 4) % 3 == 0) + int((h >> 6) % 5 == 0);
            const uint8_t upper = (h >> 8) % 2 ? S::SideBrickWindows : S::SideBrickWindowsLit;
            for (int side = 0; side < 4; ++side)
                plan.faces[side] = Plain(S::SideBrickPlain);
            plan.faces[street] = {ShopFronts[(h >> 10) % 3], upper, S::SideBrickCornice, 0};
            plan.faces[(street + 2) % 4] = {S::SideRollerDoor, upper, upper, 0};
            plan.endWall = S::SideBrickPlain;
            plan.roof = Roof::Flat;
            Raise(plan);
            start += size;
        }
    };
    shopRow(l, t, r, t + depth - 1, North, true);
    shopRow(l, b - depth + 1, gap - 1, b, South, true);
    shopRow(gap + 2, b - depth + 1, r, b, South, true);
    shopRow(l, t + depth, l + depth - 1, b - depth, West, false);
    shopRow(r - depth + 1, t + depth, r, b - depth, East, false);
}

void CityBuilder::Offices(int bx, int by) {
    const int l = bx + LotStart, t = by + LotStart;
    // A paved plaza with trees, benches and bins between the towers.
    GroundRect(l, t, bx + LotEnd - 1, by + LotEnd - 1, Pavement, S::LidPavers, false);
    struct Tower {
        int x0, y0, x1, y1, floors;
    };
    static constexpr Tower Layouts[3][3] = {
        {{1, 1, 10, 8, 4}, {13, 1, 22, 12, 3}, {2, 13, 9, 22, 4}},
        {{1, 1, 8, 22, 3}, {12, 2, 21, 9, 4}, {12, 14, 22, 21, 2}},
        {{2, 2, 11, 11, 4}, {14, 1, 21, 7, 2}, {13, 12, 22, 22, 3}},
    };
    const uint32_t h = Hash(uint32_t(bx), uint32_t(by), 60);
    const Tower* layout = Layouts[h % 3];
    for (int k = 0; k < 3; ++k) {
        const Tower& tw = layout[k];
        const bool glass = ((h >> (4 + k)) & 1) != 0;
        BuildingPlan plan{};
        plan.x0 = l + tw.x0;
        plan.y0 = t + tw.y0;
        plan.x1 = l + tw.x1;
        plan.y1 = t + tw.y1;
        plan.floors = tw.floors;
        const uint8_t wall = glass ? S::SideGlassWall : S::SideConcreteWindows;
        for (int side = 0; side < 4; ++side)
            plan.faces[side] = {wall, wall, wall, S::SideGlassLobby};
        plan.endWall = S::SideConcretePlain;
        plan.roof = Roof::FlatVents;
        Raise(plan);
    }
    // Trees in a row along the plaza's free cells, benches and bins beside them.
    for (int y = t + 1; y < by + LotEnd - 1; y += 4)
        for (int x = l + 1; x < bx + LotEnd - 1; x += 4) {
            if (At(x, y, GroundLayer - 1).IsEmpty() && At(x + 1, y, GroundLayer - 1).IsEmpty() &&
                At(x, y + 1, GroundLayer - 1).IsEmpty() && Chance(x, y, 61) < 0.7) {
                Ground(x, y, Pavement, S::LidTreePit);
                Tree(x, y, false);
                if (Chance(x, y, 62) < 0.4)
                    AddObject(S::ObjectBench, 64 * x + 32, 64 * (y + 1) + 20, OnGround, FaceNorth);
                else if (Chance(x, y, 63) < 0.5)
                    AddObject(S::ObjectBin, 64 * (x + 1) + 16, 64 * y + 32, OnGround, 0);
            }
        }
}

void CityBuilder::Park(int bx, int by) {
    const int l = bx + LotStart, r = bx + LotEnd - 1, t = by + LotStart, b = by + LotEnd - 1;
    const int midX = bx + 17, midY = by + 17;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) {
            const bool path = x == midX || x == midX + 1 || y == midY || y == midY + 1 ||
                              x == l + 1 || x == r - 1 || y == t + 1 || y == b - 1;
            const bool centre = std::abs(x - midX) <= 2 && std::abs(y - midY) <= 2 && !path;
            if (path)
                Ground(x, y, Pavement, S::LidGravelPath, FreeTurn(x, y));
            else if (centre)
                Ground(x, y, Field, S::LidFlowerbed, 0);
            else
                Ground(x, y, Field, Chance(x, y, 70) < 0.1 ? S::LidGrassFlowers : S::LidGrass,
                       FreeTurn(x, y));
        }
    // A railing round the park with gates where the paths meet the pavement.
    Fence(l, t, r, b, GroundLayer - 1, S::SideParkFence, -1, -1);
    for (int g = 0; g < 2; ++g) {
        At(midX + g, t, GroundLayer - 1) = Block{};
        At(midX + g, b + 1, GroundLayer - 1) = Block{};
        At(l, midY + g, GroundLayer - 1) = Block{};
        At(r + 1, midY + g, GroundLayer - 1) = Block{};
    }

    // A pond in the north-east quarter, one storey down with stone edges.
    for (int y = t + 3; y <= t + 7; ++y)
        for (int x = midX + 4; x <= r - 3; ++x) {
            At(x, y, GroundLayer) = Block{};
            At(x, y, WaterLayer) = MakeBlock(
                WaterKind, (x + y) % 5 ? S::LidWater : S::LidWaterRipples, FreeTurn(x, y));
        }
    // A grassy mound in the south-west quarter: two-cube slopes up to a flat top, one storey
    // high, rising from the north and from the south.
    const int mx0 = l + 3, mx1 = midX - 3, my0 = midY + 3;
    static constexpr int RowSlopes[6] = {3, 4, 0, 0, 2, 1}; // north eave to south eave
    for (int i = 0; i < 6; ++i)
        for (int x = mx0; x <= mx1; ++x) {
            Block m = MakeBlock(Field, S::LidGrass, FreeTurn(x, my0 + i));
            m.SetSlope(RowSlopes[i]);
            if (x == mx0)
                m.left = S::SideSoil;
            if (x == mx1)
                m.right = S::SideSoil;
            At(x, my0 + i, GroundLayer - 1) = m;
        }
    Tree((mx0 + mx1) / 2, my0 + 2, false, 1);
    // A sandpit in the south-east quarter.
    GroundRect(midX + 4, midY + 4, midX + 7, midY + 6, Field, S::LidSand, true);

    // Trees on the lawns, benches and lamps along the paths, bins at the crossing.
    for (int y = t + 2; y < b - 1; ++y)
        for (int x = l + 2; x < r - 1; ++x) {
            const Block& g = At(x, y, GroundLayer);
            if (g.lid != S::LidGrass && g.lid != S::LidGrassFlowers)
                continue;
            if (!At(x, y, GroundLayer - 1).IsEmpty())
                continue;
            if (Chance(x, y, 71) < 0.16)
                Tree(x, y, Chance(x, y, 72) < 0.35);
            else if (Chance(x, y, 73) < 0.04)
                AddObject(S::ObjectBush, 64 * x + 32, 64 * y + 32, OnGround, 0);
        }
    for (int k = 0; k < 4; ++k) {
        const int along = 4 + 6 * k;
        AddObject(S::ObjectBench, 64 * (l + along) + 32, 64 * midY - 8, OnGround, FaceNorth);
        AddObject(S::ObjectBench, 64 * (midX - 1) + 56, 64 * (t + along) + 32, OnGround, FaceWest);
        AddObject(S::ObjectLamp, 64 * (l + along + 2) + 32, 64 * (midY + 2) + 8, LampHeight,
                  FaceNorth);
        AddObject(S::ObjectLamp, 64 * (midX + 2) + 8, 64 * (t + along + 2) + 32, LampHeight,
                  FaceWest);
    }
    AddObject(S::ObjectBin, 64 * (midX - 1) + 40, 64 * (midY - 1) + 40, OnGround, 0);
    AddObject(S::ObjectBin, 64 * (midX + 2) + 24, 64 * (midY + 2) + 24, OnGround, 0);
}

void CityBuilder::CarPark(int bx, int by) {
    const int l = bx + LotStart, r = bx + LotEnd - 1, t = by + LotStart, b = by + LotEnd - 1;
    GroundRect(l, t, r, b, Pavement, S::LidConcrete, true);
    // A deck one storey up over the lot's northern part; its inside shows through the walls.
    const int dx0 = l + 2, dx1 = r - 2, dy0 = t, dy1 = t + 15;
    const int deck = GroundLayer - 1;
    for (int y = dy0; y <= dy1; ++y)
        for (int x = dx0; x <= dx1; ++x) {
            At(x, y, GroundLayer) = MakeBlock(Building, 0);
            // Rows of bays back to back between aisles: aisle, bays open north, bays open south.
            const int k = (y - dy0) % 3;
            Block d = k == 0 ? MakeBlock(Road, S::LidConcrete, FreeTurn(x, y))
                             : MakeBlock(Road, S::LidParkingBays, k == 1 ? 0 : 2);
            if (y == dy0)
                d.top = S::SideCarParkWall;
            if (y == dy1)
                d.bottom = S::SideCarParkWall;
            if (x == dx0)
                d.left = S::SideCarParkWall;
            if (x == dx1)
                d.right = S::SideCarParkWall;
            At(x, y, deck) = d;
        }
    // Cars on the deck, nose into the bays.
    for (int y = dy0; y <= dy1; ++y) {
        const int k = (y - dy0) % 3;
        if (k == 0)
            continue;
        for (int x = dx0; x <= dx1; ++x)
            for (int half = 0; half < 2; ++half)
                if (Chance(2 * x + half, y, 80) < 0.4)
                    AddCar(RandomCar(2 * x + half, y), 64 * x + 16 + 32 * half,
                           64 * y + (k == 1 ? 36 : 28), OnDeck, k == 1 ? FaceSouth : FaceNorth);
    }
    // Two eight-cube ramps up to the deck from the south, each rising by one storey.
    for (int ramp : {dx0 + 3, dx1 - 3})
        for (int i = 0; i < 8; ++i) {
            const int y = dy1 + 8 - i; // i = 0 is the lowest cube, at the south end
            Block rb = MakeBlock(Road, S::LidRampGrooves, 0);
            rb.SetSlope(9 + i); // rising north
            rb.type = uint16_t(rb.type | (ramp < (dx0 + dx1) / 2 ? Block::DirUp : Block::DirDown));
            rb.left = rb.right = S::SideConcretePlain;
            At(ramp, y, deck) = rb;
            At(ramp, y, GroundLayer).lid = S::LidConcrete;
        }
    // Railings round the deck, open where the ramps arrive.
    Fence(dx0, dy0, dx1, dy1, deck - 1, S::SideRailing, -1, -1);
    for (int ramp : {dx0 + 3, dx1 - 3})
        At(ramp, dy1 + 1, deck - 1) = Block{};
    // Cars parked along the lot's south side and trees at the corners.
    for (int x = l + 1; x < r; x += 2)
        if (Chance(x, b, 81) < 0.5 && (x < dx0 + 2 || x > dx0 + 4) && (x < dx1 - 4 || x > dx1 - 2))
            AddCar(RandomCar(x, b), 64 * x + 32, 64 * b + 36, OnGround, FaceNorth);
    Tree(l, b, false);
    Tree(r, b, false);
}

void CityBuilder::Industry(int bx, int by) {
    const int l = bx + LotStart, r = bx + LotEnd - 1, t = by + LotStart, b = by + LotEnd - 1;
    GroundRect(l, t, r, b, Pavement, S::LidConcrete, true);
    const uint32_t h = Hash(uint32_t(bx), uint32_t(by), 90);
    struct Shed {
        int x0, y0, x1, y1, floors;
    };
    const Shed sheds[2] = {{l + 1, t + 1, l + 12, t + 10, 2 - int(h % 2)},
                           {l + 15, t + 1, r - 1, b - 3, 1 + int((h >> 1) % 2)}};
    for (const Shed& s : sheds) {
        BuildingPlan plan{};
        plan.x0 = s.x0;
        plan.y0 = s.y0;
        plan.x1 = s.x1;
        plan.y1 = s.y1;
        plan.floors = s.floors;
        for (int side = 0; side < 4; ++side)
            plan.faces[side] = {S::SideMetalCladding, S::SideMetalCladding, S::SideMetalCladding,
                                0};
        plan.faces[South] = {S::SideRollerDoor, S::SideMetalCladding, S::SideMetalCladding, 0};
        plan.faces[West].ground = S::SideConcretePlain;
        plan.endWall = S::SideConcretePlain;
        plan.roof = Roof::Flat;
        Raise(plan);
        // Corrugated roof sheets instead of gravel.
        const int z = GroundLayer - s.floors;
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) {
                Block& roof = At(x, y, z);
                if (roof.lid == S::LidRoofGravel) {
                    roof.lid = S::LidRoofSlate;
                    roof.SetLidRotation(1);
                }
            }
    }
    // Shipping containers stacked in the yard.
    for (int k = 0; k < 3; ++k) {
        const int x = l + 2 + 3 * k, y = t + 14;
        const int height = 1 + int((h >> (4 + k)) % 2);
        for (int z = 0; z < height; ++z)
            for (int dy = 0; dy < 3; ++dy) {
                Block c = MakeBlock(Building, z == height - 1 ? S::LidRoofSlate : 0, 0);
                c.left = c.right = S::SideMetalCladding;
                if (dy == 0)
                    c.top = S::SideRollerDoor;
                if (dy == 2)
                    c.bottom = S::SideRollerDoor;
                At(x, y + dy, GroundLayer - 1 - z) = c;
            }
    }
    // Vans and pickups in the yard.
    for (int x = l + 1; x < l + 13; x += 2)
        if (Chance(x, by, 91) < 0.6)
            AddCar((Hash(uint32_t(x), uint32_t(by), 92) % 2) ? S::CarVan : S::CarPickup,
                   64 * x + 32, 64 * (b - 2) + 32, OnGround, FaceNorth);
}

// ---- The canal ----

void CityBuilder::Canal() {
    const int by = CanalBand * Period;
    for (int y = by + CanalFirst; y <= by + CanalLast; ++y)
        for (int x = 0; x < 256; ++x) {
            At(x, y, WaterLayer) =
                MakeBlock(WaterKind, Chance(x, y, 100) < 0.2 ? S::LidWaterRipples : S::LidWater,
                          FreeTurn(x, y));
            if (!IsRoad(x, y) && !IsPavement(x, y))
                At(x, y, GroundLayer) = Block{}; // the bridges keep their street cubes
        }
    for (int ix = 0; ix < 8; ++ix) {
        const int l = ix * Period + LotStart, r = ix * Period + LotEnd - 1;
        const bool parkBank = ix % 3 == 1;
        // North promenade: pavers, lamps, benches facing the water, trees.
        for (int y = by + LotStart; y < by + CanalFirst; ++y)
            for (int x = l; x <= r; ++x)
                Ground(x, y, Pavement, S::LidPavers);
        for (int x = l + 2; x < r; x += 4) {
            Ground(x, by + LotStart + 1, Pavement, S::LidTreePit);
            Tree(x, by + LotStart + 1, false);
            AddObject(S::ObjectBench, 64 * (x + 2) + 32, 64 * (by + CanalFirst - 1) + 24, OnGround,
                      FaceNorth);
            AddObject(S::ObjectLamp, 64 * x + 32, 64 * (by + CanalFirst - 1) + 44, LampHeight,
                      FaceSouth);
        }
        // Railing along the top of the north embankment.
        for (int x = l; x <= r; ++x) {
            Block f = MakeBlock(Air, 0);
            f.SetFlat(true);
            f.top = S::SideRailing;
            At(x, by + CanalFirst, GroundLayer - 1) = f;
        }
        // South bank: a lawn running down to the water, or another promenade.
        for (int y = by + CanalLast + 1; y < by + LotEnd; ++y)
            for (int x = l; x <= r; ++x) {
                if (parkBank)
                    Ground(x, y, Field, S::LidGrass, FreeTurn(x, y));
                else
                    Ground(x, y, Pavement, S::LidPavers);
            }
        if (parkBank) {
            for (int x = l; x <= r; ++x) {
                Block bank = MakeBlock(Field, S::LidGrass, FreeTurn(x, by + CanalLast + 1));
                bank.SetSlope(42); // a one-cube slope rising to the south
                At(x, by + CanalLast + 1, GroundLayer) = bank;
            }
            for (int x = l + 2; x < r; x += 3)
                Tree(x, by + CanalLast + 3 + int(Hash(uint32_t(x), 0, 101) % 4),
                     Chance(x, 0, 102) < 0.3);
            for (int x = l + 4; x < r; x += 8)
                AddObject(S::ObjectBench, 64 * x + 32, 64 * (by + CanalLast + 2) + 40, OnGround,
                          FaceSouth);
        } else {
            for (int x = l; x <= r; ++x) {
                Block f = MakeBlock(Air, 0);
                f.SetFlat(true);
                f.top = S::SideRailing;
                At(x, by + CanalLast + 1, GroundLayer - 1) = f;
            }
            for (int x = l + 1; x < r; x += 5) {
                AddObject(S::ObjectLamp, 64 * x + 32, 64 * (by + CanalLast + 1) + 20, LampHeight,
                          FaceNorth);
                AddObject(S::ObjectBench, 64 * (x + 2) + 32, 64 * (by + CanalLast + 2) + 40,
                          OnGround, FaceSouth);
            }
        }
    }
    // Railings along both edges of every bridge.
    for (int ix = 0; ix < 8; ++ix) {
        const int west = std::max(0, ix * Period - 2), east = ix * Period + LotStart;
        for (int y = by + CanalFirst; y <= by + CanalLast; ++y) {
            for (int x : {west, east}) {
                if (x == 0)
                    continue; // the map's edge
                Block& f = At(x, y, GroundLayer - 1);
                f.SetFlat(true);
                f.left = S::SideRailing;
            }
        }
    }
}

// ---- Street furniture and parked cars ----

void CityBuilder::StreetFurniture() {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (!IsPavement(x, y) || InCanal(y))
                continue;
            Block& g = At(x, y, GroundLayer);
            if (g.BlockType() != Pavement || !At(x, y, GroundLayer - 1).IsEmpty())
                continue;
            const int lx = Local(x), ly = Local(y);
            // The kerb side of this stretch of pavement and the position along it.
            int kerb = -1, along = 0;
            if (g.lid == S::LidKerb) {
                kerb = g.LidRotation();
                along = (kerb == North || kerb == South) ? lx : ly;
            }
            if (kerb >= 0 && along % 8 == 2) {
                // Lamps on the kerb, their heads reaching over the road.
                const int px = 64 * x + 32 + Dx[kerb] * 20, py = 64 * y + 32 + Dy[kerb] * 20;
                AddObject(S::ObjectLamp, px, py, LampHeight, Facing[kerb]);
            } else if (kerb >= 0 && along % 8 == 6 && Chance(x, y, 110) < 0.5) {
                AddObject(S::ObjectBin, 64 * x + 32 + Dx[kerb] * 16, 64 * y + 32 + Dy[kerb] * 16,
                          OnGround, 0);
            }
            // Trees in pits on the inner row of the pavement.
            const bool innerRow =
                (lx == 5 || lx == 30 || ly == 5 || ly == 30) && g.lid == S::LidPavement;
            const int innerAlong = (lx == 5 || lx == 30) ? ly : lx;
            if (innerRow && innerAlong % 8 == 6 && innerAlong > 6 && innerAlong < 28 &&
                Chance(x, y, 111) < 0.8) {
                g.lid = S::LidTreePit;
                g.SetLidRotation(0);
                Tree(x, y, Chance(x, y, 112) < 0.25);
            }
        }
}

void CityBuilder::ParkedCars() {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (!IsRoad(x, y))
                continue;
            const int lx = Local(x), ly = Local(y);
            if ((lx < 4) == (ly < 4))
                continue; // junction or not a street
            const bool vertical = lx < 4;
            const int a = vertical ? lx : ly, s = vertical ? ly : lx;
            if ((a != 0 && a != 3) || s < 8 || s > 27 || InCanal(y))
                continue;
            if (Chance(x, y, 120) > 0.3)
                continue;
            const int shift = int(Hash(uint32_t(x), uint32_t(y), 121) % 13) - 6;
            const int wobble = int(Hash(uint32_t(x), uint32_t(y), 122) % 9) - 4;
            int px = 64 * x + 32, py = 64 * y + 32;
            uint16_t rotation;
            if (vertical) {
                px += a == 0 ? -10 : 10;
                py += shift;
                rotation = a == 0 ? FaceSouth : FaceNorth;
            } else {
                py += a == 0 ? -10 : 10;
                px += shift;
                rotation = a == 0 ? FaceWest : FaceEast;
            }
            AddCar(RandomCar(x, y), px, py, OnGround, uint16_t((rotation + wobble) & 1023));
        }
}

// ---- Faces ----

// Ground cubes beside open water show an embankment wall down to it; a street cube standing
// over the water shows a bridge girder.
void CityBuilder::WaterEdges() {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            Block& g = At(x, y, GroundLayer);
            if (g.IsEmpty() || g.Slope() != 0 || g.IsFlat())
                continue;
            const bool bridge = At(x, y, WaterLayer).BlockType() == WaterKind;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + Dx[d], ny = y + Dy[d];
                if (!InMap(nx, ny) || !At(nx, ny, GroundLayer).IsEmpty() ||
                    At(nx, ny, WaterLayer).BlockType() != WaterKind)
                    continue;
                FaceOf(g, d) = bridge ? S::SideBridgeGirder : S::SideWaterEdge;
            }
        }
}

// Removes faces that a neighbouring solid cube hides completely, and lids under solid cubes:
// nothing visible changes, and the map draws with fewer faces.
void CityBuilder::HideCoveredFaces() {
    auto solid = [&](int x, int y, int z) {
        if (!MapGrid::Contains(x, y, z))
            return false;
        const Block& b = At(x, y, z);
        return !b.IsEmpty() && !b.IsFlat() && b.Slope() == 0 && b.BlockType() != Air;
    };
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                Block& b = At(x, y, z);
                if (b.IsEmpty() || b.IsFlat())
                    continue;
                for (int d = 0; d < 4; ++d)
                    if (solid(x + Dx[d], y + Dy[d], z))
                        FaceOf(b, d) = 0;
                if (z > 0) {
                    const Block& above = At(x, y, z - 1);
                    if (!above.IsEmpty() && !above.IsFlat() && above.BlockType() != Air)
                        b.lid = 0;
                }
            }
}

// ---- Small things ----

void CityBuilder::Fence(int x0, int y0, int x1, int y1, int z, uint8_t tile, int gapFrom,
                        int gapTo) {
    // A flat block shows its north and west faces only, so the south and east sides of the
    // box are carried by the cubes just outside it.
    auto put = [&](int x, int y, bool north) {
        if (!InMap(x, y))
            return;
        if (x >= gapFrom && x <= gapTo && y0 == y1)
            return;
        Block& f = At(x, y, z);
        if (!f.IsEmpty() && !f.IsFlat())
            return;
        f.SetFlat(true);
        (north ? f.top : f.left) = tile;
    };
    if (y0 == y1) {
        for (int x = x0; x <= x1; ++x)
            put(x, y0, true);
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        put(x, y0, true);
        put(x, y1 + 1, true);
    }
    for (int y = y0; y <= y1; ++y) {
        put(x0, y, false);
        put(x1 + 1, y, false);
    }
}

void CityBuilder::ParkingRows(int x0, int y0, int x1, int y1, int z, int carHeight, uint32_t salt) {
    for (int y = y0; y <= y1; ++y) {
        const int k = (y - y0) % 3;
        for (int x = x0; x <= x1; ++x) {
            Block& g = At(x, y, z);
            if (k == 0) {
                g.lid = S::LidAsphalt;
                g.SetLidRotation(FreeTurn(x, y));
                continue;
            }
            g.lid = S::LidParkingBays;
            g.SetLidRotation(k == 1 ? 0 : 2);
            for (int half = 0; half < 2; ++half)
                if (Chance(2 * x + half, y, salt) < 0.35)
                    AddCar(RandomCar(2 * x + half, y), 64 * x + 16 + 32 * half,
                           64 * y + (k == 1 ? 36 : 28), carHeight, k == 1 ? FaceSouth : FaceNorth);
        }
    }
}

void CityBuilder::AddObject(uint8_t type, int px, int py, int pz, uint16_t rotation) {
    MapObject o;
    o.x = uint16_t(px);
    o.y = uint16_t(py);
    o.z = uint16_t(pz);
    o.type = type;
    o.rotation = rotation;
    m_map.objects.push_back(o);
}

void CityBuilder::AddCar(uint8_t car, int px, int py, int pz, uint16_t rotation) {
    MapObject o;
    o.x = uint16_t(px);
    o.y = uint16_t(py);
    o.z = uint16_t(pz);
    o.type = car;
    o.remap = MapObject::CarBit;
    o.rotation = rotation;
    m_map.objects.push_back(o);
}

// A tree growing from the ground of cube (x, y), or lift storeys higher.
void CityBuilder::Tree(int x, int y, bool small, int lift) {
    const int jx = int(Hash(uint32_t(x), uint32_t(y), 130) % 17) - 8;
    const int jy = int(Hash(uint32_t(x), uint32_t(y), 131) % 17) - 8;
    AddObject(small ? S::ObjectSmallTree : S::ObjectTree, 64 * x + 32 + jx, 64 * y + 32 + jy,
              TreeHeight - 64 * lift, uint16_t(Hash(uint32_t(x), uint32_t(y), 132) % 1024));
}

uint8_t CityBuilder::RandomCar(int a, int b) const {
    // Ordinary cars are common, taxis and vans less so, police cars rare.
    static constexpr uint8_t Pool[16] = {
        S::CarHatchback, S::CarHatchback, S::CarHatchback, S::CarSaloon, S::CarSaloon, S::CarSaloon,
        S::CarEstate,    S::CarEstate,    S::CarTaxi,      S::CarTaxi,   S::CarSports, S::CarVan,
        S::CarPickup,    S::CarSaloon,    S::CarHatchback, S::CarEstate};
    const uint32_t h = Hash(uint32_t(a), uint32_t(b), 140);
    return h % 64 == 0 ? uint8_t(S::CarPolice) : Pool[(h >> 6) % 16];
}

} // namespace

CityMap SampleCity::Build() {
    // Built in place: CityMap has no move constructor, so returning the builder's map would
    // copy its grid.
    CityMap map;
    CityBuilder(map).Build();
    return map;
}

} // namespace t7
