// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/TitlePicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace t7 {

namespace {

// A small deterministic generator, so the picture is the same on every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed) {}
    uint32_t Next() {
        // The unsigned product wraps modulo 2^32, which is well defined and acts as the
        // generator's modulus.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so they are dropped; the
        // result has 24 bits.
        return m_state >> 8;
    }
    // Gives 0 to n - 1. n must be above zero, since it is the divisor.
    int Below(int n) { return int(Next() % uint32_t(n)); }
    // Steps of 1/10000 from 0 to 0.9999; 1.0 itself is not reached.
    double Unit() { return double(Next() % 10000) / 10000.0; }

private:
    uint32_t m_state;
};

// The row where the sky ends and the water begins. The sky, the far towers and the water all
// measure from it.
constexpr double HorizonY = 112.0;

void DrawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0.0, QColor(9, 11, 36));
    sky.setColorAt(0.38, QColor(40, 30, 86));
    sky.setColorAt(0.70, QColor(146, 58, 112));
    sky.setColorAt(0.88, QColor(230, 112, 88));
    sky.setColorAt(1.0, QColor(252, 176, 92));
    p.fillRect(QRectF(0, 0, TitlePicture::Width, HorizonY + 1), sky);

    // Each layer has its own fixed seed, so changing the draws in one layer leaves the others as
    // they were.
    Dice dice(7);
    for (int i = 0; i < 70; ++i) {
        const double x = dice.Unit() * TitlePicture::Width;
        // The product of two draws favours small values, so the stars crowd towards the top of the
        // sky.
        const double y = dice.Unit() * dice.Unit() * 70.0;
        // Stars fade towards the horizon: at y = 60 a draw of 20 gives 60 + 20 - 90 = -10, and the
        // star is skipped.
        const int alpha = 60 + dice.Below(170) - int(y * 1.5);
        if (alpha <= 0)
            continue;
        const double r = dice.Below(6) == 0 ? 1.0 : 0.55;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 244, 230, std::min(alpha, 255)));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // The sun just set behind the city on the right.
    QRadialGradient glow(QPointF(318, HorizonY + 4), 150);
    glow.setColorAt(0.0, QColor(255, 226, 150, 200));
    glow.setColorAt(0.25, QColor(255, 170, 90, 110));
    // The last stop is fully transparent, so the glow runs out into the sky without an edge.
    glow.setColorAt(1.0, QColor(255, 120, 80, 0));
    p.fillRect(QRectF(0, 0, TitlePicture::Width, HorizonY + 1), glow);
}

// Flat towers far away along the horizon, with a few lit windows.
void DrawFarSkyline(QPainter& p) {
    Dice dice(21);
    // Starts left of the picture so that the first tower is cut by the edge. The loop ends because
    // each tower is at least 7 wide.
    double x = -4;
    while (x < TitlePicture::Width) {
        const double w = 7 + dice.Below(14);
        // The inner draw picks the range: about one tower in three may reach 41 pixels, the others
        // at most 25.
        const double h = 8 + dice.Below(dice.Below(3) == 0 ? 34 : 18);
        // The extra pixel of height reaches below the horizon and is covered by the water painted
        // afterwards.
        const QRectF tower(x, HorizonY - h, w, h + 1);
        p.fillRect(tower, QColor(52, 30, 72));
        for (double wy = tower.top() + 3; wy < HorizonY - 2; wy += 4)
            for (double wx = tower.left() + 2; wx < tower.right() - 2; wx += 3)
                if (dice.Below(9) == 0)
                    p.fillRect(QRectF(wx, wy, 1.2, 1.4), QColor(255, 206, 120, 170));
        x += w + (dice.Below(4) == 0 ? 3 : 0);
    }
}

// Calm water in front of the city reflecting the sky.
void DrawWater(QPainter& p) {
    QLinearGradient water(0, HorizonY, 0, TitlePicture::Height);
    water.setColorAt(0.0, QColor(120, 58, 96));
    water.setColorAt(0.35, QColor(44, 28, 70));
    water.setColorAt(1.0, QColor(12, 12, 34));
    p.fillRect(QRectF(0, HorizonY, TitlePicture::Width, TitlePicture::Height - HorizonY), water);

    Dice dice(5);
    for (int i = 0; i < 60; ++i) {
        const double y = HorizonY + 2 + dice.Unit() * (TitlePicture::Height - HorizonY - 4);
        // 0 at the horizon and nearly 1 at the lower edge; it shortens and dims the streaks. At
        // depth 0.5 a draw of 25 gives a length of 6 + 25 * 0.75 = 24.75.
        const double depth = (y - HorizonY) / (TitlePicture::Height - HorizonY);
        const double len = 6 + dice.Below(26) * (1.0 - depth * 0.5);
        // Streaks start only in the left 240 pixels; where they run under the city block, DrawCity
        // paints over them.
        const double x = dice.Unit() * 240.0;
        p.fillRect(QRectF(x, y, len, 0.8),
                   QColor(255, 170, 110, int(120 * (1.0 - depth)) + dice.Below(30)));
    }
}

