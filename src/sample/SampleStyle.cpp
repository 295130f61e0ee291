#include "sample/SampleStyle.h"

#include "sample/SampleHash.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace t7 {

namespace {

using Tile = StyleBuilder::Tile;
using Sprite = StyleBuilder::Sprite;
constexpr int N = StyleBuilder::TileSide;
constexpr double Pi = 3.14159265358979323846;

// A run of palette entries from dark to light.
struct Ramp {
    uint8_t first;
    uint8_t count;
};

struct RampColours {
    Ramp ramp;
    std::array<uint8_t, 3> dark;  // 8-bit red, green, blue
    std::array<uint8_t, 3> light; // 8-bit red, green, blue
};

constexpr Ramp Grey{1, 12};
constexpr Ramp Asphalt{13, 16};
constexpr Ramp Concrete{29, 16};
constexpr Ramp BrickRed{45, 12};
constexpr Ramp BrickYellow{57, 8};
constexpr Ramp Glass{65, 12};
constexpr Ramp Grass{77, 16};
constexpr Ramp Water{93, 12};
constexpr Ramp Terracotta{105, 10};
constexpr Ramp Slate{115, 8};
constexpr Ramp Gravel{123, 10};
constexpr Ramp Earth{133, 8};
constexpr Ramp Wood{141, 8};
constexpr Ramp Foliage{149, 10};
constexpr Ramp MarkWhite{159, 4};
constexpr Ramp MarkYellow{163, 4};
constexpr Ramp WindowLight{167, 6};
constexpr Ramp Steel{173, 8};
constexpr Ramp Plaster{181, 8};
constexpr Ramp PaintRed{189, 8};
constexpr Ramp PaintBlue{197, 8};
constexpr Ramp PaintYellow{205, 8};
constexpr Ramp PaintGreen{213, 8};
constexpr Ramp PaintWhite{221, 8};
constexpr Ramp PaintBlack{229, 8};
constexpr Ramp Orange{237, 8};
constexpr Ramp Flower{245, 8};
constexpr uint8_t TailLight = 253;
constexpr uint8_t HeadLight = 254;
constexpr uint8_t Beacon = 255;
constexpr uint8_t Clear = 0;

constexpr RampColours RampTable[] = {
    {Grey, {8, 8, 10}, {250, 250, 248}},           {Asphalt, {24, 26, 30}, {132, 134, 140}},
    {Concrete, {66, 64, 60}, {222, 218, 208}},     {BrickRed, {58, 20, 14}, {198, 104, 74}},
    {BrickYellow, {100, 78, 46}, {224, 198, 140}}, {Glass, {12, 24, 40}, {186, 222, 242}},
    {Grass, {16, 42, 10}, {146, 198, 78}},         {Water, {8, 26, 56}, {120, 178, 214}},
    {Terracotta, {84, 28, 14}, {228, 122, 76}},    {Slate, {26, 30, 38}, {116, 124, 138}},
    {Gravel, {62, 56, 48}, {200, 190, 174}},       {Earth, {44, 28, 14}, {160, 120, 80}},
    {Wood, {48, 26, 10}, {180, 120, 64}},          {Foliage, {8, 30, 10}, {120, 180, 70}},
    {MarkWhite, {170, 170, 164}, {246, 246, 240}}, {MarkYellow, {170, 128, 18}, {252, 214, 66}},
    {WindowLight, {124, 82, 20}, {255, 244, 180}}, {Steel, {28, 30, 34}, {206, 210, 216}},
    {Plaster, {130, 120, 100}, {248, 238, 214}},   {PaintRed, {62, 6, 6}, {246, 98, 86}},
    {PaintBlue, {8, 16, 62}, {106, 156, 246}},     {PaintYellow, {92, 70, 0}, {255, 238, 100}},
    {PaintGreen, {6, 40, 20}, {98, 198, 118}},     {PaintWhite, {96, 100, 106}, {252, 252, 252}},
    {PaintBlack, {6, 6, 8}, {98, 102, 116}},       {Orange, {92, 36, 0}, {255, 176, 66}},
    {Flower, {84, 20, 64}, {252, 158, 216}},
};

std::array<std::array<uint8_t, 3>, 256> MakePalette() {
    std::array<std::array<uint8_t, 3>, 256> palette{};
    for (const RampColours& r : RampTable) {
        for (int i = 0; i < r.ramp.count; ++i) {
            const double t = r.ramp.count > 1 ? double(i) / (r.ramp.count - 1) : 0.0;
            for (int c = 0; c < 3; ++c) {
                const double v = r.dark[c] + (r.light[c] - r.dark[c]) * t;
                palette[r.ramp.first + i][c] = uint8_t(std::lround(v) >> 2);
            }
        }
    }
    palette[TailLight] = {236 >> 2, 28 >> 2, 28 >> 2};
    palette[HeadLight] = {255 >> 2, 250 >> 2, 210 >> 2};
    palette[Beacon] = {40 >> 2, 140 >> 2, 255 >> 2};
    return palette;
}

// ---- Deterministic noise ----

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    return SampleHash(seed, x, y);
}

// Uniform in [0, 1).
double Rand(int x, int y, uint32_t seed) {
    return Hash(uint32_t(x), uint32_t(y), seed) / 4294967296.0;
}

// Smooth value noise in [0, 1) with cells lattice cells across the tile, wrapping at the
// tile's edges so that neighbouring cubes join without a seam.
double Smooth(double x, double y, int cells, uint32_t seed) {
    const double fx = x * cells / N, fy = y * cells / N;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int cx, int cy) {
        return Rand(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
    };
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

// Several octaves of Smooth, in [0, 1).
double Cloudy(double x, double y, uint32_t seed) {
    return 0.5 * Smooth(x, y, 4, seed) + 0.3 * Smooth(x, y, 8, seed + 1) +
           0.2 * Smooth(x, y, 16, seed + 2);
}

bool InRamp(uint8_t index, Ramp r) {
    return index >= r.first && index < r.first + r.count;
}

uint8_t Shade(Ramp r, double v) {
    const double scaled = std::clamp(v, 0.0, 1.0) * (r.count - 1);
    return uint8_t(r.first + int(std::lround(scaled)));
}

// Shade with a little per-pixel dithering, so gradients do not band.
uint8_t Dither(Ramp r, double v, int x, int y, uint32_t seed) {
    return Shade(r, v + (Rand(x, y, seed) - 0.5) / (r.count - 1));
}

// ---- Tile painting ----

uint8_t& At(Tile& t, int x, int y) {
    return t[size_t(std::clamp(y, 0, N - 1)) * N + size_t(std::clamp(x, 0, N - 1))];
}

void Fill(Tile& t, const std::function<uint8_t(int, int)>& f) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            t[size_t(y) * N + x] = f(x, y);
}

