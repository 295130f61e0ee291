// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleLidTiles.h"

#include "sample/SampleNoise.h"
#include "sample/SampleStyle.h"
#include "sample/SampleTilePainting.h"

#include <algorithm>
#include <cmath>

namespace t7::sample {

namespace {

void AsphaltSurface(Tile& t, uint32_t seed) {
    Fill(t, [seed](int x, int y) {
        double v = 0.36 + 0.22 * (Rand(x, y, seed) - 0.5) + 0.16 * (Cloudy(x, y, seed + 3) - 0.5);
        if (Rand(x, y, seed + 9) > 0.985)
            v += 0.25; // pale stone chips in the surface
        return Shade(Asphalt, v);
    });
}

// A worn line of road paint over what is already in the rectangle.
void Paint(Tile& t, int x0, int y0, int x1, int y1, Ramp r, uint32_t seed) {
    Rect(t, x0, y0, x1, y1, [&](int x, int y) {
        const double wear = Rand(x, y, seed);
        if (wear > 0.93)
            return At(t, x, y); // worn through
        return Shade(r, 0.55 + 0.5 * (Rand(x, y, seed + 1) - 0.5));
    });
}

Tile AsphaltTile() {
    Tile t{};
    AsphaltSurface(t, 101);
    return t;
}

Tile AsphaltWornTile() {
    Tile t{};
    AsphaltSurface(t, 102);
    // A patched repair: a slightly darker, smoother rectangle with a tar seam.
    Rect(t, 10, 36, 40, 58,
         [](int x, int y) { return Shade(Asphalt, 0.31 + 0.14 * (Rand(x, y, 103) - 0.5)); });
    for (int x = 9; x <= 40; ++x) {
        At(t, x, 35) = Shade(Asphalt, 0.22);
        At(t, x, 58) = Shade(Asphalt, 0.22);
    }
    for (int y = 35; y <= 58; ++y) {
        At(t, 9, y) = Shade(Asphalt, 0.22);
        At(t, 40, y) = Shade(Asphalt, 0.22);
    }
    // Cracks: wandering dark lines.
    for (int crack = 0; crack < 3; ++crack) {
        double x = 8 + 48 * Rand(crack, 0, 104), y = 4 + 24 * Rand(crack, 1, 104);
        double angle = 2 * Pi * Rand(crack, 2, 104);
        for (int step = 0; step < 36; ++step) {
            At(t, int(x), int(y)) = Shade(Asphalt, 0.05);
            angle += 0.6 * (Rand(crack, step + 3, 105) - 0.5);
            x += std::cos(angle);
            y += std::sin(angle);
        }
    }
    return t;
}

Tile ManholeTile() {
    Tile t{};
    AsphaltSurface(t, 106);
    const double cx = 31.5, cy = 31.5;
    Fill(t, [&](int x, int y) {
        const double d = std::hypot(x - cx, y - cy);
        if (d > 15)
            return t[size_t(y) * N + x];
        if (d > 13)
            return Shade(Steel, 0.3 + 0.2 * Rand(x, y, 107));
        // Cast-iron lid with a raised grid pattern.
        const bool rib = (x + 2) % 5 == 0 || (y + 2) % 5 == 0;
        const double v =
            (rib ? 0.42 : 0.22) + 0.1 * (Rand(x, y, 108) - 0.5) - 0.1 * (x + y - 2 * cx) / 30.0;
        return Shade(Steel, v);
    });
    return t;
}

Tile CentreLineTile() {
    Tile t{};
    AsphaltSurface(t, 109);
    // Half of the dashed centre line; the neighbouring lane carries the other half, and the
    // dash is symmetric about the tile's middle so both halves line up at either rotation.
    Paint(t, 0, 12, 4, 52, MarkWhite, 110);
    return t;
}

Tile ZebraTile() {
    Tile t{};
    AsphaltSurface(t, 111);
    for (int s = 0; s < 4; ++s)
        Paint(t, 4 + 16 * s, 5, 12 + 16 * s, 59, MarkWhite, 112 + s);
    return t;
}

Tile NoParkingTile() {
    Tile t{};
    AsphaltSurface(t, 116);
    Paint(t, 2, 0, 5, 64, MarkYellow, 117);
    Paint(t, 7, 0, 10, 64, MarkYellow, 118);
    return t;
}

// Square slabs of side 32 with dark joints along the tile's right and bottom edges of each
// slab, so a field of tiles shows an even grid.
void Slabs(Tile& t, uint32_t seed) {
    Fill(t, [seed](int x, int y) {
        const int sx = x / 32, sy = y / 32;
        if (x % 32 == 31 || y % 32 == 31)
            return Shade(Concrete, 0.38 + 0.08 * Rand(x, y, seed));
        double v = 0.66 + 0.12 * (Rand(sx, sy, seed + 1) - 0.5) +
                   0.16 * (Rand(x, y, seed + 2) - 0.5) + 0.12 * (Cloudy(x, y, seed + 3) - 0.5);
        if (x % 32 == 0 || y % 32 == 0)
            v += 0.06; // slab edge catching the light
        return Shade(Concrete, v);
    });
}

// A granite kerb stone band across the top of the tile, rows [0, depth).
void KerbBand(Tile& t, bool alongTop, bool alongLeft, uint32_t seed) {
    const int depth = 9;
    auto kerb = [&](int along, int across, int x, int y) {
        if (across == 0)
            return Shade(Asphalt, 0.12); // gutter shadow
        if (across == depth - 1)
            return Shade(Concrete, 0.4);
        if (along % 21 == 20)
            return Shade(Concrete, 0.42); // joint between kerb stones
        return Shade(Grey, 0.62 + 0.18 * (Rand(x, y, seed) - 0.5) + (across == 1 ? 0.12 : 0.0));
    };
    if (alongTop)
        Rect(t, 0, 0, N, depth, [&](int x, int y) { return kerb(x, y, x, y); });
    if (alongLeft)
        Rect(t, 0, 0, depth, N, [&](int x, int y) {
            if (alongTop && y < depth)
                return kerb(std::max(x, y), std::min(x, y), x, y);
            return kerb(y, x, x, y);
        });
}

Tile PavementTile() {
    Tile t{};
    Slabs(t, 120);
    return t;
}

Tile KerbTile() {
    Tile t{};
    Slabs(t, 121);
    KerbBand(t, true, false, 122);
    return t;
}

Tile KerbCornerTile() {
    Tile t{};
    Slabs(t, 123);
    KerbBand(t, true, true, 124);
    return t;
}

void GrassField(Tile& t, uint32_t seed, double base) {
    Fill(t, [=](int x, int y) {
        double v = base + 0.3 * (Cloudy(x, y, seed) - 0.5) + 0.28 * (Rand(x, y, seed + 1) - 0.5);
        // Short blades: a lighter pixel above a darker one.
        const double blade = Rand(x, y / 3, seed + 2);
        if (blade > 0.86)
            v += 0.16;
        else if (blade < 0.1)
            v -= 0.14;
        return Shade(Grass, v);
    });
}

Tile GrassTile() {
    Tile t{};
    GrassField(t, 130, 0.52);
    return t;
}

Tile GrassFlowersTile() {
    Tile t{};
    GrassField(t, 131, 0.56);
    const Ramp petals[] = {PaintYellow, PaintWhite, Flower, PaintRed};
    for (int i = 0; i < 26; ++i) {
        const int x = int(64 * Rand(i, 0, 132)), y = int(64 * Rand(i, 1, 132));
        const Ramp r = petals[Hash(i, 2, 132) % 4];
        At(t, x, y) = Shade(r, 0.95);
        At(t, (x + 1) % N, y) = Shade(r, 0.75);
        At(t, x, (y + 1) % N) = Shade(r, 0.7);
        At(t, (x + 1) % N, (y + 1) % N) = Shade(PaintYellow, 0.6);
    }
    return t;
}

Tile GravelPathTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.6 + 0.35 * (Rand(x, y, 140) - 0.5) + 0.14 * (Cloudy(x, y, 141) - 0.5);
        if (Rand(x / 2, y / 2, 142) > 0.9)
            v += 0.15; // small pebbles
        return Shade(Gravel, v);
    });
    return t;
}

