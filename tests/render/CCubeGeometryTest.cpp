// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CCubeGeometry.h"

#include "core/map/Block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace t7 {
namespace {

const CCubeGeometry& Geometry() {
    return CCubeGeometry::Instance();
}

struct Vec3 {
    double x, y, z;
};

Vec3 Newell(const FaceQuad& q) {
    Vec3 n{0, 0, 0};
    for (size_t i = 0; i < 4; ++i) {
        const FaceVertex& a = q[i];
        const FaceVertex& b = q[(i + 1) % 4];
        n.x += (double(a.y) - b.y) * (double(a.z) + b.z);
        n.y += (double(a.z) - b.z) * (double(a.x) + b.x);
        n.z += (double(a.x) - b.x) * (double(a.y) + b.y);
    }
    return n;
}

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}

// ---- Slope table ----------------------------------------------------------------------------

struct SlopeRow {
    int slope;
    std::array<float, 4> drops; // corners NE, SE, SW, NW
};

TEST(SlopeTable, CornerDropsOfEachKindAndDirection) {
    const SlopeRow rows[] = {
        {0, {0, 0, 0, 0}},
        {1, {0.5f, 1, 1, 0.5f}},      // two-cube, lower, rising north
        {2, {0, 0.5f, 0.5f, 0}},      // two-cube, upper, rising north
        {3, {1, 0.5f, 0.5f, 1}},      // rising south
        {6, {0.5f, 0.5f, 0, 0}},      // upper, rising west
        {7, {0.5f, 0.5f, 1, 1}},      // lower, rising east
        {9, {0.875f, 1, 1, 0.875f}},  // eight-cube, first from the bottom, north
        {16, {0, 0.125f, 0.125f, 0}}, // eight-cube, last, north
        {17, {1, 0.875f, 0.875f, 1}}, // eight-cube, first, south
        {40, {0, 0, 0.125f, 0.125f}}, // eight-cube, last, east
        {41, {0, 1, 1, 0}},           // one-cube, north
        {42, {1, 0, 0, 1}},           // one-cube, south
        {43, {1, 1, 0, 0}},           // one-cube, west
        {44, {0, 0, 1, 1}},           // one-cube, east
        {45, {0, 0, 0, 0}},           // no table entry: drawn as slope 0
        {63, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
    };
    for (const SlopeRow& row : rows) {
        SCOPED_TRACE("slope " + std::to_string(row.slope));
        const auto& d = Geometry().Drops(row.slope);
        for (size_t c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(d[c], row.drops[c]) << "corner " << c;
    }
}

TEST(SlopeTable, RebuildingGivesTheSameTable) {
    CCubeGeometry g;
    g.BuildSlopeTable();
    for (int s = 0; s < CCubeGeometry::SlopeCount; ++s)
        EXPECT_EQ(g.Drops(s), Geometry().Drops(s)) << s;
}

// Eight consecutive cubes of an eight-cube slope, and the two cubes of a two-cube slope, form
// one continuous ramp rising by one cube from the first cube's low edge to the last's high edge.
TEST(SlopeTable, ConsecutiveSlopesFormContinuousRamps) {
    struct Ramp {
        const char* name;
        int firstSlope;
        int cubes;
        int dx, dy; // step to the next cube uphill
    };
    const Ramp ramps[] = {
        {"eight north", 9, 8, 0, 1}, {"eight south", 17, 8, 0, -1}, {"eight west", 25, 8, -1, 0},
        {"eight east", 33, 8, 1, 0}, {"two north", 1, 2, 0, 1},     {"two south", 3, 2, 0, -1},
        {"two west", 5, 2, -1, 0},   {"two east", 7, 2, 1, 0},
    };
    for (const Ramp& ramp : ramps) {
        SCOPED_TRACE(ramp.name);
        // Lid corner heights by their world position (in half cubes, to key exactly).
        std::map<std::pair<int, int>, float> heights;
        float lowest = 10, highest = -10;
        for (int i = 0; i < ramp.cubes; ++i) {
            const float X = float(i * ramp.dx), Y = float(i * ramp.dy);
            const FaceQuad lid = Geometry().LidQuad(0, ramp.firstSlope + i, X, Y, 0.0f);
            for (const FaceVertex& v : lid) {
                const auto key =
                    std::make_pair(int(std::lround(v.x * 2)), int(std::lround(v.y * 2)));
                const auto [it, fresh] = heights.emplace(key, v.z);
                if (!fresh) {
                    EXPECT_FLOAT_EQ(it->second, v.z)
                        << "edge shared by two cubes at " << v.x << ", " << v.y;
                }
                lowest = std::min(lowest, v.z);
                highest = std::max(highest, v.z);
            }
        }
        EXPECT_FLOAT_EQ(lowest, -1.0f);
        EXPECT_FLOAT_EQ(highest, 0.0f);
    }
}

// ---- Faces -----------------------------------------------------------------------------------

enum FaceKind { Lid, Left, Right, Top, Bottom };

FaceQuad Quad(FaceKind kind, int variant, int slope, float X, float Y, float Z) {
    switch (kind) {
    case Lid:
        return Geometry().LidQuad(variant, slope, X, Y, Z);
    case Left:
        return Geometry().LeftSideQuad(variant, slope, X, Y, Z);
    case Right:
        return Geometry().RightSideQuad(variant, slope, X, Y, Z);
    case Top:
        return Geometry().TopSideQuad(variant, slope, X, Y, Z);
    case Bottom:
        return Geometry().BottomSideQuad(variant, slope, X, Y, Z);
    }
    return {};
}

struct SideInfo {
    FaceKind kind;
    const char* name;
    Vec3 outward;
    Vec3 viewerRight; // the direction to the right of a viewer outside looking at the face
};
const SideInfo Sides[] = {
    {Left, "left (west)", {-1, 0, 0}, {0, -1, 0}},
    {Right, "right (east)", {1, 0, 0}, {0, 1, 0}},
    {Top, "top (north)", {0, 1, 0}, {-1, 0, 0}},
    {Bottom, "bottom (south)", {0, -1, 0}, {1, 0, 0}},
};

// Every face of every slope faces outwards when wound counter-clockwise, so back-face culling
// keeps exactly the outward faces; a side lies in its cube's wall.
TEST(CubeFaces, WoundCounterClockwiseSeenFromOutside) {
    const float X = 3, Y = -2, Z = -1;
    for (int slope = 0; slope < CCubeGeometry::SlopeCount; ++slope) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            const Vec3 n = Newell(Quad(Lid, rotation, slope, X, Y, Z));
            EXPECT_GT(n.z, 0.0) << "lid, slope " << slope << " rotation " << rotation;
        }
        for (const SideInfo& side : Sides)
            for (int flip = 0; flip < 2; ++flip) {
                const FaceQuad q = Quad(side.kind, flip, slope, X, Y, Z);
                const Vec3 n = Newell(q);
                if (Length(n) < 1e-9)
                    continue; // a side of zero height (the low edge of a one-cube slope)
                EXPECT_NEAR(Dot(n, side.outward) / Length(n), 1.0, 1e-6)
                    << side.name << ", slope " << slope << " flip " << flip;
                for (const FaceVertex& v : q)
                    EXPECT_FLOAT_EQ(float(Dot({v.x - X, v.y - Y, 0}, side.outward)), 0.5f)
                        << side.name;
            }
    }
}