// Paints the rectangle [x0, x1) x [y0, y1), clipped to the tile.
void Rect(Tile& t, int x0, int y0, int x1, int y1, const std::function<uint8_t(int, int)>& f) {
    for (int y = std::max(y0, 0); y < std::min(y1, N); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, N); ++x)
            t[size_t(y) * N + x] = f(x, y);
}

void Rect(Tile& t, int x0, int y0, int x1, int y1, uint8_t c) {
    Rect(t, x0, y0, x1, y1, [c](int, int) { return c; });
}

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

Tile FillerTile() {
    Tile t{};
    Fill(t, [](int x, int y) { return Shade(Grey, ((x / 8 + y / 8) % 2) ? 0.45 : 0.55); });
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

// ---- Side tiles. Row 0 is the top of the wall, row 63 its foot. ----

void Bricks(Tile& t, Ramp r, double base, uint32_t seed) {
    Fill(t, [=](int x, int y) {
        const int row = y / 4;
        const int shift = (row % 2) * 4;
        const int col = ((x + shift) / 8) % 8;
        if (y % 4 == 3 || (x + shift) % 8 == 7)
            return Shade(Concrete, 0.55 + 0.1 * (Rand(x, y, seed) - 0.5));
        double v = base + 0.26 * (Rand(col, row, seed + 1) - 0.5) +
                   0.1 * (Rand(x, y, seed + 2) - 0.5) - 0.14 * (Cloudy(x, y, seed + 3) - 0.5);
        if (y % 4 == 0)
            v += 0.05;
        return Shade(r, v);
    });
}

enum class Pane { Dark, Lit, Curtained };

// A window of outer size w x h at (x0, y0): frame, glass with a reflection, glazing bars,
// a stone sill below and a lintel above.
void Window(Tile& t, int x0, int y0, int w, int h, Pane pane, Ramp frame, uint32_t seed) {
    Rect(t, x0 - 1, y0 - 3, x0 + w + 1, y0, Shade(Concrete, 0.5));             // lintel
    Rect(t, x0 - 1, y0 - 3, x0 + w + 1, y0 - 2, Shade(Concrete, 0.7));         // lintel top
    Rect(t, x0 - 2, y0 + h, x0 + w + 2, y0 + h + 2, Shade(Concrete, 0.82));    // sill
    Rect(t, x0 - 2, y0 + h + 2, x0 + w + 2, y0 + h + 3, Shade(Concrete, 0.2)); // sill shadow
    Rect(t, x0, y0, x0 + w, y0 + h, Shade(frame, 0.85));
    Rect(t, x0 + 2, y0 + 2, x0 + w - 2, y0 + h - 2, [&](int x, int y) {
        const double u = double(x - x0) / w, v = double(y - y0) / h;
        if (pane == Pane::Lit)
            return Dither(WindowLight, 0.75 - 0.4 * v + 0.1 * u, x, y, seed);
        if (pane == Pane::Curtained && (u < 0.3 || u > 0.7))
            return Dither(Plaster, 0.6 - 0.2 * v + 0.15 * std::sin(u * 40), x, y, seed);
        // Sky reflection: a lighter diagonal band across darker glass.
        const double band = std::exp(-std::pow((u + v - 0.7) * 4.0, 2));
        return Dither(Glass, 0.18 + 0.25 * (1 - v) + 0.4 * band, x, y, seed);
    });
    // Glazing bars: one upright in the middle and a transom at a third of the height.
    Rect(t, x0 + w / 2 - 1, y0 + 2, x0 + w / 2 + 1, y0 + h - 2, Shade(frame, 0.75));
    Rect(t, x0 + 2, y0 + h / 3, x0 + w - 2, y0 + h / 3 + 1, Shade(frame, 0.75));
    // Inner shadow along the top of the pane.
    Rect(t, x0 + 2, y0 + 2, x0 + w - 2, y0 + 3, Shade(Glass, 0.05));
}

Tile BrickWindowsTile(Ramp brick, double base, Pane left, Pane right, uint32_t seed) {
    Tile t{};
    Bricks(t, brick, base, seed);
    Window(t, 8, 16, 18, 30, left, PaintWhite, seed + 10);
    Window(t, 38, 16, 18, 30, right, PaintWhite, seed + 11);
    return t;
}

Tile BrickPlainTile() {
    Tile t{};
    Bricks(t, BrickRed, 0.5, 200);
    // A drainpipe down the left edge.
    Rect(t, 3, 0, 6, N,
         [](int x, int y) { return Shade(Steel, x == 3 ? 0.25 : 0.45 + 0.02 * (y % 2)); });
    return t;
}

// A panelled wooden door with a fanlight, a stone surround and a step.
void Door(Tile& t, int x0, int w, Ramp door, double tone, uint32_t seed) {
    const int top = 14, foot = 60;
    Rect(t, x0 - 3, top - 3, x0 + w + 3, foot, Shade(Concrete, 0.75));
    Rect(t, x0, top, x0 + w, top + 8,
         [&](int x, int y) { return Dither(Glass, 0.3 + 0.3 * double(x - x0) / w, x, y, seed); });
    Rect(t, x0, top + 8, x0 + w, top + 9, Shade(door, tone - 0.2));
    Rect(t, x0, top + 9, x0 + w, foot, [&](int x, int y) {
        const int px = (x - x0) % (w / 2), py = (y - top - 9) % 12;
        double v = tone + 0.08 * (Rand(x, y, seed) - 0.5);
        if (px == 0 || py == 0)
            v -= 0.22;
        else if (px == 1 || py == 1)
            v += 0.12;
        return Shade(door, v);
    });
    Rect(t, x0 + w - 5, top + 26, x0 + w - 3, top + 28, Shade(PaintYellow, 0.8)); // handle
    Rect(t, x0 - 5, foot, x0 + w + 5, foot + 2, Shade(Concrete, 0.85));           // step
    Rect(t, x0 - 5, foot + 2, x0 + w + 5, N, Shade(Concrete, 0.45));
}

Tile BrickDoorTile() {
    Tile t{};
    Bricks(t, BrickRed, 0.5, 210);
    Door(t, 24, 16, PaintGreen, 0.45, 211);
    // A small window beside the door and a lamp above.
    Window(t, 46, 18, 12, 22, Pane::Lit, PaintWhite, 212);
    Rect(t, 30, 3, 34, 8, Shade(WindowLight, 0.9));
    Rect(t, 29, 2, 35, 3, Shade(PaintBlack, 0.3));
    return t;
}

Tile BrickCorniceTile() {
    Tile t{};
    Bricks(t, BrickYellow, 0.5, 220);
    Window(t, 8, 20, 18, 28, Pane::Dark, PaintWhite, 221);
    Window(t, 38, 20, 18, 28, Pane::Lit, PaintWhite, 222);
    // Moulded cornice: a projecting band with dentils and a shadow below.
    Rect(t, 0, 0, N, 6, [](int x, int y) {
        return Shade(Concrete, 0.85 - 0.05 * y + 0.06 * (Rand(x, y, 223) - 0.5));
    });
    Rect(t, 0, 6, N, 10,
         [](int x, int) { return (x % 6 < 3) ? Shade(Concrete, 0.7) : Shade(Concrete, 0.25); });
    Rect(t, 0, 10, N, 12, Shade(BrickYellow, 0.1));
    return t;
}

// Panelled concrete with a continuous ribbon of windows.
Tile ConcreteWindowsTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.6 + 0.08 * (Rand(x, y, 230) - 0.5) + 0.1 * (Cloudy(x, y, 231) - 0.5);
        if (x % 32 == 31 || y == 63)
            v = 0.35; // panel joints
        if (y > 48)
            v -= 0.004 * (y - 48) * (Rand(x, 0, 232) > 0.6 ? 3 : 1); // rain streaks
        return Shade(Concrete, v);
    });
    Rect(t, 0, 14, N, 42, [](int x, int y) {
        const int pane = x / 16;
        if (x % 16 == 0)
            return Shade(Steel, 0.35);
        if (pane == 1)
            return Dither(WindowLight, 0.7 - 0.015 * (y - 14), x, y, 234);
        const double band = std::exp(-std::pow(((x % 16) + (y - 14) * 0.6 - 12) / 6.0, 2));
        return Dither(Glass, 0.2 + 0.015 * (42 - y) + 0.35 * band, x, y, 235);
    });
    Rect(t, 0, 14, N, 15, Shade(Concrete, 0.2));
    Rect(t, 0, 42, N, 44, Shade(Concrete, 0.82));
    return t;
}

