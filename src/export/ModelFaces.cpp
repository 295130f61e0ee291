// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ModelFaces.h"

#include "core/edit/MapRegion.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "render/LayerFaces.h"
#include "render/MapRenderer.h"
#include "render/ObjectSprites.h"

namespace t7 {

namespace {

// The quad in model coordinates from the world coordinates of region, whose cube (x, y, z) has
// its centre at (x - x0 - halfX, y0 - y - halfY) and its top at -z.
FaceQuad ToModel(const FaceQuad& quad, const MapRegion& region) {
    // Undoes the region's offsets, so a point's place no longer depends on the box exported, and
    // swaps the axes so that up is the second one. Cube x = 10 in a region with x0 = 8 and halfX =
    // 3 has its centre at -1, which becomes 10.5, the middle of column 10.
    FaceQuad model = quad;
    for (FaceVertex& v : model) {
        const double x = double(v.x) + region.x0 + region.halfX + 0.5;
        // z grows downward in the map: a cube at z = 2 has its top at -2, which becomes height 4,
        // and one at z = 0 reaches 6.
        const double up = double(v.z) + 6.0;
        const double row = double(region.y0) - region.halfY + 0.5 - double(v.y);
        v.x = float(x);
        v.y = float(up);
        v.z = float(row);
    }
    return model;
}

} // namespace

void ModelFaces::Collect(const CityMap& map, const CZantStyle& style,
                         const std::optional<CubeBox>& box, bool objects) {
    m_faces.clear();
    m_missingCars = 0;

    const CubeBox cubes = box ? box->ClippedToGrid() : CubeBox::WholeGrid();
    // An empty box or a style without lid or side tiles skips the cubes only; the sprites below
    // are still collected.
    if (!cubes.IsEmpty() && style.lidTileCount > 0 && style.sideTileCount > 0) {
        // The region of the box's columns and rows, its first row the box's last.
        MapRegion region;
        region.x0 = cubes.x0;
        region.y0 = cubes.y1;
        region.columns = int(cubes.Nx());
        region.rows = int(cubes.Ny());
        std::vector<Block> scanOrder(size_t(region.columns) * size_t(region.rows));
        LayerFaces faces;
        // Builds the faces of one pass over the layer now in scanOrder, so that buffer must be
        // filled before each pair of calls. batch.tile counts among lids or sides depending on the
        // pass.
        auto add = [&](LayerFaces::Pass pass, int z) {
            faces.Build(pass, scanOrder, style, region, z);
            const std::vector<FaceVertex>& vertices = faces.Vertices();
            for (const LayerFaces::Batch& batch : faces.Batches()) {
                const CDibImage32* image = pass == LayerFaces::Pass::Lids
                                               ? MapRenderer::LidImage(style, batch.tile)
                                               : MapRenderer::SideImage(style, batch.tile);
                for (uint32_t f = batch.first; f < batch.end; ++f) {
                    FaceQuad quad;
                    // Face f owns four vertices in a row: face 5 has vertices 20 to 23.
                    std::copy_n(vertices.begin() + std::ptrdiff_t(f) * 4, 4, quad.begin());
                    Look look = Look::Opaque;
                    if (pass == LayerFaces::Pass::Lids && batch.alphaTest)
                        look = Look::SeeThrough;
                    else if (faces.IsFlatSide(f))
                        look = Look::SeeThroughBothSides;
                    m_faces.push_back({ToModel(quad, region), image, look});
                }
            }
        };
        for (int z = cubes.z1; z >= cubes.z0; --z) {
            // scanOrder runs column by column, each from the region's first row, y0, towards lower
            // y. With 3 rows, column 2 and row 1 land at index 7.
            size_t i = 0;
            for (int c = 0; c < region.columns; ++c)
                for (int r = 0; r < region.rows; ++r)
                    scanOrder[i++] = map.grid.At(region.x0 + c, region.y0 - r, z);
            add(LayerFaces::Pass::Lids, z);
            add(LayerFaces::Pass::Sides, z);
        }
    }

    if (objects && style.objectCount > 0) {
        std::vector<MapObject> chosen;
        // Object positions are in 64ths of a cube, so x = 130 lies in cube 2. Without a box every
        // object is taken.
        for (const MapObject& object : map.objects)
            if (!box || box->Contains(object.x / 64, object.y / 64, object.z / 64))
                chosen.push_back(object);
        // A region whose object area holds every position a record can give.
        MapRegion region;
        region.x0 = 0;
        // 0xFFFF / 64 is 1023, the cube of the highest 16-bit position. ToModel takes this same
        // region below, so sprites and cube faces end up in one coordinate system.
        region.y0 = 0xFFFF / 64;
        region.columns = region.rows = 0xFFFF / 64;
        ObjectSprites sprites;
        sprites.Refresh(chosen, style, region, true);
        // Counts only among the chosen objects, so cars outside the box are not reported as
        // missing.
        m_missingCars = sprites.MissingCars();
        for (const ObjectSprites::Sprite& sprite : sprites.Sprites())
            m_faces.push_back({ToModel(sprite.quad, region),
                               sprites.Images()[size_t(sprite.image)].image, Look::SeeThrough});
    }
}

} // namespace t7