// Without a flip a side shows its tile upright and unmirrored to a viewer outside; the flip
// mirrors it left to right. t runs from 0 at the bottom to 1 at the top corner however low the
// corner is.
TEST(CubeFaces, SideTexturesUprightAndFlippedLeftToRight) {
    const float X = 0, Y = 0, Z = 0;
    for (const SideInfo& side : Sides)
        for (int slope : {0, 1, 13, 41, 44})
            for (int flip = 0; flip < 2; ++flip) {
                SCOPED_TRACE(std::string(side.name) + " slope " + std::to_string(slope) + " flip " +
                             std::to_string(flip));
                const auto& drops = Geometry().Drops(slope);
                int atBottom = 0;
                for (const FaceVertex& v : Quad(side.kind, flip, slope, X, Y, Z)) {
                    const double across =
                        Dot({v.x, v.y, 0}, side.viewerRight) + 0.5; // 0 left, 1 right
                    EXPECT_FLOAT_EQ(v.s, float(flip ? 1.0 - across : across));
                    if (v.t == 0.0f) {
                        ++atBottom;
                        EXPECT_FLOAT_EQ(v.z, Z - 1.0f);
                    } else {
                        EXPECT_FLOAT_EQ(v.t, 1.0f);
                        const size_t corner = v.x > 0 ? (v.y > 0 ? 0 : 1) : (v.y > 0 ? 3 : 2);
                        EXPECT_FLOAT_EQ(v.z, Z - drops[corner]);
                    }
                }
                EXPECT_EQ(atBottom, 2);
            }
}

// Rotation r turns the lid tile r quarter turns clockwise seen from above: its top edge lies to
// the north, east, south, west, its left edge to the west, north, east, south.
TEST(CubeFaces, LidRotationTurnsTheTileClockwise) {
    struct Turn {
        int rotation;
        double upX, upY;       // where the tile's top edge lies
        double rightX, rightY; // where the tile's right edge lies
    };
    const Turn turns[] = {{0, 0, 1, 1, 0}, {1, 1, 0, 0, -1}, {2, 0, -1, -1, 0}, {3, -1, 0, 0, 1}};
    for (const Turn& turn : turns)
        for (const FaceVertex& v : Geometry().LidQuad(turn.rotation, 0, 10, 20, -2)) {
            const double px = v.x - 10.0, py = v.y - 20.0;
            EXPECT_DOUBLE_EQ(v.t, px * turn.upX + py * turn.upY + 0.5)
                << "rotation " << turn.rotation;
            EXPECT_DOUBLE_EQ(v.s, px * turn.rightX + py * turn.rightY + 0.5)
                << "rotation " << turn.rotation;
            EXPECT_FLOAT_EQ(v.z, -2.0f);
        }
}