Tile ConcretePlainTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.58 + 0.1 * (Rand(x, y, 240) - 0.5) + 0.16 * (Cloudy(x, y, 241) - 0.5);
        if (x % 32 == 31 || y % 32 == 31)
            v = 0.38;
        if ((x % 16 == 8) && (y % 16 == 8))
            v = 0.3; // form-tie holes
        return Shade(Concrete, v);
    });
    return t;
}

// Curtain wall: glass panels between slim mullions, with a floor band at the top.
Tile GlassWallTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        if (x % 16 == 0 || x % 16 == 15)
            return Shade(Steel, x % 16 == 0 ? 0.72 : 0.45);
        if (y < 4)
            return Shade(Steel, 0.3 + 0.1 * y);
        if (y == 36)
            return Shade(Steel, 0.55);
        // Reflected sky and clouds: soft diagonal bands.
        const double u = x / 64.0, v = y / 64.0;
        const double sky = 0.5 + 0.5 * std::sin(2 * Pi * (u * 1 + v * 1) + 0.6);
        return Dither(Glass, 0.3 + 0.45 * sky * (0.6 + 0.4 * v), x, y, 250);
    });
    return t;
}

Tile GlassLobbyTile() {
    Tile t = GlassWallTile();
    // Canopy band and a pair of glass doors.
    Rect(t, 0, 0, N, 8, [](int x, int y) {
        return Shade(Steel, 0.7 - 0.05 * y + 0.05 * (Rand(x, y, 251) - 0.5));
    });
    Rect(t, 0, 8, N, 10, Shade(Steel, 0.1));
    Rect(t, 20, 18, 44, 64, Shade(Steel, 0.6));
    Rect(t, 22, 20, 31, 64,
         [](int x, int y) { return Dither(Glass, 0.25 + 0.004 * y, x, y, 252); });
    Rect(t, 33, 20, 42, 64,
         [](int x, int y) { return Dither(Glass, 0.25 + 0.004 * y, x, y, 253); });
    Rect(t, 29, 36, 31, 46, Shade(Steel, 0.9));
    Rect(t, 33, 36, 35, 46, Shade(Steel, 0.9));
    Rect(t, 0, 61, N, 64, Shade(Grey, 0.3));
    return t;
}

// A shop front: fascia on the building wall, an awning or a sign, a display window with goods,
// a glazed door and a stone plinth.
Tile ShopTile(Ramp colour, bool awning, uint32_t seed) {
    Tile t{};
    Bricks(t, BrickRed, 0.45, seed);
    // Frame of the shop front.
    Rect(t, 1, 16, 63, 64, Shade(colour, 0.25));
    // Display window.
    Rect(t, 4, 22, 40, 56, [&](int x, int y) {
        const double band = std::exp(-std::pow((x - 4 + (y - 22) * 0.8 - 14) / 7.0, 2));
        return Dither(Glass, 0.22 + 0.4 * band, x, y, seed + 1);
    });
    // Goods on two shelves behind the glass.
    const Ramp goods[] = {PaintRed, PaintYellow, PaintGreen, PaintBlue, Orange, Flower, PaintWhite};
    for (int shelf = 0; shelf < 2; ++shelf) {
        const int base = 38 + shelf * 14;
        Rect(t, 4, base, 40, base + 1, Shade(Wood, 0.5));
        for (int x = 6; x < 38;) {
            const int w = 3 + int(Hash(x, shelf, seed + 2) % 4),
                      h = 4 + int(Hash(x, shelf, seed + 3) % 6);
            const Ramp r = goods[Hash(x, shelf, seed + 4) % 7];
            Rect(t, x, base - h, std::min(x + w, 38), base, [&](int px, int py) {
                return Shade(r, 0.45 + 0.3 * (px == x) + 0.15 * Rand(px, py, seed + 5));
            });
            x += w + 1;
        }
    }
    Rect(t, 21, 22, 23, 56, Shade(colour, 0.35)); // window mullion
    // Door with a glass panel.
    Rect(t, 44, 22, 60, 62, Shade(colour, 0.45));
    Rect(t, 47, 25, 57, 48,
         [&](int x, int y) { return Dither(Glass, 0.3 + 0.01 * (y - 25), x, y, seed + 6); });
    Rect(t, 46, 40, 48, 44, Shade(Steel, 0.9));
    // Plinth.
    Rect(t, 1, 56, 42, 64,
         [&](int x, int y) { return Shade(Grey, 0.3 + 0.1 * Rand(x, y, seed + 7)); });
    Rect(t, 42, 62, 62, 64, Shade(Grey, 0.55)); // threshold
    if (awning) {
        // Striped canvas awning, lighter where it faces the sky, with a scalloped hem.
        for (int y = 6; y < 22; ++y)
            for (int x = 0; x < N; ++x) {
                const bool stripe = ((x / 8) % 2) == 0;
                const int local = x % 8;
                if (y >= 19) {
                    const double d = std::hypot(local - 3.5, y - 19.0);
                    if (d > 3.6)
                        continue;
                }
                const double v = 0.85 - 0.03 * (y - 6) + 0.04 * (Rand(x, y, seed + 8) - 0.5);
                At(t, x, y) = stripe ? Shade(colour, v) : Shade(PaintWhite, v + 0.05);
            }
        Rect(t, 0, 5, N, 6, Shade(Steel, 0.3));
    } else {
        // Illuminated sign board with block lettering.
        Rect(t, 0, 3, N, 17, Shade(colour, 0.35));
        Rect(t, 1, 4, 63, 16, Shade(colour, 0.6));
        for (int letter = 0; letter < 7; ++letter) {
            const int x0 = 6 + letter * 8;
            for (int y = 7; y < 13; ++y)
                for (int x = x0; x < x0 + 5; ++x)
                    if (Hash(x - x0 + 5 * (y - 7), letter, seed + 9) % 3 != 0)
                        At(t, x, y) = Shade(PaintWhite, 0.95);
        }
    }
    return t;
}

