// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SamplePalette.h"

#include <cmath>

namespace t7::sample {

namespace {

// Builds the 256-colour palette by blending each ramp from its dark to its light end and reducing
// the result to 6 bits a channel. MakePalette walks RampTable, then sets the three single lights.
// Entry 0 belongs to no ramp and stays zero.
struct RampColours {
    Ramp ramp;
    std::array<uint8_t, 3> dark;  // 8-bit red, green, blue
    std::array<uint8_t, 3> light; // 8-bit red, green, blue
};

// A new ramp needs a row here, or its palette entries stay black.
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

} // namespace

std::array<std::array<uint8_t, 3>, 256> MakePalette() {
    std::array<std::array<uint8_t, 3>, 256> palette{};
    for (const RampColours& r : RampTable) {
        for (int i = 0; i < r.ramp.count; ++i) {
            // Goes from 0 at the first entry to 1 at the last; the guard avoids dividing by zero
            // for a one-entry ramp.
            const double t = r.ramp.count > 1 ? double(i) / (r.ramp.count - 1) : 0.0;
            for (int c = 0; c < 3; ++c) {
                const double v = r.dark[c] + (r.light[c] - r.dark[c]) * t;
                // Rounds in 8 bits, then drops the low two: entry 2, Grey's second, has red 8 +
                // 242 / 11 = 30, stored as 7.
                palette[r.ramp.first + i][c] = uint8_t(std::lround(v) >> 2);
            }
        }
    }
    // These three indices follow Flower, which ends at 252, so they overwrite no ramp colour.
    palette[TailLight] = {236 >> 2, 28 >> 2, 28 >> 2};
    palette[HeadLight] = {255 >> 2, 250 >> 2, 210 >> 2};
    palette[Beacon] = {40 >> 2, 140 >> 2, 255 >> 2};
    return palette;
}

} // namespace t7::sample
