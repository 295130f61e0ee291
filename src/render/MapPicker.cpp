// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapPicker.h"

#include "core/edit/FaceTile.h"
#include "core/edit/MapRegion.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "render/CCubeGeometry.h"
#include "render/CGLContext.h"
#include "render/ClipVolume.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/ObjectSprites.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace t7 {

namespace {

// Room for 25 hit records of one name each.
constexpr size_t FirstBufferSize = 100;
// The name count, the smallest depth, the largest depth and one name. DrawNamed keeps a single
// name on the stack, so no record is longer.
constexpr size_t EntriesPerHit = 4;

// Packs a face into one name, a byte each for x, y, z and face from the lowest up, which PickCube
// unpacks again. For x = 12, y = 34, z = 2 and face 1 the name is 0x0102220C. A coordinate above
// 255 would spill into the next byte.
uint32_t CubeName(int x, int y, int z, CubeFace face) {
    return uint32_t(x) | uint32_t(y) << 8 | uint32_t(z) << 16 | uint32_t(face) << 24;
}

// The name must be pushed before the quad and popped after it, since a hit is recorded under the
// names on the stack when it occurs.
void DrawNamed(uint32_t name, const FaceQuad& quad) {
    glPushName(name);
    CCubeGeometry::EmitQuad(quad);
    glPopName();
}

} // namespace

// Sets up selection mode around draw, which must issue the same geometry on both attempts, because
// the second buffer is sized from the names counted in the first. Returns nothing when the context
// can't be made current.
std::optional<uint32_t> MapPicker::RunPick(CGLContext& context, const ViewState& view, int pointX,
                                           int pointY, const NamedDraw& draw) {
    if (!context.MakeCurrent())
        return std::nullopt;
    const int width = context.ClientWidth();
    const int height = context.ClientHeight();
    std::vector<GLuint> buffer(FirstBufferSize);
    GLint hits = -1;
    // A pick with more hits than the buffer holds is repeated with room for a hit per name
    // drawn, which always suffices, so an overflow never reads as "nothing there".
    for (int attempt = 0; attempt < 2 && hits < 0; ++attempt) {
        std::fill(buffer.begin(), buffer.end(), 0u);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Window coordinates start at the bottom, so the row is flipped: with height 480, pointY
        // 10 becomes 469. The pick matrix has to be multiplied in before the projection so that it
        // narrows the finished view to 2 x 2 pixels.
        gluPickMatrix(double(pointX), double(height - pointY - 1), 2.0, 2.0, viewport);
        MapCamera::MultiplyViewProjection(width, height);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        // OpenGL refuses a new selection buffer while in selection mode, and ignores glInitNames
        // outside it, so these three calls must keep their order.
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        MapCamera::ApplyCameraTransform(view);
        // Culled polygons give no hits, so culling is off during the pick and faces turned away
        // from the eye can be hit too. It comes back on only if it was on before.
        const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
        glDisable(GL_CULL_FACE);

        // The clip volume is taken from the matrices just loaded, pick matrix included, so draw
        // can skip whatever misses the few pixels around the point.
        const size_t names = draw(ClipVolume::FromCurrentMatrices(), attempt == 0);

        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        if (culling)
            glEnable(GL_CULL_FACE);
        // Leaving selection mode returns the number of hit records, or -1 when they overflowed the
        // buffer.
        hits = glRenderMode(GL_RENDER);
        // With 60 names drawn, the first buffer of 100 entries may overflow; the second then has
        // (60 + 1) * 4 = 244, enough for 60 records of 4.
        if (hits < 0)
            buffer.resize(std::max(buffer.size(), (names + 1) * EntriesPerHit));
    }
    if (hits <= 0 || buffer[0] == 0)
        return std::nullopt;

    // Records are (name count, min depth, max depth, names...); take the last one's name.
    std::optional<uint32_t> name;
    // Records vary in length with their name count, so each one has to be stepped over to find the
    // next. The bounds checks stop the walk before it reads past the buffer.
    size_t at = 0;
    for (GLint i = 0; i < hits; ++i) {
        if (at + 3 > buffer.size())
            break;
        const size_t count = buffer[at];
        if (at + 3 + count > buffer.size())
            break;
        if (count > 0)
            name = buffer[at + 3 + count - 1];
        at += 3 + count;
    }
    return name;
}