Tile KerbSideTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        if (y < 8) {
            if (x % 21 == 20)
                return Shade(Concrete, 0.4);
            return Shade(Grey, 0.6 + 0.14 * (Rand(x, y, 260) - 0.5) - 0.02 * y);
        }
        if (y == 8)
            return Shade(Grey, 0.2);
        // Compacted hardcore under the kerb: stones in earth, darker towards the foot.
        double v = 0.5 - 0.004 * y + 0.3 * (Rand(x, y, 261) - 0.5);
        if (Rand(x / 3, y / 2, 262) > 0.8)
            return Shade(Gravel, v + 0.1);
        return Shade(Earth, v);
    });
    return t;
}

// Ashlar embankment with a coping at the top and a damp, mossy band at the waterline.
Tile WaterEdgeTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        if (y < 6)
            return Shade(Concrete, 0.78 - 0.04 * y + 0.06 * (Rand(x, y, 270) - 0.5));
        if (y == 6)
            return Shade(Concrete, 0.2);
        const int row = (y - 7) / 10;
        const int shift = (row % 2) * 10;
        const int col = ((x + shift) / 20) % 4;
        const bool joint = (y - 7) % 10 == 9 || (x + shift) % 20 == 19;
        double v = 0.55 + 0.16 * (Rand(col, row, 271) - 0.5) + 0.12 * (Rand(x, y, 272) - 0.5);
        if (joint)
            v = 0.3;
        const double damp = std::clamp((y - 44) / 16.0, 0.0, 1.0);
        if (damp > 0 && Rand(x, y, 273) < damp * 0.8)
            return Shade(Foliage, 0.15 + 0.25 * Rand(x, y, 274) * (1 - damp));
        return Shade(Gravel, v - 0.3 * damp);
    });
    return t;
}

// Steel railing on a see-through tile: posts, a handrail and two lower rails about a fifth of
// a storey high.
Tile RailingTile() {
    Tile t{};
    auto steel = [](int x, int y, double v) {
        return Shade(Steel, v + 0.05 * (Rand(x, y, 280) - 0.5));
    };
    for (int y = 40; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int px = x % 32;
            if (px < 3)
                At(t, x, y) = steel(x, y, px == 0 ? 0.85 : 0.55);
            else if (y >= 40 && y < 43)
                At(t, x, y) = steel(x, y, y == 40 ? 0.95 : 0.6);
            else if (y == 51 || y == 59)
                At(t, x, y) = steel(x, y, 0.7);
            else if (px % 8 == 4 && y > 43)
                At(t, x, y) = steel(x, y, 0.5); // balusters
        }
    return t;
}

// Painted iron park fence: bars with spear tips between two rails, see-through between them.
Tile ParkFenceTile() {
    Tile t{};
    for (int y = 24; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int bx = x % 6;
            if (y == 34 || y == 35 || y == 58 || y == 59) {
                At(t, x, y) = Shade(PaintGreen, y % 2 ? 0.2 : 0.35);
            } else if (bx == 2 || bx == 3) {
                if (y < 27 && !(y >= 25 && bx == 2))
                    continue;
                At(t, x, y) = Shade(PaintGreen, bx == 2 ? 0.35 : 0.18);
            }
        }
    // Spear tips.
    for (int x = 0; x < N; x += 6) {
        At(t, x + 2, 24) = Shade(PaintYellow, 0.6);
        At(t, x + 3, 24) = Shade(PaintYellow, 0.45);
    }
    return t;
}

// Car park deck face: a parapet, a long opening into the dark deck with columns, and the
// slab edge.
Tile CarParkWallTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.62 + 0.08 * (Rand(x, y, 290) - 0.5) + 0.12 * (Cloudy(x, y, 291) - 0.5);
        if (y == 0)
            v = 0.85;
        return Shade(Concrete, v);
    });
    Rect(t, 0, 16, N, 46, [](int x, int y) {
        if (x % 32 >= 26)
            return Shade(Concrete, 0.45 + 0.1 * (x % 32 == 26)); // column
        // The inside of the deck: dark, lighter towards a strip light at the top.
        const double v = 0.16 + 0.16 * std::exp(-(y - 17) / 4.0) + 0.05 * Rand(x, y, 292);
        return Shade(Grey, v);
    });
    Rect(t, 0, 46, N, 48, Shade(Concrete, 0.3));
    Rect(t, 0, 14, N, 16, Shade(Concrete, 0.85));
    // Yellow height bar across the opening.
    Rect(t, 0, 18, N, 20, [](int x, int) {
        return ((x / 5) % 2) ? Shade(PaintBlack, 0.3) : Shade(PaintYellow, 0.8);
    });
    return t;
}

