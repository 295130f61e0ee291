// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleSideTiles.h"

#include "sample/SampleLidTiles.h"
#include "sample/SampleNoise.h"
#include "sample/SampleStyle.h"
#include "sample/SampleTilePainting.h"

#include <algorithm>
#include <cmath>

namespace t7::sample {

namespace {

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

} // namespace

std::vector<Tile> SideTiles() {
    std::vector<Tile> tiles(SampleStyle::SideTileCount);
    tiles[0] = FillerTile();
    tiles[SampleStyle::SideBrickWindows] =
        BrickWindowsTile(BrickRed, 0.5, Pane::Dark, Pane::Curtained, 500);
    tiles[SampleStyle::SideBrickWindowsLit] =
        BrickWindowsTile(BrickYellow, 0.45, Pane::Lit, Pane::Dark, 510);
    tiles[SampleStyle::SideBrickPlain] = BrickPlainTile();
    tiles[SampleStyle::SideBrickDoor] = BrickDoorTile();
    tiles[SampleStyle::SideBrickCornice] = BrickCorniceTile();
    tiles[SampleStyle::SideConcreteWindows] = ConcreteWindowsTile();
    tiles[SampleStyle::SideConcretePlain] = ConcretePlainTile();
    tiles[SampleStyle::SideGlassWall] = GlassWallTile();
    tiles[SampleStyle::SideGlassLobby] = GlassLobbyTile();
    tiles[SampleStyle::SideShopRed] = ShopTile(PaintRed, true, 520);
    tiles[SampleStyle::SideShopGreen] = ShopTile(PaintGreen, true, 530);
    tiles[SampleStyle::SideShopBlue] = ShopTile(PaintBlue, false, 540);
    tiles[SampleStyle::SideKerb] = KerbSideTile();
    tiles[SampleStyle::SideWaterEdge] = WaterEdgeTile();
    tiles[SampleStyle::SideRailing] = RailingTile();
    tiles[SampleStyle::SideParkFence] = ParkFenceTile();
    tiles[SampleStyle::SideCarParkWall] = CarParkWallTile();
    tiles[SampleStyle::SideSoil] = SoilSideTile();
    tiles[SampleStyle::SideBridgeGirder] = BridgeGirderTile();
    tiles[SampleStyle::SideRollerDoor] = RollerDoorTile();
    tiles[SampleStyle::SideHouseWindows] = HouseWindowsTile();
    tiles[SampleStyle::SideHouseDoor] = HouseDoorTile();
    tiles[SampleStyle::SideMetalCladding] = MetalCladdingTile();
    tiles[SampleStyle::SidePlasterPlain] = PlasterPlainTile();
    return tiles;
}

} // namespace t7::sample