// An isometric block of the city: cells of one grid, 20 x 10 pixels, 8 pixels per storey.
class IsoCity {
public:
    IsoCity(double originX, double originY) : m_ox(originX), m_oy(originY) {}

    // Projects grid coordinates to pixels: a step in i goes 10 right and 5 down, a step in j 10
    // left and 5 down, a level 8 up. With the origin (314, 58), At(2, 1, 1) is (324, 65).
    // Fractions address points inside a cell.
    QPointF At(double i, double j, double level) const {
        return {m_ox + (i - j) * 10.0, m_oy + (i + j) * 5.0 - level * 8.0};
    }

    // The corners must follow one another around the outline, or the polygon crosses itself.
    QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) const {
        QPolygonF q;
        q << a << b << c << d;
        return q;
    }

    // Sets only the brush; the outline comes from whatever pen the caller has set.
    void Top(QPainter& p, int i, int j, double level, const QColor& colour) const {
        p.setBrush(colour);
        p.drawPolygon(Quad(At(i, j, level), At(i + 1, j, level), At(i + 1, j + 1, level),
                           At(i, j + 1, level)));
    }

    // A tower on cell (i, j), storeys high, lit by the glow on the right.
    void Tower(QPainter& p, int i, int j, int storeys, const QColor& base, Dice& dice) const {
        const QColor right = base.lighter(118);
        const QColor left = base.darker(185);
        QColor top = base.lighter(135);
        // The saturation is held at zero or above because setHsv accepts no negative value.
        top.setHsv(top.hue(), std::max(0, top.saturation() - 30), top.value());

        p.setPen(QPen(QColor(14, 10, 28, 150), 0.6));
        // Only the faces towards the viewer are drawn: this one at i + 1, the next at j + 1, then
        // the roof.
        p.setBrush(right);
        p.drawPolygon(Quad(At(i + 1, j, 0), At(i + 1, j + 1, 0), At(i + 1, j + 1, storeys),
                           At(i + 1, j, storeys)));
        p.setBrush(left);
        p.drawPolygon(Quad(At(i, j + 1, 0), At(i + 1, j + 1, 0), At(i + 1, j + 1, storeys),
                           At(i, j + 1, storeys)));
        Top(p, i, j, storeys, top);

        p.setPen(Qt::NoPen);
        for (int s = 0; s < storeys; ++s) {
            for (int w = 0; w < 2; ++w) {
                // Positions are fractions of the face's width: the two windows span 0.18 to 0.42
                // and 0.58 to 0.82.
                const double u0 = 0.18 + w * 0.4;
                const double u1 = u0 + 0.24;
                const double v0 = s + 0.3;
                const double v1 = s + 0.72;
                // Three in five windows are lit on the bright side, two in five on the dark one.
                // Each storey takes four draws, so changing a tower's height also changes the
                // windows of the towers drawn after it.
                const bool litRight = dice.Below(5) < 3;
                const bool litLeft = dice.Below(5) < 2;
                p.setBrush(litRight ? QColor(255, 222, 130) : QColor(70, 44, 74));
                p.drawPolygon(Quad(At(i + 1, j + u0, v0), At(i + 1, j + u1, v0),
                                   At(i + 1, j + u1, v1), At(i + 1, j + u0, v1)));
                p.setBrush(litLeft ? QColor(246, 196, 108) : QColor(30, 26, 56));
                p.drawPolygon(Quad(At(i + u0, j + 1, v0), At(i + u1, j + 1, v0),
                                   At(i + u1, j + 1, v1), At(i + u0, j + 1, v1)));
            }
        }
    }

    void Road(QPainter& p, int i, int j, bool alongI) const {
        p.setPen(QPen(QColor(20, 16, 30), 0.5));
        Top(p, i, j, 0, QColor(66, 62, 84));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 216, 150));
        // One dash per cell, from 0.15 to 0.6 of its length, leaves gaps between the dashes of
        // neighbouring cells.
        if (alongI)
            p.drawPolygon(Quad(At(i + 0.15, j + 0.47, 0), At(i + 0.6, j + 0.47, 0),
                               At(i + 0.6, j + 0.53, 0), At(i + 0.15, j + 0.53, 0)));
        else
            p.drawPolygon(Quad(At(i + 0.47, j + 0.15, 0), At(i + 0.53, j + 0.15, 0),
                               At(i + 0.53, j + 0.6, 0), At(i + 0.47, j + 0.6, 0)));
    }

    void Park(QPainter& p, int i, int j, Dice& dice) const {
        p.setPen(QPen(QColor(16, 30, 20), 0.5));
        Top(p, i, j, 0, QColor(46, 92, 62));
        for (int t = 0; t < 2; ++t) {
            // Keeps the trunk's foot in the middle half of the cell, between 0.25 and 0.75 on both
            // axes.
            const QPointF foot = At(i + 0.25 + 0.5 * dice.Unit(), j + 0.25 + 0.5 * dice.Unit(), 0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(22, 56, 38));
            // The crown is centred 4 pixels above the foot, so its lower edge just reaches the
            // ground.
            p.drawEllipse(foot + QPointF(0, -4), 3.6, 4.2);
            p.setBrush(QColor(86, 140, 84, 160));
            p.drawEllipse(foot + QPointF(1, -5.5), 1.6, 1.8);
        }
    }

    // Pavement in front of a road, now and then with a lit street lamp.
    void Pavement(QPainter& p, int i, int j, bool lamp) const {
        p.setPen(QPen(QColor(24, 18, 34), 0.5));
        Top(p, i, j, 0, QColor(104, 96, 116));
        if (!lamp)
            return;
        const QPointF foot = At(i + 0.5, j + 0.5, 0);
        const QPointF head = foot + QPointF(0, -13);
        p.setPen(QPen(QColor(30, 24, 40), 1.0));
        p.drawLine(foot, head);
        QRadialGradient glow(head, 8);
        glow.setColorAt(0, QColor(255, 230, 160, 200));
        glow.setColorAt(1, QColor(255, 200, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        // The circle has the gradient's radius, where the colour is already transparent, so the
        // halo shows no rim.
        p.drawEllipse(head, 8, 8);
        p.setBrush(QColor(255, 248, 214));
        p.drawEllipse(head, 1.3, 1.3);
    }

    // A car's lights on a road cell: warm head lamps and a soft glow.
    void Lights(QPainter& p, double i, double j) const {
        const QPointF c = At(i, j, 0.05);
        QRadialGradient glow(c, 9);
        glow.setColorAt(0, QColor(255, 236, 170, 170));
        glow.setColorAt(1, QColor(255, 200, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 9, 9);
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(c + QPointF(-1.6, 0), 1.0, 0.8);
        p.drawEllipse(c + QPointF(1.6, 0), 1.0, 0.8);
    }

private:
    double m_ox;
    double m_oy;
};

void DrawCity(QPainter& p) {
    constexpr int N = 12;
    const IsoCity city(314, 58);
    constexpr int RoadJ = 5;
    constexpr int RoadI = 6;

    // The ground plane under the blocks and the quay edge the water laps against.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 44));
    p.drawPolygon(
        city.Quad(city.At(0, 0, 0), city.At(N, 0, 0), city.At(N, N, 0), city.At(0, N, 0)));
    p.setBrush(QColor(16, 12, 26));
    // The front edge along j = N, dropped by 0.6 of a level, which is 4.8 pixels.
    p.drawPolygon(
        city.Quad(city.At(0, N, 0), city.At(N, N, 0), city.At(N, N, -0.6), city.At(0, N, -0.6)));

    Dice dice(1998);
    const QColor palette[] = {QColor(104, 70, 108), QColor(80, 72, 122), QColor(122, 78, 92),
                              QColor(72, 84, 114), QColor(110, 90, 116)};
    std::vector<int> heights(size_t(N) * N);
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            const int depth = i + j;
            // Towers get lower towards the viewer so that they hide less behind them: the cap is 6
            // up to depth 8, 3 at depth 15 and 2 beyond.
            int cap = depth > 15 ? 2 : std::clamp(8 - depth / 3, 1, 6);
            // Step the blocks down towards the roads so that the streets stay in view.
            if (j > RoadJ + 1)
                cap = std::min(cap, j - RoadJ - 1);
            if (i > RoadI + 1)
                cap = std::min(cap, i - RoadI - 1);
            // Low houses along the waterfront on the left, below the program's name.
            cap = std::min(cap, 1 + (i + (N - 1 - j)) / 2);
            // Each cap above leaves at least 1, as Below needs. For i = 8, j = 9 the caps 2, 3, 1
            // and 6 leave 1, so one storey. Road cells take a draw too, though their height is not
            // used.
            heights[size_t(j) * N + size_t(i)] = 1 + dice.Below(cap);
        }

    // Paints the diagonals of equal i + j from back to front, so that nearer towers cover those
    // behind them. Another order would let rear towers show through front ones.
    for (int sum = 0; sum <= 2 * (N - 1); ++sum) {
        for (int i = 0; i < N; ++i) {
            const int j = sum - i;
            if (j < 0 || j >= N)
                continue;
            // Roads are tested before pavement, so a pavement row does not cut the crossing road.
            // The crossing itself is marked along j.
            if (j == RoadJ || i == RoadI) {
                city.Road(p, i, j, j == RoadJ && i != RoadI);
                continue;
            }
            if (j == RoadJ + 1 || i == RoadI + 1) {
                city.Pavement(p, i, j, (i + j) % 3 == 0);
                continue;
            }
            if ((i == 3 && j == 8) || (i == 4 && j == 8) || (i == 3 && j == 9)) {
                city.Park(p, i, j, dice);
                continue;
            }
            const int storeys = heights[size_t(j) * N + size_t(i)];
            // A step in i moves the index by 3 and a step in j by 7, neither a multiple of 5, so
            // cells sharing an edge differ in colour. The 5 must match the palette's size.
            city.Tower(p, i, j, storeys, palette[(i * 3 + j * 7) % 5], dice);
        }
    }
    // Drawn after all cells so that no tower covers them. The offsets 0.72 and 0.28 lie on either
    // side of the centre line, in opposite lanes.
    city.Lights(p, 2.4, RoadJ + 0.72);
    city.Lights(p, 9.2, RoadJ + 0.28);
    city.Lights(p, RoadI + 0.3, 9.3);
}

void DrawTitle(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(54);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    QPainterPath name;
    // The point is the left end of the baseline. A path, unlike drawn text, can be given both an
    // outline and a gradient fill.
    name.addText(QPointF(18, 64), font, QStringLiteral("T7Win"));

    // Soft shadow, then a dark rim, then the warm fill.
    for (int k = 4; k >= 1; --k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 4, 20, 40));
        p.drawPath(name.translated(k * 0.8, k * 1.0));
    }
    QLinearGradient fill(0, 18, 0, 66);
    fill.setColorAt(0.0, QColor(255, 252, 236));
    fill.setColorAt(0.55, QColor(255, 220, 140));
    fill.setColorAt(1.0, QColor(244, 138, 58));
    p.setPen(QPen(QColor(36, 16, 44), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(name);

    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(12);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(sub);
    p.setPen(QColor(10, 6, 24, 160));
    const QString subtitle =
        QCoreApplication::translate("t7::TitlePicture", "City map editor for Zant");
    // A dark copy one pixel right and down, painted first, keeps the light text readable on the
    // sky.
    p.drawText(QPointF(22, 85), subtitle);
    p.setPen(QColor(246, 232, 255));
    p.drawText(QPointF(21, 84), subtitle);
    p.fillRect(QRectF(22, 90, 160, 1.2), QColor(255, 196, 120, 150));
}

QImage Draw() {
    QImage image(TitlePicture::Width, TitlePicture::Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The layers go from back to front, each painting over parts of the earlier ones.
    DrawSky(p);
    DrawFarSkyline(p);
    DrawWater(p);
    DrawCity(p);
    DrawTitle(p);
    // Without antialiasing the two one-pixel frames stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(255, 255, 255, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, TitlePicture::Width - 3, TitlePicture::Height - 3);
    p.setPen(QColor(0, 0, 0, 200));
    // A rectangle outlined with a one-pixel pen covers one pixel more than its size, so Width - 1
    // ends on the last column.
    p.drawRect(0, 0, TitlePicture::Width - 1, TitlePicture::Height - 1);
    return image;
}

} // namespace

QImage TitlePicture::Image() {
    // Drawn once and then kept, so the subtitle stays in the language active at the first call;
    // translators must be installed before it.
    static const QImage image = Draw();
    // QImage shares its pixels until one copy is changed, so returning it by value is cheap.
    return image;
}

} // namespace t7