Tile SoilSideTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        const double grassDepth = 5 + 3 * Smooth(x, 0, 8, 300);
        if (y < grassDepth)
            return Shade(Grass, 0.5 + 0.4 * (Rand(x, y, 301) - 0.5));
        double v =
            0.48 - 0.004 * y + 0.3 * (Rand(x, y, 302) - 0.5) + 0.2 * (Cloudy(x, y, 303) - 0.5);
        if (Rand(x / 2, y / 2, 304) > 0.93)
            return Shade(Gravel, 0.45 + 0.3 * Rand(x, y, 305));
        // Roots near the top.
        if (y < 20 && (x + int(6 * Smooth(0, y, 8, 306))) % 19 == 0)
            return Shade(Wood, 0.4);
        return Shade(Earth, v);
    });
    return t;
}

// The side of a bridge deck: a cast concrete edge beam with a drip groove, bolted plates and
// streaks.
Tile BridgeGirderTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        double v = 0.55 + 0.1 * (Rand(x, y, 310) - 0.5) + 0.14 * (Cloudy(x, y, 311) - 0.5);
        if (y < 10)
            v = 0.78 - 0.02 * y + 0.06 * (Rand(x, y, 312) - 0.5);
        else if (y == 10 || y == 11)
            v = 0.2;
        else if (x % 16 == 0)
            v -= 0.15; // stiffeners
        else if (x % 16 == 1)
            v += 0.12;
        if (y > 11 && y < 60 && ((y - 16) % 12 == 0) && (x % 16 == 4 || x % 16 == 12))
            return Shade(Steel, 0.7); // bolt heads
        if (y >= 60)
            v = 0.3;
        return Shade(Concrete, v - 0.1 * std::max(0.0, (y - 40) / 20.0) * Rand(x, 1, 313));
    });
    return t;
}

Tile RollerDoorTile() {
    Tile t{};
    Fill(t, [](int x, int y) { return Shade(Concrete, 0.55 + 0.1 * (Rand(x, y, 320) - 0.5)); });
    Rect(t, 4, 6, 60, 64, Shade(Steel, 0.25)); // frame
    Rect(t, 6, 8, 58, 64, [](int x, int y) {
        const int rib = y % 4;
        const double v = (rib == 0   ? 0.8
                          : rib == 1 ? 0.6
                          : rib == 2 ? 0.5
                                     : 0.35) +
                         0.05 * (Rand(x, y, 321) - 0.5);
        return Shade(Steel, v);
    });
    Rect(t, 6, 8, 58, 11, Shade(Steel, 0.2));        // housing shadow
    Rect(t, 28, 56, 36, 58, Shade(PaintBlack, 0.2)); // handle
    return t;
}

// A rendered house wall with a shuttered window.
Tile HouseWindowsTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        return Shade(Plaster, 0.6 + 0.08 * (Rand(x, y, 330) - 0.5) +
                                  0.16 * (Cloudy(x, y, 331) - 0.5) - (y > 56 ? 0.25 : 0.0));
    });
    Window(t, 21, 16, 22, 28, Pane::Curtained, PaintWhite, 332);
    // Shutters with slats.
    for (int side = 0; side < 2; ++side) {
        const int x0 = side ? 44 : 11;
        Rect(t, x0, 16, x0 + 9, 44, [](int x, int y) {
            return Shade(PaintGreen, (y % 3 == 0 ? 0.3 : 0.5) + 0.04 * Rand(x, y, 333));
        });
    }
    // A window box with flowers under the sill.
    Rect(t, 19, 47, 45, 52, Shade(Wood, 0.4));
    for (int x = 20; x < 44; ++x)
        if (Rand(x, 0, 334) > 0.35)
            At(t, x, 46 - int(2 * Rand(x, 1, 334))) =
                Rand(x, 2, 334) > 0.5 ? Shade(PaintRed, 0.8) : Shade(Foliage, 0.5);
    return t;
}

Tile HouseDoorTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        return Shade(Plaster, 0.6 + 0.08 * (Rand(x, y, 340) - 0.5) +
                                  0.16 * (Cloudy(x, y, 341) - 0.5) - (y > 56 ? 0.25 : 0.0));
    });
    Door(t, 10, 18, PaintRed, 0.4, 342);
    // Little porch roof over the door.
    Rect(t, 4, 6, 34, 10,
         [](int x, int y) { return Shade(Terracotta, 0.5 + 0.1 * (y - 6) - 0.1 * (x % 4 == 0)); });
    Rect(t, 4, 10, 34, 11, Shade(Plaster, 0.1));
    Window(t, 42, 18, 14, 22, Pane::Lit, PaintWhite, 343);
    return t;
}

Tile PlasterPlainTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        return Shade(Plaster, 0.6 + 0.08 * (Rand(x, y, 345) - 0.5) +
                                  0.16 * (Cloudy(x, y, 346) - 0.5) - (y > 56 ? 0.25 : 0.0));
    });
    return t;
}

// Corrugated metal cladding with a strip of high windows.
Tile MetalCladdingTile() {
    Tile t{};
    Fill(t, [](int x, int y) {
        const int rib = x % 6;
        const double v = (rib == 0  ? 0.35
                          : rib < 3 ? 0.62
                                    : 0.5) +
                         0.05 * (Rand(x, y, 350) - 0.5) - 0.15 * (Cloudy(x, y, 351) - 0.5);
        return Shade(PaintBlue, v * 0.9);
    });
    Rect(t, 0, 8, N, 20, [](int x, int y) {
        if (x % 16 == 0)
            return Shade(Steel, 0.4);
        return Dither(Glass, 0.3 + 0.3 * (20 - y) / 12.0, x, y, 352);
    });
    Rect(t, 0, 20, N, 22, Shade(Steel, 0.7));
    Rect(t, 0, 60, N, 64, Shade(Concrete, 0.4));
    return t;
}

// ---- Sprites ----

class SpriteCanvas {
public:
    explicit SpriteCanvas(Sprite sprite) : m_sprite(std::move(sprite)) {}
    SpriteCanvas(int width, int height)
        : m_sprite{width, height, std::vector<uint8_t>(size_t(width) * height, Clear), {}} {}

    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < m_sprite.width && y < m_sprite.height)
            m_sprite.pixels[size_t(y) * m_sprite.width + x] = c;
    }
    uint8_t Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_sprite.width || y >= m_sprite.height)
            return Clear;
        return m_sprite.pixels[size_t(y) * m_sprite.width + x];
    }
    int Width() const { return m_sprite.width; }
    int Height() const { return m_sprite.height; }
    // Calls f for every pixel whose centre lies inside the rounded rectangle, with the distance
    // from the shape's edge in pixels.
    void RoundRect(double x0, double y0, double x1, double y1, double radius,
                   const std::function<uint8_t(int, int, double)>& f) {
        for (int y = 0; y < m_sprite.height; ++y)
            for (int x = 0; x < m_sprite.width; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0});
                const double qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0});
                const double outside = std::hypot(qx, qy) - radius;
                const double inner = std::min({px - x0, x1 - px, py - y0, y1 - py});
                const double edge = (qx > 0 || qy > 0) ? -outside : inner;
                if (edge >= 0)
                    Set(x, y, f(x, y, edge));
            }
    }
    void Disc(double cx, double cy, double r, const std::function<uint8_t(int, int, double)>& f) {
        RoundRect(cx - r, cy - r, cx + r, cy + r, r, f);
    }
    Sprite Take() { return std::move(m_sprite); }