Tile SoilTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.45 + 0.3 * (Rand(x, y, 145) - 0.5) + 0.25 * (Cloudy(x, y, 146) - 0.5);
        if (Rand(x / 2, y / 2, 147) > 0.94)
            return Shade(Gravel, 0.5 + 0.3 * Rand(x, y, 148));
        return Shade(Earth, v);
    });
    return t;
}

void WaterSurface(Tile& t, uint32_t seed, double sparkle) {
    Fill(t, [=](int x, int y) {
        // Waves from a few sines whose periods divide the tile, so the surface tiles.
        const double w = std::sin(2 * Pi * (2 * x + 3 * y) / N) +
                         0.6 * std::sin(2 * Pi * (5 * x - 2 * y) / N + 1.3) +
                         0.4 * std::sin(2 * Pi * (-x + 6 * y) / N + 0.4);
        double v = 0.42 + 0.09 * w + 0.22 * (Cloudy(x, y, seed) - 0.5) +
                   0.08 * (Rand(x, y, seed + 1) - 0.5);
        if (w > 1.55 && Rand(x, y, seed + 2) < sparkle)
            v = 0.95;
        return Shade(Water, v);
    });
}

Tile WaterTile() {
    Tile t{};
    WaterSurface(t, 150, 0.3);
    return t;
}