std::optional<CubeHit> MapPicker::PickCube(CGLContext& context, const CityMap& map,
                                           const ViewState& view, int pointX, int pointY) {
    const MapRegion region = MapRegion::FromView(view);
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    auto draw = [&](const ClipVolume& clip, bool) {
        size_t names = 0;
        auto emit = [&](uint32_t name, const FaceQuad& quad) {
            if (clip.QuadOutside(quad))
                return;
            DrawNamed(name, quad);
            ++names;
        };
        // Layers go from 5 up to 0, because RunPick keeps the last hit and layer 0 lies highest,
        // at Z = 0.
        for (int z = 5; z >= 0; --z) {
            if (view.layerHidden[size_t(z)])
                continue;
            const float Z = -float(z);
            region.ForEachCube(map.grid, z, [&](const Block& b, int x, int y, float X, float Y) {
                // Testing the whole cube first spares the quads of cubes away from the point; emit
                // then tests each remaining quad by itself.
                if (!FaceTile::AnyTile(b) ||
                    clip.BoxOutside(X - 0.5f, X + 0.5f, Y - 0.5f, Y + 0.5f, Z - 1.0f, Z))
                    return;
                for (const CubeFace face : AllCubeFaces)
                    if (FaceTile::Shows(b, face))
                        emit(CubeName(x, y, z, face), geometry.BlockFaceQuad(b, face, X, Y, Z));
            });
        }
        return names;
    };
    const std::optional<uint32_t> name = RunPick(context, view, pointX, pointY, draw);
    if (!name)
        return std::nullopt;
    const int z = int(*name >> 16 & 0xFF);
    const uint32_t face = *name >> 24;
    if (z > 5 || face >= uint32_t(CubeFaceCount))
        return std::nullopt;
    return CubeHit{int(*name & 0xFF), int(*name >> 8 & 0xFF), z, CubeFace(face)};
}

std::optional<int> MapPicker::PickObject(CGLContext& context, const CityMap& map,
                                         const CZantStyle& style, const ViewState& view, int pointX,
                                         int pointY) {
    const MapRegion region = MapRegion::FromView(view);
    auto draw = [&](const ClipVolume& clip, bool firstAttempt) {
        size_t names = 0;
        // An index is an int (and its name one more), so records past that are never hit.
        const size_t count = std::min<size_t>(map.objects.size(), INT_MAX);
        // Objects are drawn in index order, so where several lie under the point the highest index
        // wins.
        for (size_t i = 0; i < count; ++i) {
            const MapObject& object = map.objects[i];
            if (!region.HoldsObjectAt(object.x / 64, object.y / 64))
                continue;
            // The beep is limited to the first attempt so that a repeated pick doesn't sound twice
            // for the same car.
            if (object.IsCar() && object.type >= style.carCount) {
                if (firstAttempt && m_beep)
                    m_beep();
                continue;
            }
            const CDibImage32* image = MapRenderer::ObjectImage(style, object);
            if (!image)
                continue;
            const FaceQuad quad = ObjectSprites::Quad(object, *image, region);
            if (clip.QuadOutside(quad))
                continue;
            // Names start at 1, leaving 0 to mean no object; the index is recovered by subtracting
            // 1 at the end.
            DrawNamed(uint32_t(i + 1), quad);
            ++names;
        }
        return names;
    };
    const std::optional<uint32_t> name = RunPick(context, view, pointX, pointY, draw);
    if (!name || *name == 0 || *name > map.objects.size() || *name > uint32_t(INT_MAX))
        return std::nullopt;
    return int(*name - 1);
}

} // namespace t7
