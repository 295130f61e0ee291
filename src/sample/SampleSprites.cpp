// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleSprites.h"

#include "sample/SampleNoise.h"
#include "sample/SamplePalette.h"
#include "sample/SampleStyle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace t7::sample {

namespace {

// A sprite being drawn: writes outside it are dropped and reads outside it are clear.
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

void AddCars(StyleBuilder& style) {
    // Cars: one sprite each in the car class, all of the default vehicle type.
    struct CarEntry {
        Sprite sprite;
        int doors;
    };
    const CarEntry cars[SampleStyle::CarCount] = {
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
    for (int i = 0; i < SampleStyle::CarCount; ++i) {
        style.cars.push_back(MakeCar(SampleStyle::ModelNumbers[size_t(i)], int(carSprites.size()),
                                     cars[i].sprite.width, cars[i].sprite.height, cars[i].doors));
        carSprites.push_back(cars[i].sprite);
    }
}

void AddObjects(StyleBuilder& style) {
    auto& objectSprites = style.spriteClasses[StyleBuilder::ObjectClass];
    const Sprite objects[SampleStyle::ObjectCount] = {BinSprite(),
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
}

} // namespace t7::sample