Tile WaterRipplesTile() {
    Tile t{};
    WaterSurface(t, 151, 0.5);
    // Ring ripples.
    for (int ring = 0; ring < 2; ++ring) {
        const double cx = 18 + 30 * ring, cy = 22 + 22 * ring, r = 7 + 3 * ring;
        for (int a = 0; a < 90; ++a) {
            const double ang = 2 * Pi * a / 90;
            At(t, int(cx + r * std::cos(ang)), int(cy + 0.7 * r * std::sin(ang))) =
                Shade(Water, 0.85);
        }
    }
    return t;
}

void RoofGravel(Tile& t, uint32_t seed) {
    Fill(t, [seed](int x, int y) {
        double v = 0.5 + 0.45 * (Rand(x, y, seed) - 0.5) + 0.22 * (Cloudy(x, y, seed + 1) - 0.5);
        if (Rand(x, y, seed + 2) > 0.97)
            v += 0.3;
        return Shade(Gravel, v);
    });
}

// Parapet coping along the top edge and, for a corner, the left edge too.
void Parapet(Tile& t, bool alongLeft) {
    const int depth = 7;
    auto coping = [](int across, int x, int y) {
        if (across == depth - 1)
            return Shade(Gravel, 0.12); // shadow thrown on the roof
        if (across == depth - 2)
            return Shade(Concrete, 0.45);
        return Shade(Concrete, 0.78 + 0.12 * (Rand(x, y, 160) - 0.5) - 0.04 * across);
    };
    Rect(t, 0, 0, N, depth, [&](int x, int y) { return coping(y, x, y); });
    if (alongLeft)
        Rect(t, 0, 0, depth, N, [&](int x, int y) { return coping(std::min(x, y), x, y); });
}

Tile RoofGravelTile() {
    Tile t{};
    RoofGravel(t, 161);
    return t;
}

Tile RoofEdgeTile() {
    Tile t{};
    RoofGravel(t, 162);
    Parapet(t, false);
    return t;
}

Tile RoofCornerTile() {
    Tile t{};
    RoofGravel(t, 163);
    Parapet(t, true);
    return t;
}

