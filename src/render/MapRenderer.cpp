// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapRenderer.h"

#include "core/edit/FaceTile.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "render/CGLContext.h"
#include "render/ClipVolume.h"
#include "render/MapCamera.h"
#include "render/MapRegion.h"

#include <GL/gl.h>

namespace t7 {

namespace {

void SetNormalColour() {
    glColor3ub(255, 255, 255);
}

const CDibImage32* Usable(const CDibImage32* image) {
    return image && !image->IsEmpty() ? image : nullptr;
}

const CDibImage32* ImageAt(const std::vector<std::unique_ptr<CDibImage32>>& images, int count,
                           int index) {
    if (index < 0 || index >= count || size_t(index) >= images.size())
        return nullptr;
    return Usable(images[size_t(index)].get());
}

} // namespace

const CDibImage32* MapRenderer::LidImage(const CZantStyle& style, int tile) {
    return Usable(style.LidTile(tile));
}

const CDibImage32* MapRenderer::SideImage(const CZantStyle& style, int tile) {
    return Usable(style.SideTile(tile));
}

const CDibImage32* MapRenderer::ObjectImage(const CZantStyle& style, const MapObject& object) {
    return object.IsCar() ? ImageAt(style.carImages, style.carCount, object.type)
                          : ImageAt(style.objectImages, style.objectCount, object.type);
}

void MapRenderer::DrawFrame(CGLContext& context, const CityMap& map, const CZantStyle& style,
                            const ViewState& view) {
    if (!context.MakeCurrent())
        return;
    glDisable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    MapCamera::UseFirstVertexConvention();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MapCamera::ApplyCameraTransform(view);
    const MapRegion region = MapRegion::FromView(view);
    const ClipVolume clip = ClipVolume::FromCurrentMatrices();
    m_textures.Prepare(style, &context);
    SetNormalColour();
    m_highlight = false;
    m_flat = false;

    if (style.lidTileCount > 0 && style.sideTileCount > 0) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        for (int z = 5; z >= 0; --z) {
            if (view.layerHidden[size_t(z)])
                continue;
            LidPass(map, style, view, region, clip, z);
            SidePass(map, style, view, region, clip, z);
        }
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    if (m_highlight)
        SetHighlight(false);

    if (style.objectCount > 0 && view.showObjects)
        DrawObjects(map, style, region);

    const MapRegion::Box box = region.OutlineBox(view.selection);
    glColor3ub(255, 0, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    for (float z : {box.zTop, box.zBottom}) {
        glBegin(GL_LINE_LOOP);
        glVertex3f(box.xMin, box.yMax, z);
        glVertex3f(box.xMax, box.yMax, z);
        glVertex3f(box.xMax, box.yMin, z);
        glVertex3f(box.xMin, box.yMin, z);
        glEnd();
    }
    glBegin(GL_LINES);
    for (float x : {box.xMin, box.xMax})
        for (float y : {box.yMax, box.yMin}) {
            glVertex3f(x, y, box.zTop);
            glVertex3f(x, y, box.zBottom);
        }
    glEnd();

    SetNormalColour();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    context.SwapBuffers();
}

// Lid batches start in scan order of the first block with each tile; a batch is alpha-tested
// when the block that started it is flat. Faces of a batch go in scan order.
void MapRenderer::LidPass(const CityMap& map, const CZantStyle& style, const ViewState& view,
                          const MapRegion& region, const ClipVolume& clip, int z) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    ClearBatches();
    const float Z = -float(z);
    region.ForEachCube(map.grid, z, [&](const Block& b, int x, int y, float X, float Y) {
        const int tile = b.lid;
        if (!FaceTile::Shows(b, CubeFace::Lid) || !LidImage(style, tile))
            return;
        if (m_batchOfTile[size_t(tile)] < 0)
            StartBatch(tile, b.IsFlat());
        const FaceQuad quad = geometry.BlockFaceQuad(b, CubeFace::Lid, X, Y, Z);
        if (clip.QuadOutside(quad))
            return;
        m_facesOfTile[size_t(tile)].push_back({quad, view.selection.Contains(x, y, z), false});
    });
    BuildRuns();
    DrawRuns(TileTextureCache::Kind::Lid, style, false);
}

// Side batches start in scan order, taking each block's tiles in the order top, bottom, right,
// left; within a batch faces go in scan order and top, bottom, left, right within a block. A
// flat block has no bottom or right face and is drawn alpha-tested and without culling.
void MapRenderer::SidePass(const CityMap& map, const CZantStyle& style, const ViewState& view,
                           const MapRegion& region, const ClipVolume& clip, int z) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    ClearBatches();
    const float Z = -float(z);
    auto startBatch = [&](int tile) {
        if (tile != 0 && m_batchOfTile[size_t(tile)] < 0 && SideImage(style, tile))
            StartBatch(tile, false);
    };
    region.ForEachCube(map.grid, z, [&](const Block& b, int x, int y, float X, float Y) {
        if ((b.top | b.bottom | b.left | b.right) == 0)
            return;
        startBatch(b.top);
        startBatch(b.bottom);
        startBatch(b.right);
        startBatch(b.left);
        if (clip.BoxOutside(X - 0.5f, X + 0.5f, Y - 0.5f, Y + 0.5f, Z - 1.0f, Z))
            return;
        const bool flat = b.IsFlat();
        const bool selected = view.selection.Contains(x, y, z);
        for (const CubeFace face : SideCubeFaces) {
            if (!FaceTile::Shows(b, face))
                continue;
            const int tile = FaceTile::Tile(b, face);
            const FaceQuad quad = geometry.BlockFaceQuad(b, face, X, Y, Z);
            if (m_batchOfTile[size_t(tile)] >= 0 && !clip.QuadOutside(quad))
                m_facesOfTile[size_t(tile)].push_back({quad, selected, flat});
        }
    });
    BuildRuns();
    DrawRuns(TileTextureCache::Kind::Side, style, true);
}