private:
    Sprite m_sprite;
};

struct CarShape {
    int width;
    int length;
    Ramp paint;
    double roofStart; // fraction of the length where the windscreen starts
    double roofEnd;   // where the rear window ends
    bool cargoBed;    // an open bed behind the cab
    bool boxBody;     // a tall van roof over the whole rear
};

// A car seen from above, front at the top: body with shaded edges, bonnet and boot, glass,
// roof, lights and mirrors.
Sprite CarSprite(const CarShape& s, uint32_t seed) {
    SpriteCanvas c(s.width, s.length);
    const double w = s.width, l = s.length;
    const double body0 = 1, body1 = w - 1;
    // Tyres peeking out at the corners.
    for (double wy : {l * 0.2, l * 0.78})
        for (double wx : {0.0, w - 2.0})
            for (int y = int(wy - 4); y < int(wy + 4); ++y)
                for (int x = int(wx); x < int(wx + 2); ++x)
                    c.Set(x, y, Shade(PaintBlack, 0.15));
    c.RoundRect(body0, 0, body1, l, 4.5, [&](int x, int y, double edge) {
        double v = 0.62 + 0.06 * (Rand(x, y, seed) - 0.5);
        v -= 0.3 * std::max(0.0, 1.5 - edge) / 1.5;                     // rounded flanks
        v += 0.12 * std::exp(-std::pow((x + 0.5 - w * 0.35) / 2.5, 2)); // highlight ridge
        return Shade(s.paint, v);
    });
    const double ws = l * s.roofStart, re = l * s.roofEnd;
    if (s.cargoBed) {
        // Cab glass and roof; an open bed behind with ribbed floor.
        c.RoundRect(3, ws, w - 3, ws + 5, 1.5, [&](int x, int y, double) {
            return Dither(Glass, 0.25 + 0.4 * (1 - (y - ws) / 5), x, y, seed + 1);
        });
        c.RoundRect(3, ws + 5, w - 3, ws + 14, 1.5, [&](int x, int y, double) {
            return Shade(s.paint, 0.75 + 0.05 * Rand(x, y, seed + 2));
        });
        c.RoundRect(3, ws + 14, w - 3, ws + 16, 0.5,
                    [&](int x, int y, double) { return Dither(Glass, 0.2, x, y, seed + 3); });
        c.RoundRect(3.5, ws + 18, w - 3.5, l - 3, 1, [&](int x, int, double) {
            return Shade(PaintBlack, ((x % 3) == 0) ? 0.2 : 0.45);
        });
    } else if (s.boxBody) {
        c.RoundRect(2.5, ws, w - 2.5, ws + 6, 2, [&](int x, int y, double) {
            return Dither(Glass, 0.25 + 0.4 * (1 - (y - ws) / 6), x, y, seed + 1);
        });
        c.RoundRect(2, ws + 6, w - 2, l - 1.5, 1.5, [&](int x, int y, double edge) {
            double v = 0.82 - 0.2 * std::max(0.0, 1.2 - edge);
            if ((y - int(ws)) % 8 == 0)
                v -= 0.12; // roof ribs
            return Shade(s.paint, v + 0.04 * Rand(x, y, seed + 2));
        });
    } else {
        // Windscreen, roof and rear window.
        const double roof0 = ws + 6, roof1 = re - 4;
        c.RoundRect(3, ws, w - 3, roof0, 2, [&](int x, int y, double) {
            return Dither(Glass, 0.22 + 0.5 * std::exp(-std::pow((x - y * 0.5 - w * 0.2) / 3.0, 2)),
                          x, y, seed + 1);
        });
        c.RoundRect(3.5, roof0, w - 3.5, roof1, 1.5, [&](int x, int y, double edge) {
            return Shade(s.paint,
                         0.74 - 0.12 * std::max(0.0, 1.0 - edge) + 0.04 * Rand(x, y, seed + 2));
        });
        c.RoundRect(3.5, roof1, w - 3.5, re, 1.5, [&](int x, int y, double) {
            return Dither(Glass, 0.2 + 0.2 * ((y - roof1) / 4), x, y, seed + 3);
        });
        // Side windows along the roof.
        for (int y = int(roof0); y < int(roof1); ++y) {
            c.Set(2, y, Shade(Glass, 0.3));
            c.Set(s.width - 3, y, Shade(Glass, 0.25));
        }
    }
    // Lights and mirrors.
    c.Set(2, 0, HeadLight);
    c.Set(3, 0, HeadLight);
    c.Set(s.width - 3, 0, HeadLight);
    c.Set(s.width - 4, 0, HeadLight);
    c.Set(2, s.length - 1, TailLight);
    c.Set(3, s.length - 1, TailLight);
    c.Set(s.width - 3, s.length - 1, TailLight);
    c.Set(s.width - 4, s.length - 1, TailLight);
    const int mirror = int(ws) + 1;
    c.Set(0, mirror, Shade(s.paint, 0.4));
    c.Set(s.width - 1, mirror, Shade(s.paint, 0.4));
    // Bonnet shut line.
    for (int x = 3; x < s.width - 3; ++x)
        c.Set(x, int(ws) - 6, Shade(s.paint, 0.45));
    return c.Take();
}

Sprite TaxiSprite() {
    SpriteCanvas c(CarSprite({24, 48, PaintYellow, 0.3, 0.74, false, false}, 401));
    // The roof sign.
    c.RoundRect(8, 22, 16, 26, 1, [](int x, int, double) {
        return x % 2 ? Shade(PaintWhite, 0.95) : Shade(PaintBlack, 0.3);
    });
    // Chequered band along the flanks.
    for (int y = 14; y < 40; ++y) {
        const uint8_t a = ((y / 2) % 2) ? Shade(PaintBlack, 0.2) : Shade(PaintWhite, 0.9);
        c.Set(1, y, a);
        c.Set(22, y, a);
    }
    return c.Take();
}

