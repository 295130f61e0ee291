// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CCubeGeometry.h"

#include "core/edit/FaceTile.h"
#include "core/map/Block.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace t7 {

namespace {

// Where a vertex of a cube face lies: its offset from the cube centre and which height it takes,
// a top corner (0..3) or the bottom of the cube.
constexpr int Bottom = -1;

// The corner value directly indexes the drops passed to Assemble, so 0 to 3 must keep the corner
// order of CornerDrops; Bottom is tested before any indexing.
struct VertexPlace {
    float dx, dy;
    int corner;
};

struct TexCoord {
    float s, t;
};

using Places = std::array<VertexPlace, 4>;
using TexCoords = std::array<TexCoord, 4>;

// Each Places table lists its vertices counter-clockwise as seen from outside the cube, here from
// above. Reordering one would turn the face around for front-face tests and unpair it from its
// texture table, which is matched by index.
constexpr Places LidPlaces = {
    {{-0.5f, +0.5f, 3}, {-0.5f, -0.5f, 2}, {+0.5f, -0.5f, 1}, {+0.5f, +0.5f, 0}}};
// Each row is the one before it shifted by one vertex. The north-west vertex thus takes (0, 1),
// (0, 0), (1, 0) and (1, 1) for rotations 0 to 3, while the positions stay put.
constexpr std::array<TexCoords, 4> LidTex = {{
    {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
    {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
}};

constexpr Places LeftPlaces = {
    {{-0.5f, +0.5f, Bottom}, {-0.5f, -0.5f, Bottom}, {-0.5f, -0.5f, 2}, {-0.5f, +0.5f, 3}}};
// Row 1 mirrors row 0 by replacing s with 1 - s. The top vertices keep t = 1 even when a slope
// lowers them, so the whole texture height is squeezed into the shorter edge.
constexpr std::array<TexCoords, 2> LeftTex = {{
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
}};

constexpr Places RightPlaces = {
    {{+0.5f, +0.5f, 0}, {+0.5f, -0.5f, 1}, {+0.5f, -0.5f, Bottom}, {+0.5f, +0.5f, Bottom}}};
constexpr std::array<TexCoords, 2> RightTex = {{
    {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
    {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
}};

constexpr Places TopPlaces = {
    {{+0.5f, +0.5f, 0}, {+0.5f, +0.5f, Bottom}, {-0.5f, +0.5f, Bottom}, {-0.5f, +0.5f, 3}}};
constexpr Places BottomPlaces = {
    {{-0.5f, -0.5f, 2}, {-0.5f, -0.5f, Bottom}, {+0.5f, -0.5f, Bottom}, {+0.5f, -0.5f, 1}}};
// The north and south faces share their texture coordinates.
constexpr std::array<TexCoords, 2> TopBottomTex = {{
    {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
    {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
}};

constexpr TexCoords SpriteTex = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

FaceQuad Assemble(const Places& places, const TexCoords& tex, const CCubeGeometry::CornerDrops& d,
                  float X, float Y, float Z) {
    FaceQuad quad;
    for (size_t i = 0; i < 4; ++i) {
        const VertexPlace& p = places[i];
        quad[i].s = tex[i].s;
        quad[i].t = tex[i].t;
        quad[i].x = X + p.dx;
        quad[i].y = Y + p.dy;
        // With Z = -2, a corner dropped by 0.5 lands at -2.5 and a bottom vertex at -3. A drop of
        // 1 meets the bottom, which leaves that edge of a side with no height.
        quad[i].z = p.corner == Bottom ? Z - 1.0f : Z - d[size_t(p.corner)];
    }
    return quad;
}

} // namespace

CCubeGeometry::CCubeGeometry() {
    BuildSlopeTable();
}

const CCubeGeometry& CCubeGeometry::Instance() {
    // A function-local static is built once even if several threads arrive together, and const
    // leaves it read-only afterwards.
    static const CCubeGeometry instance;
    return instance;
}

// Fills all 45 entries: 0 is level, 1 to 8 hold two half-height ramps per direction, 9 to 40 eight
// ramps of one eighth per direction, and 41 to 44 one full-height ramp each.
void CCubeGeometry::BuildSlopeTable() {
    // Corners of the low and the high edge for each direction the top can rise towards:
    // north, south, west, east.
    constexpr std::array<std::array<int, 2>, 4> lowCorners = {{{2, 1}, {3, 0}, {0, 1}, {3, 2}}};
    constexpr std::array<std::array<int, 2>, 4> highCorners = {{{3, 0}, {2, 1}, {3, 2}, {1, 0}}};

    // Low and high name the edges, while the values are drops, so the low edge gets the larger
    // number.
    auto set = [&](int entry, int dir, float low, float high) {
        CornerDrops& drops = m_slopes[size_t(entry)];
        for (int c : lowCorners[size_t(dir)])
            drops[size_t(c)] = low;
        for (int c : highCorners[size_t(dir)])
            drops[size_t(c)] = high;
    };

    m_slopes[0] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int dir = 0; dir < 4; ++dir) {
        set(1 + 2 * dir, dir, 1.0f, 0.5f);
        set(2 + 2 * dir, dir, 0.5f, 0.0f);
        // For direction 0, entry 9 drops 1 and 7/8, entry 10 drops 7/8 and 6/8, and entry 16 drops
        // 1/8 and 0. The high edge of one equals the low edge of the next, so eight cubes in a row
        // form an unbroken ramp.
        for (int i = 0; i < 8; ++i)
            set(9 + 8 * dir + i, dir, float(8 - i) / 8.0f, float(7 - i) / 8.0f);
        set(41 + dir, dir, 1.0f, 0.0f);
    }
}

const CCubeGeometry::CornerDrops& CCubeGeometry::Drops(int slope) const {
    return m_slopes[slope >= 0 && slope < SlopeCount ? size_t(slope) : 0];
}

FaceQuad CCubeGeometry::LidQuad(int rotation, int slope, float X, float Y, float Z) const {
    // The mask keeps the index within the four rows: 4 gives row 0 and -1 gives row 3.
    return Assemble(LidPlaces, LidTex[size_t(rotation & 3)], Drops(slope), X, Y, Z);
}

FaceQuad CCubeGeometry::LeftSideQuad(int flip, int slope, float X, float Y, float Z) const {
    return Assemble(LeftPlaces, LeftTex[size_t(flip & 1)], Drops(slope), X, Y, Z);
}

FaceQuad CCubeGeometry::RightSideQuad(int flip, int slope, float X, float Y, float Z) const {
    return Assemble(RightPlaces, RightTex[size_t(flip & 1)], Drops(slope), X, Y, Z);
}

FaceQuad CCubeGeometry::TopSideQuad(int flip, int slope, float X, float Y, float Z) const {
    return Assemble(TopPlaces, TopBottomTex[size_t(flip & 1)], Drops(slope), X, Y, Z);
}

FaceQuad CCubeGeometry::BottomSideQuad(int flip, int slope, float X, float Y, float Z) const {
    return Assemble(BottomPlaces, TopBottomTex[size_t(flip & 1)], Drops(slope), X, Y, Z);
}

FaceQuad CCubeGeometry::CubeFaceQuad(CubeFace face, int turn, int slope, float X, float Y,
                                     float Z) const {
    switch (face) {
    case CubeFace::Lid:
        return LidQuad(turn, slope, X, Y, Z);
    case CubeFace::TopSide:
        return TopSideQuad(turn, slope, X, Y, Z);
    case CubeFace::BottomSide:
        return BottomSideQuad(turn, slope, X, Y, Z);
    case CubeFace::LeftSide:
        return LeftSideQuad(turn, slope, X, Y, Z);
    case CubeFace::RightSide:
        return RightSideQuad(turn, slope, X, Y, Z);
    }
    return {};
}

FaceQuad CCubeGeometry::BlockFaceQuad(const Block& block, CubeFace face, float X, float Y,
                                      float Z) const {
    return CubeFaceQuad(face, FaceTile::Turn(block, face), block.Slope(), X, Y, Z);
}

FaceQuad CCubeGeometry::SpriteQuad(float X, float Y, float Z, float angle, int width,
                                   int height) const {
    // Dividing by 128 converts pixels to cubes and halves them in one step: 64 pixels give 0.5 on
    // either side of the anchor.
    const double hw = width / 128.0;
    const double hh = height / 128.0;
    const double a = double(angle) * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double ax = double(X) - 0.5;
    const double ay = double(Y) + 0.5;
    const std::array<std::array<double, 2>, 4> corners = {
        {{-hw, +hh}, {-hw, -hh}, {+hw, -hh}, {+hw, +hh}}};
    FaceQuad quad;
    for (size_t i = 0; i < 4; ++i) {
        const double u = corners[i][0];
        const double v = corners[i][1];
        quad[i].s = SpriteTex[i].s;
        quad[i].t = SpriteTex[i].t;
        // Turning comes before the shift so that the sprite spins about its own centre. At 90
        // degrees the offset (-0.5, +0.5) becomes (-0.5, -0.5).
        quad[i].x = float(u * c - v * s + ax);
        quad[i].y = float(u * s + v * c + ay);
        quad[i].z = Z;
    }
    return quad;
}

void CCubeGeometry::EmitQuad(const FaceQuad& quad) {
    glBegin(GL_QUADS);
    for (const FaceVertex& v : quad) {
        // glVertex takes the texture coordinate current at that moment, so the coordinate must be
        // set first.
        glTexCoord2f(v.s, v.t);
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

void CCubeGeometry::DrawLid(int rotation, int slope, float X, float Y, float Z) const {
    EmitQuad(LidQuad(rotation, slope, X, Y, Z));
}

void CCubeGeometry::DrawLeftSide(int flip, int slope, float X, float Y, float Z) const {
    EmitQuad(LeftSideQuad(flip, slope, X, Y, Z));
}

void CCubeGeometry::DrawRightSide(int flip, int slope, float X, float Y, float Z) const {
    EmitQuad(RightSideQuad(flip, slope, X, Y, Z));
}

void CCubeGeometry::DrawTopSide(int flip, int slope, float X, float Y, float Z) const {
    EmitQuad(TopSideQuad(flip, slope, X, Y, Z));
}

void CCubeGeometry::DrawBottomSide(int flip, int slope, float X, float Y, float Z) const {
    EmitQuad(BottomSideQuad(flip, slope, X, Y, Z));
}

void CCubeGeometry::DrawSprite(float X, float Y, float Z, float angle, int width,
                               int height) const {
    EmitQuad(SpriteQuad(X, Y, Z, angle, width, height));
}

} // namespace t7