TEST(CubeFaces, OneCubeSlopeRisingNorth) {
    const FaceQuad lid = Geometry().LidQuad(0, 41, 0, 0, 0);
    for (const FaceVertex& v : lid)
        EXPECT_FLOAT_EQ(v.z, v.y > 0 ? 0.0f : -1.0f);
    // The south side has no height; the west and east sides are triangles (two vertices meet).
    for (const FaceVertex& v : Geometry().BottomSideQuad(0, 41, 0, 0, 0))
        EXPECT_FLOAT_EQ(v.z, -1.0f);
    for (FaceKind kind : {Left, Right}) {
        const FaceQuad q = Quad(kind, 0, 41, 0, 0, 0);
        int coincident = 0;
        for (size_t i = 0; i < 4; ++i)
            for (size_t j = i + 1; j < 4; ++j)
                coincident += q[i].x == q[j].x && q[i].y == q[j].y && q[i].z == q[j].z;
        EXPECT_EQ(coincident, 1);
    }
}

// The face-code quad is the named face's quad, and a block's face takes the block's slope and
// the turn of that face: rotation for the lid, its own axis's flip for a side. The block's turns
// differ between the two axes so that a side given the other axis's flip shows.
TEST(CubeFaces, FaceCodeGivesTheNamedQuadTurnedAsTheBlockSays) {
    struct Case {
        CubeFace face;
        FaceKind kind;
        int turn; // what the block below gives this face
    };
    const Case cases[] = {
        {CubeFace::Lid, Lid, 3},           {CubeFace::TopSide, Top, 1},
        {CubeFace::BottomSide, Bottom, 1}, {CubeFace::LeftSide, Left, 0},
        {CubeFace::RightSide, Right, 0},
    };
    Block block;
    block.SetLidRotation(3);
    block.SetFlipTopBottom(true);
    block.SetSlope(13);
    const float X = 2, Y = -3, Z = -1;
    const auto same = [](const FaceQuad& a, const FaceQuad& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].s != b[i].s || a[i].t != b[i].t || a[i].x != b[i].x || a[i].y != b[i].y ||
                a[i].z != b[i].z)
                return false;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.face));
        for (int turn = 0; turn < 2; ++turn)
            EXPECT_TRUE(same(Geometry().CubeFaceQuad(c.face, turn, 9, X, Y, Z),
                             Quad(c.kind, turn, 9, X, Y, Z)));
        EXPECT_TRUE(same(Geometry().BlockFaceQuad(block, c.face, X, Y, Z),
                         Quad(c.kind, c.turn, 13, X, Y, Z)));
        EXPECT_FALSE(same(Geometry().BlockFaceQuad(block, c.face, X, Y, Z),
                          Quad(c.kind, c.turn ^ 1, 13, X, Y, Z)))
            << "the turn is visible in the quad";
    }
    for (const uint8_t code : {5, 255}) {
        const FaceQuad none = Geometry().CubeFaceQuad(CubeFace(code), 0, 0, X, Y, Z);
        EXPECT_TRUE(same(none, FaceQuad{})) << int(code);
    }
}

// ---- Sprites ---------------------------------------------------------------------------------

TEST(SpriteQuad, SizedByPixelsAnchoredAndTurnedCounterClockwise) {
    struct Case {
        float angle;
        double topX, topY; // the direction the sprite's top row faces
    };
    const Case cases[] = {{0, 0, 1}, {90, -1, 0}, {180, 0, -1}, {270, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        const FaceQuad q = Geometry().SpriteQuad(4.0f, 6.0f, 1.25f, c.angle, 32, 64);
        EXPECT_GT(Newell(q).z, 0.0); // seen from above
        for (const FaceVertex& v : q) {
            EXPECT_FLOAT_EQ(v.z, 1.25f);
            // Half extents 32/128 across and 64/128 along the top direction, about (3.5, 6.5).
            const double px = v.x - 3.5, py = v.y - 6.5;
            const double along = px * c.topX + py * c.topY;
            const double across = px * c.topY - py * c.topX; // to the right of the top direction
            EXPECT_NEAR(along, v.t == 1.0f ? 0.5 : -0.5, 1e-6);
            EXPECT_NEAR(across, v.s == 1.0f ? 0.25 : -0.25, 1e-6);
        }
    }
}

} // namespace
} // namespace t7