Sprite PoliceSprite() {
    SpriteCanvas c(CarSprite({24, 48, PaintWhite, 0.3, 0.74, false, false}, 402));
    // Light bar and a blue stripe over the bonnet and boot.
    c.RoundRect(5, 21, 19, 24, 1, [](int x, int, double) { return x < 12 ? Beacon : TailLight; });
    for (int y = 0; y < c.Height(); ++y)
        for (int x : {11, 12})
            if (InRamp(c.Get(x, y), PaintWhite) && (y < 13 || y > 38))
                c.Set(x, y, Shade(PaintBlue, 0.45));
    return c.Take();
}

Sprite SportsSprite() {
    SpriteCanvas c(CarSprite({24, 44, Orange, 0.4, 0.72, false, false}, 403));
    // Twin racing stripes and a rear spoiler.
    for (int y = 0; y < 44; ++y)
        for (int x : {9, 10, 13, 14}) {
            if (InRamp(c.Get(x, y), Orange))
                c.Set(x, y, Shade(PaintBlack, 0.25));
        }
    for (int x = 1; x < 23; ++x)
        c.Set(x, 41, Shade(PaintBlack, 0.15));
    return c.Take();
}

Sprite TreeSprite(int size, uint32_t seed, bool conifer) {
    SpriteCanvas c(size, size);
    const double r = size / 2.0 - 1, cx = size / 2.0, cy = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double angle = std::atan2(dy, dx);
            const double lobes = conifer
                                     ? 0.07 * std::sin(angle * 9)
                                     : 0.1 * std::sin(angle * 5 + 1) + 0.06 * std::sin(angle * 11);
            const double d = std::hypot(dx, dy) / (r * (0.92 + lobes));
            if (d > 1)
                continue;
            // Lit from the top left: lighter there, dark towards the rim and the bottom right.
            const double light = 0.5 * (-dx - dy) / (1.4 * r);
            double v;
            if (conifer) {
                // Radial branches and a pale tip in the middle.
                v = 0.25 + 0.3 * (1 - d) + 0.18 * std::sin(angle * 14 + d * 3) + light +
                    0.1 * (Rand(x, y, seed) - 0.5);
            } else {
                // Clumps of leaves, each rounded by its own light and shade.
                const double clump = Smooth(x * 64.0 / size, y * 64.0 / size, 8, seed);
                const double fine = Smooth(x * 64.0 / size, y * 64.0 / size, 16, seed + 3);
                v = 0.2 + 0.4 * clump + 0.2 * fine + light + 0.1 * (1 - d) +
                    0.12 * (Rand(x, y, seed + 1) - 0.5);
            }
            if (d > 0.9)
                v -= 0.25; // dark rim where the crown curves away
            c.Set(x, y, Shade(Foliage, v));
        }
    return c.Take();
}

Sprite BushSprite() {
    SpriteCanvas c(28, 26);
    for (int blob = 0; blob < 6; ++blob) {
        const double bx = 7 + 14 * Rand(blob, 0, 410), by = 7 + 12 * Rand(blob, 1, 410);
        c.Disc(bx, by, 6 + 2 * Rand(blob, 2, 410), [&](int x, int y, double edge) {
            const double v =
                0.3 + 0.1 * edge + 0.25 * (Rand(x, y, 411) - 0.5) - 0.15 * (x + y - 26) / 26.0;
            if (Rand(x, y, 412) > 0.9)
                return Shade(Flower, 0.7 + 0.3 * Rand(x, y, 413));
            return Shade(Foliage, v);
        });
    }
    return c.Take();
}

Sprite BinSprite() {
    // A round litter bin with a domed lid and a dark opening.
    SpriteCanvas c(16, 16);
    c.Disc(8, 8, 7.8, [](int x, int y, double edge) {
        if (edge < 1.2)
            return Shade(PaintGreen, 0.15);
        const double light = 0.45 + 0.25 * std::max(0.0, 1 - std::hypot(x - 5.0, y - 5.0) / 6);
        return Shade(PaintGreen, light + 0.05 * Rand(x, y, 420));
    });
    c.Disc(8, 8, 2.5, [](int, int, double) { return Shade(PaintBlack, 0.1); });
    c.Disc(8, 8, 4.5, [&](int x, int y, double edge) {
        return edge < 0.8 ? Shade(PaintYellow, 0.6) : c.Get(x, y);
    });
    return c.Take();
}

Sprite LampSprite() {
    // A street lamp from above: the lamp head at the top, reaching out on its arm from the post
    // at the bottom.
    SpriteCanvas c(14, 34);
    c.RoundRect(5.5, 10, 8.5, 31, 1.5,
                [](int x, int, double) { return Shade(Steel, x == 6 ? 0.6 : 0.35); });
    c.RoundRect(1, 0, 13, 15, 4.5, [](int x, int y, double edge) {
        if (edge > 2 && y > 2 && y < 13)
            return Shade(WindowLight, 1.0 - 0.06 * std::abs(x - 6.5));
        return Shade(Steel, 0.45 + 0.12 * edge);
    });
    c.Disc(7, 30, 3.5, [](int, int, double edge) { return Shade(Steel, 0.15 + 0.1 * edge); });
    return c.Take();
}

Sprite BenchSprite() {
    // A park bench, long side across the sprite: the backrest along the top, seat slats below
    // and cast-iron ends.
    SpriteCanvas c(34, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 34; ++x) {
            if (x < 3 || x >= 31) {
                c.Set(x, y, Shade(PaintBlack, x == 1 || x == 32 ? 0.45 : 0.25));
                continue;
            }
            if (y < 4) {
                c.Set(x, y, Shade(Wood, (y == 0 ? 0.55 : 0.38) + 0.05 * Rand(x, y, 430)));
                continue;
            }
            if (y == 4)
                c.Set(x, y, Shade(PaintBlack, 0.15));
            else if (y % 4 == 0)
                c.Set(x, y, Shade(Wood, 0.15));
            else
                c.Set(x, y, Shade(Wood, 0.7 + 0.1 * (Rand(x, y, 431) - 0.5) - 0.08 * (y % 4)));
        }
    return c.Take();
}

StyleBuilder::Car MakeCar(uint8_t model, int spriteNumber, int width, int length, int doors) {
    StyleBuilder::Car car;
    auto put16 = [&](int offset, int v) {
        car.info.raw[size_t(offset)] = uint8_t(v);
        car.info.raw[size_t(offset) + 1] = uint8_t(unsigned(v) >> 8);
    };
    put16(0, width);
    put16(2, length);
    car.info.SetSpriteNumber(int16_t(spriteNumber));
    car.info.raw[107] = model;
    // Doors: position of each door relative to the car's centre in sprite pixels (x, y), then
    // the door's sprite delta (none).
    for (int d = 0; d < doors; ++d) {
        const int side = d % 2 ? 1 : -1;
        const int y = -length / 8 + (d / 2) * (length / 4);
        std::array<uint8_t, 8> door{};
        door[0] = uint8_t(side * width / 2);
        door[1] = uint8_t(unsigned(side * width / 2) >> 8);
        door[2] = uint8_t(y);
        door[3] = uint8_t(unsigned(y) >> 8);
        car.doors.push_back(door);
    }
    return car;
}

} // namespace