void MapRenderer::ClearBatches() {
    m_batchOfTile.fill(-1);
    m_batches.clear();
}

void MapRenderer::StartBatch(int tile, bool alphaTest) {
    m_batchOfTile[size_t(tile)] = int(m_batches.size());
    m_batches.push_back({tile, alphaTest, 0, 0});
    m_facesOfTile[size_t(tile)].clear();
}

void MapRenderer::BuildRuns() {
    m_vertices.clear();
    m_runs.clear();
    for (Batch& batch : m_batches) {
        batch.firstRun = m_runs.size();
        for (const FaceEntry& face : m_facesOfTile[size_t(batch.tile)]) {
            if (m_runs.size() == batch.firstRun || m_runs.back().selected != face.selected ||
                m_runs.back().flat != face.flat)
                m_runs.push_back({int(m_vertices.size()), 0, face.selected, face.flat});
            m_vertices.insert(m_vertices.end(), face.quad.begin(), face.quad.end());
            m_runs.back().count += 4;
        }
        batch.endRun = m_runs.size();
    }
}

void MapRenderer::DrawRuns(TileTextureCache::Kind kind, const CZantStyle& style, bool sides) {
    if (m_runs.empty())
        return;
    glTexCoordPointer(2, GL_FLOAT, sizeof(FaceVertex), &m_vertices[0].s);
    glVertexPointer(3, GL_FLOAT, sizeof(FaceVertex), &m_vertices[0].x);
    for (const Batch& batch : m_batches) {
        if (batch.firstRun == batch.endRun)
            continue;
        const CDibImage32* image =
            sides ? SideImage(style, batch.tile) : LidImage(style, batch.tile);
        m_textures.Bind(kind, batch.tile, *image);
        if (batch.alphaTest)
            glEnable(GL_ALPHA_TEST);
        for (size_t i = batch.firstRun; i < batch.endRun; ++i) {
            const Run& run = m_runs[i];
            SetHighlight(run.selected);
            if (sides)
                SetFlat(run.flat);
            glDrawArrays(GL_QUADS, run.first, run.count);
        }
        if (batch.alphaTest)
            glDisable(GL_ALPHA_TEST);
        if (sides)
            SetFlat(false);
    }
}

void MapRenderer::DrawObjects(const CityMap& map, const CZantStyle& style,
                              const MapRegion& region) {
    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    glEnable(GL_ALPHA_TEST);
    for (const MapObject& object : map.objects) {
        if (!region.HoldsObjectAt(object.x / 64, object.y / 64))
            continue;
        if (object.IsCar() && object.type >= style.carCount) {
            if (m_beep)
                m_beep();
            continue;
        }
        const CDibImage32* image = ObjectImage(style, object);
        if (!image)
            continue;
        const auto kind =
            object.IsCar() ? TileTextureCache::Kind::Car : TileTextureCache::Kind::Object;
        m_textures.Bind(kind, object.type, *image);
        geometry.DrawSprite(region.ObjectX(object.x), region.ObjectY(object.y),
                            MapRegion::ObjectZ(object.z), MapRegion::ObjectAngle(object.rotation),
                            image->Width(), image->Height());
    }
    glDisable(GL_ALPHA_TEST);
}

void MapRenderer::SetHighlight(bool on) {
    if (on == m_highlight)
        return;
    if (on)
        glColor3ub(255, 64, 64);
    else
        SetNormalColour();
    m_highlight = on;
}

void MapRenderer::SetFlat(bool on) {
    if (on == m_flat)
        return;
    if (on) {
        glEnable(GL_ALPHA_TEST);
        glDisable(GL_CULL_FACE);
    } else {
        glDisable(GL_ALPHA_TEST);
        glEnable(GL_CULL_FACE);
    }
    m_flat = on;
}

} // namespace t7