Tile RoofVentsTile() {
    Tile t{};
    RoofGravel(t, 164);
    // Skylight: framed glass with a reflection.
    Rect(t, 8, 10, 34, 30, Shade(Steel, 0.55));
    Rect(t, 10, 12, 32, 28, [](int x, int y) {
        return Dither(Glass, 0.35 + 0.35 * double(x - y + 16) / 40.0, x, y, 165);
    });
    Rect(t, 20, 12, 21, 28, Shade(Steel, 0.45));
    Rect(t, 8, 30, 34, 32, Shade(Gravel, 0.1));
    // Ventilation box with a grille and its shadow.
    Rect(t, 40, 38, 56, 54, Shade(Steel, 0.68));
    for (int y = 41; y < 52; y += 3)
        Rect(t, 42, y, 54, y + 1, Shade(Steel, 0.25));
    Rect(t, 56, 40, 59, 56, Shade(Gravel, 0.08));
    Rect(t, 42, 54, 59, 57, Shade(Gravel, 0.08));
    // A pipe.
    Rect(t, 14, 44, 30, 47, Shade(Steel, 0.5));
    Rect(t, 14, 47, 30, 48, Shade(Gravel, 0.1));
    return t;
}

// Overlapping rows of roof tiles; each row's lower edge (towards the tile bottom) is in shadow,
// which makes the roof read as falling towards the bottom of the tile. Curved tiles are shaded
// across their width like a half cylinder and have rounded lower ends.
void RoofRows(Tile& t, Ramp r, int rowHeight, int width, bool curved, uint32_t seed) {
    Fill(t, [=](int x, int y) {
        const int row = y / rowHeight;
        const int shift = (row % 2) * (width / 2);
        const int col = ((x + shift) / width) % (N / width);
        const int inRow = y % rowHeight, inTile = (x + shift) % width;
        double v = 0.6 + 0.22 * (Rand(col, row, seed) - 0.5) + 0.06 * (Rand(x, y, seed + 1) - 0.5);
        v -= 0.3 * double(inRow) / rowHeight; // each tile darkens under the one above
        if (curved) {
            const double across = (inTile + 0.5) / width;
            v += 0.3 * std::sin(Pi * across) - 0.15 - 0.15 * across;
            const double fromBottom = rowHeight - 0.5 - inRow;
            const double half = width / 2.0, dx = std::abs(inTile + 0.5 - half);
            if (fromBottom < 2.5 && dx > half - 3 + fromBottom)
                v = 0.05;
        } else if (inTile == 0) {
            v -= 0.3;
        }
        if (inRow == rowHeight - 1)
            v = std::min(v, curved ? 0.12 : 0.05);
        return Shade(r, v);
    });
}

Tile RoofTilesTile() {
    Tile t{};
    RoofRows(t, Terracotta, 8, 8, true, 170);
    return t;
}

Tile RoofSlateTile() {
    Tile t{};
    RoofRows(t, Slate, 8, 16, false, 171);
    return t;
}

Tile ConcreteTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.55 + 0.12 * (Rand(x, y, 180) - 0.5) + 0.2 * (Cloudy(x, y, 181) - 0.5);
        if (x == 0 || y == 0)
            v = 0.3; // expansion joint
        return Shade(Concrete, v);
    });
    // A faint oil stain off the middle, so that turned copies do not line up.
    Rect(t, 30, 12, 58, 36, [&](int x, int y) {
        const double d = std::hypot((x - 44) / 12.0, (y - 24) / 9.0);
        if (d > 1 || Rand(x, y, 183) < 0.2)
            return At(t, x, y);
        return Shade(Concrete, 0.42 + 0.12 * d + 0.08 * (Rand(x, y, 182) - 0.5));
    });
    return t;
}

Tile ParkingBaysTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        return Shade(Concrete,
                     0.5 + 0.12 * (Rand(x, y, 183) - 0.5) + 0.18 * (Cloudy(x, y, 184) - 0.5));
    });
    // Two bays 32 wide; lines along the left edge and the middle, open at the aisle end.
    Paint(t, 0, 4, 2, 64, MarkWhite, 185);
    Paint(t, 31, 4, 33, 64, MarkWhite, 186);
    return t;
}