StyleBuilder SampleStyle::Build() {
    StyleBuilder style;
    style.palette = MakePalette();

    style.sideTiles.resize(SideTileCount);
    style.sideTiles[0] = FillerTile();
    style.sideTiles[SideBrickWindows] =
        BrickWindowsTile(BrickRed, 0.5, Pane::Dark, Pane::Curtained, 500);
    style.sideTiles[SideBrickWindowsLit] =
        BrickWindowsTile(BrickYellow, 0.45, Pane::Lit, Pane::Dark, 510);
    style.sideTiles[SideBrickPlain] = BrickPlainTile();
    style.sideTiles[SideBrickDoor] = BrickDoorTile();
    style.sideTiles[SideBrickCornice] = BrickCorniceTile();
    style.sideTiles[SideConcreteWindows] = ConcreteWindowsTile();
    style.sideTiles[SideConcretePlain] = ConcretePlainTile();
    style.sideTiles[SideGlassWall] = GlassWallTile();
    style.sideTiles[SideGlassLobby] = GlassLobbyTile();
    style.sideTiles[SideShopRed] = ShopTile(PaintRed, true, 520);
    style.sideTiles[SideShopGreen] = ShopTile(PaintGreen, true, 530);
    style.sideTiles[SideShopBlue] = ShopTile(PaintBlue, false, 540);
    style.sideTiles[SideKerb] = KerbSideTile();
    style.sideTiles[SideWaterEdge] = WaterEdgeTile();
    style.sideTiles[SideRailing] = RailingTile();
    style.sideTiles[SideParkFence] = ParkFenceTile();
    style.sideTiles[SideCarParkWall] = CarParkWallTile();
    style.sideTiles[SideSoil] = SoilSideTile();
    style.sideTiles[SideBridgeGirder] = BridgeGirderTile();
    style.sideTiles[SideRollerDoor] = RollerDoorTile();
    style.sideTiles[SideHouseWindows] = HouseWindowsTile();
    style.sideTiles[SideHouseDoor] = HouseDoorTile();
    style.sideTiles[SideMetalCladding] = MetalCladdingTile();
    style.sideTiles[SidePlasterPlain] = PlasterPlainTile();

    style.lidTiles.resize(LidTileCount);
    style.lidTiles[0] = FillerTile();
    style.lidTiles[LidAsphalt] = AsphaltTile();
    style.lidTiles[LidAsphaltWorn] = AsphaltWornTile();
    style.lidTiles[LidManhole] = ManholeTile();
    style.lidTiles[LidCentreLine] = CentreLineTile();
    style.lidTiles[LidZebra] = ZebraTile();
    style.lidTiles[LidPavement] = PavementTile();
    style.lidTiles[LidKerb] = KerbTile();
    style.lidTiles[LidKerbCorner] = KerbCornerTile();
    style.lidTiles[LidGrass] = GrassTile();
    style.lidTiles[LidGrassFlowers] = GrassFlowersTile();
    style.lidTiles[LidGravelPath] = GravelPathTile();
    style.lidTiles[LidWater] = WaterTile();
    style.lidTiles[LidWaterRipples] = WaterRipplesTile();
    style.lidTiles[LidRoofGravel] = RoofGravelTile();
    style.lidTiles[LidRoofEdge] = RoofEdgeTile();
    style.lidTiles[LidRoofCorner] = RoofCornerTile();
    style.lidTiles[LidRoofVents] = RoofVentsTile();
    style.lidTiles[LidRoofTiles] = RoofTilesTile();
    style.lidTiles[LidRoofSlate] = RoofSlateTile();
    style.lidTiles[LidConcrete] = ConcreteTile();
    style.lidTiles[LidParkingBays] = ParkingBaysTile();
    style.lidTiles[LidRampGrooves] = RampGroovesTile();
    style.lidTiles[LidPavers] = PaversTile();
    style.lidTiles[LidTreePit] = TreePitTile();
    style.lidTiles[LidFlowerbed] = FlowerbedTile();
    style.lidTiles[LidNoParking] = NoParkingTile();
    style.lidTiles[LidSoil] = SoilTile();
    style.lidTiles[LidArrow] = ArrowTile();
    style.lidTiles[LidBoxJunction] = BoxJunctionTile();
    style.lidTiles[LidSand] = SandTile();

    // Cars: one sprite each in the car class, all of the default vehicle type.
    struct CarEntry {
        Sprite sprite;
        int doors;
    };
    const CarEntry cars[CarCount] = {
        {CarSprite({22, 40, PaintRed, 0.34, 0.86, false, false}, 440), 2},
        {CarSprite({24, 48, PaintBlue, 0.3, 0.74, false, false}, 441), 4},
        {TaxiSprite(), 4},
        {CarSprite({24, 52, PaintGreen, 0.28, 0.88, false, false}, 442), 4},
        {SportsSprite(), 2},
        {PoliceSprite(), 4},
        {CarSprite({26, 56, PaintWhite, 0.12, 1.0, false, true}, 443), 3},
        {CarSprite({26, 52, PaintBlack, 0.3, 0.6, true, false}, 444), 2},
    };
    auto& carSprites = style.spriteClasses[StyleBuilder::CarClass];
    for (int i = 0; i < CarCount; ++i) {
        style.cars.push_back(MakeCar(ModelNumbers[size_t(i)], int(carSprites.size()),
                                     cars[i].sprite.width, cars[i].sprite.height, cars[i].doors));
        carSprites.push_back(cars[i].sprite);
    }

    auto& objectSprites = style.spriteClasses[StyleBuilder::ObjectClass];
    const Sprite objects[ObjectCount] = {BinSprite(),
                                         TreeSprite(64, 450, false),
                                         TreeSprite(40, 451, true),
                                         LampSprite(),
                                         BenchSprite(),
                                         BushSprite()};
    for (const Sprite& sprite : objects) {
        ObjectInfo info;
        info.SetSpriteNumber(uint16_t(objectSprites.size()));
        style.objects.push_back(info);
        objectSprites.push_back(sprite);
    }
    return style;
}

} // namespace t7
