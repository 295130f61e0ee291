// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"
#include "core/map/Block.h"

#include <array>

namespace t7 {

struct Block;

// One vertex of an emitted quad: texture coordinate then position, laid out as GL_T2F_V3F.
struct FaceVertex {
    float s, t;
    float x, y, z;
};

// The four vertices of one face or sprite, in emission order.
using FaceQuad = std::array<FaceVertex, 4>;

// The two triangles OpenGL cuts an emitted quad into, as vertex numbers in the quad's winding.
// On a side whose top corners drop by different amounts the cut decides how the texture runs,
// so whatever redraws these quads as triangles cuts them the same way.
constexpr std::array<std::array<int, 3>, 2> QuadTriangles = {{{0, 1, 3}, {1, 2, 3}}};

// The slope table and the lid, side and sprite quads that drawing, picking and the cube preview
// share, so that all three produce identical geometry.
class CCubeGeometry {
public:
    static constexpr int SlopeCount = Block::SlopeShapes;

    // Drops of the four top corners (0 north-east, 1 south-east, 2 south-west, 3 north-west)
    // below the top of the cube, in cube units.
    using CornerDrops = std::array<float, 4>;

    CCubeGeometry();
    virtual ~CCubeGeometry() = default;

    // The one instance; its slope table is built when it is first reached.
    static const CCubeGeometry& Instance();

    void BuildSlopeTable();

    // Corner drops of a slope number; numbers outside 0..44 (the block field holds up to 63) get
    // the drops of slope 0.
    const CornerDrops& Drops(int slope) const;

    // Quads of a cube whose top is at height Z and whose centre is (X, Y). rotation is 0..3
    // quarter turns, flip 0 or 1; other values use their low bits.
    FaceQuad LidQuad(int rotation, int slope, float X, float Y, float Z) const;
    FaceQuad LeftSideQuad(int flip, int slope, float X, float Y, float Z) const;
    FaceQuad RightSideQuad(int flip, int slope, float X, float Y, float Z) const;
    FaceQuad TopSideQuad(int flip, int slope, float X, float Y, float Z) const;
    FaceQuad BottomSideQuad(int flip, int slope, float X, float Y, float Z) const;
    // The quad of one of the five faces; turn is the lid's rotation or the side's flip. A code
    // outside the five faces gives an all-zero quad.
    FaceQuad CubeFaceQuad(CubeFace face, int turn, int slope, float X, float Y, float Z) const;
    // The quad of a face as the map draws block: turned as FaceTile::Turn says, at its slope.
    FaceQuad BlockFaceQuad(const Block& block, CubeFace face, float X, float Y, float Z) const;
    // A horizontal sprite quad at height Z around anchor (X - 0.5, Y + 0.5), turned by angle
    // degrees counter-clockwise seen from above; width and height in sprite pixels (64 a cube).
    FaceQuad SpriteQuad(float X, float Y, float Z, float angle, int width, int height) const;

    // Immediate-mode emitters: each issues its quad between glBegin(GL_QUADS) and glEnd. The
    // caller has set texture, colour and enables; a GL context must be current.
    void DrawLid(int rotation, int slope, float X, float Y, float Z) const;
    void DrawLeftSide(int flip, int slope, float X, float Y, float Z) const;
    void DrawRightSide(int flip, int slope, float X, float Y, float Z) const;
    void DrawTopSide(int flip, int slope, float X, float Y, float Z) const;
    void DrawBottomSide(int flip, int slope, float X, float Y, float Z) const;
    void DrawSprite(float X, float Y, float Z, float angle, int width, int height) const;

    // Issues one quad in immediate mode.
    static void EmitQuad(const FaceQuad& quad);

private:
    std::array<CornerDrops, SlopeCount> m_slopes{};
};

} // namespace t7