Tile RampGroovesTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.58 + 0.12 * (Rand(x, y, 187) - 0.5) + 0.14 * (Cloudy(x, y, 188) - 0.5);
        if (y % 6 == 5)
            v -= 0.25; // grip grooves across the ramp
        return Shade(Concrete, v);
    });
    // Yellow and black edge hazard stripes.
    Rect(t, 0, 0, 5, N, [](int, int y) {
        return ((y / 6) % 2) ? Shade(PaintBlack, 0.3) : Shade(PaintYellow, 0.75);
    });
    Rect(t, N - 5, 0, N, N, [](int, int y) {
        return ((y / 6) % 2) ? Shade(PaintBlack, 0.3) : Shade(PaintYellow, 0.75);
    });
    return t;
}

Tile PaversTile() {
    Tile t{};
    // Square granite setts, 16 x 16 in staggered rows, in mixed grey and buff tones.
    Fill(t, [](int x, int y) {
        const int row = y / 16;
        const int shift = (row % 2) * 8;
        const int col = ((x + shift) / 16) % 4;
        const int inX = (x + shift) % 16, inY = y % 16;
        if (inY == 15 || inX == 15)
            return Shade(Gravel, 0.25);
        double v = 0.55 + 0.3 * (Rand(col, row, 190) - 0.5) + 0.12 * (Rand(x, y, 191) - 0.5);
        if (inY == 0 || inX == 0)
            v += 0.1;
        if (inY == 14 || inX == 14)
            v -= 0.1;
        return Hash(col, row, 189) % 3 ? Shade(Gravel, v) : Shade(Concrete, v);
    });
    return t;
}

Tile TreePitTile() {
    Tile t{};
    Slabs(t, 192);
    // Square of soil with a cast-iron grille around the trunk.
    Rect(t, 12, 12, 52, 52, Shade(Steel, 0.22));
    Rect(t, 14, 14, 50, 50, [](int x, int y) {
        const double d = std::hypot(x - 31.5, y - 31.5);
        if (d < 5)
            return Shade(Earth, 0.2);
        const bool bar = (int(d) % 5 == 0) || ((x + y) % 9 == 0 && d > 8);
        if (bar)
            return Shade(Steel, 0.4 + 0.1 * Rand(x, y, 193));
        return Shade(Earth, 0.35 + 0.25 * Rand(x, y, 194));
    });
    return t;
}

Tile FlowerbedTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        return Shade(Earth, 0.4 + 0.3 * (Rand(x, y, 195) - 0.5) + 0.2 * (Cloudy(x, y, 196) - 0.5));
    });
    // Rows of small plants with blossoms.
    const Ramp petals[] = {PaintRed, PaintYellow, Flower, PaintWhite, Orange};
    for (int row = 0; row < 5; ++row) {
        const Ramp petal = petals[row];
        for (int p = 0; p < 6; ++p) {
            const int cx = 6 + p * 10 + int(4 * Rand(row, p, 197)), cy = 6 + row * 13;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const double d = std::hypot(dx, dy);
                    if (d > 4.2)
                        continue;
                    const double r = Rand(cx + dx, cy + dy, 198);
                    At(t, (cx + dx + N) % N, (cy + dy + N) % N) =
                        (d < 2.5 && r > 0.45) ? Shade(petal, 0.55 + 0.4 * r)
                                              : Shade(Foliage, 0.35 + 0.4 * r - 0.06 * d);
                }
        }
    }
    return t;
}

Tile ArrowTile() {
    Tile t{};
    AsphaltSurface(t, 355);
    // A straight-ahead arrow: a shaft and a triangular head pointing to the tile's top.
    Rect(t, 0, 0, N, N, [&](int x, int y) {
        const bool shaft = x >= 29 && x < 35 && y >= 24 && y < 58;
        const bool head = y >= 6 && y < 24 && std::abs(x - 31.5) < (y - 6) * 0.6 + 0.5;
        if (!shaft && !head)
            return At(t, x, y);
        if (Rand(x, y, 356) > 0.93)
            return At(t, x, y);
        return Shade(MarkWhite, 0.55 + 0.5 * (Rand(x, y, 357) - 0.5));
    });
    // The lane's half of the centre line, as on the plain lane tile.
    Paint(t, 0, 12, 4, 52, MarkWhite, 110);
    return t;
}

Tile BoxJunctionTile() {
    Tile t{};
    AsphaltSurface(t, 358);
    // Yellow criss-cross lines at 45 degrees, continuing across tile edges.
    Rect(t, 0, 0, N, N, [&](int x, int y) {
        const bool line = (x + y) % 32 < 3 || ((x - y + N) % 32) < 3;
        if (!line || Rand(x, y, 359) > 0.92)
            return At(t, x, y);
        return Shade(MarkYellow, 0.55 + 0.5 * (Rand(x, y, 360) - 0.5));
    });
    return t;
}

Tile SandTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.7 + 0.2 * (Rand(x, y, 361) - 0.5) + 0.18 * (Cloudy(x, y, 362) - 0.5);
        // Footprints and raked lines.
        v -= 0.12 * (std::sin(2 * Pi * (x + 2 * y) / 16.0) > 0.8);
        if (Rand(x, y, 363) > 0.97)
            return Shade(Gravel, 0.4 + 0.4 * Rand(x, y, 364));
        return Shade(Plaster, 0.35 + 0.5 * v);
    });
    return t;
}

} // namespace

Tile FillerTile() {
    Tile t{};
    Fill(t, [](int x, int y) { return Shade(Grey, ((x / 8 + y / 8) % 2) ? 0.45 : 0.55); });
    return t;
}

std::vector<Tile> LidTiles() {
    std::vector<Tile> tiles(SampleStyle::LidTileCount);
    tiles[0] = FillerTile();
    tiles[SampleStyle::LidAsphalt] = AsphaltTile();
    tiles[SampleStyle::LidAsphaltWorn] = AsphaltWornTile();
    tiles[SampleStyle::LidManhole] = ManholeTile();
    tiles[SampleStyle::LidCentreLine] = CentreLineTile();
    tiles[SampleStyle::LidZebra] = ZebraTile();
    tiles[SampleStyle::LidPavement] = PavementTile();
    tiles[SampleStyle::LidKerb] = KerbTile();
    tiles[SampleStyle::LidKerbCorner] = KerbCornerTile();
    tiles[SampleStyle::LidGrass] = GrassTile();
    tiles[SampleStyle::LidGrassFlowers] = GrassFlowersTile();
    tiles[SampleStyle::LidGravelPath] = GravelPathTile();
    tiles[SampleStyle::LidWater] = WaterTile();
    tiles[SampleStyle::LidWaterRipples] = WaterRipplesTile();
    tiles[SampleStyle::LidRoofGravel] = RoofGravelTile();
    tiles[SampleStyle::LidRoofEdge] = RoofEdgeTile();
    tiles[SampleStyle::LidRoofCorner] = RoofCornerTile();
    tiles[SampleStyle::LidRoofVents] = RoofVentsTile();
    tiles[SampleStyle::LidRoofTiles] = RoofTilesTile();
    tiles[SampleStyle::LidRoofSlate] = RoofSlateTile();
    tiles[SampleStyle::LidConcrete] = ConcreteTile();
    tiles[SampleStyle::LidParkingBays] = ParkingBaysTile();
    tiles[SampleStyle::LidRampGrooves] = RampGroovesTile();
    tiles[SampleStyle::LidPavers] = PaversTile();
    tiles[SampleStyle::LidTreePit] = TreePitTile();
    tiles[SampleStyle::LidFlowerbed] = FlowerbedTile();
    tiles[SampleStyle::LidNoParking] = NoParkingTile();
    tiles[SampleStyle::LidSoil] = SoilTile();
    tiles[SampleStyle::LidArrow] = ArrowTile();
    tiles[SampleStyle::LidBoxJunction] = BoxJunctionTile();
    tiles[SampleStyle::LidSand] = SandTile();
    return tiles;
}

} // namespace t7::sample
