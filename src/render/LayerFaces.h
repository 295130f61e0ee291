// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "core/map/CubeBox.h"
#include "render/CCubeGeometry.h"
#include "render/ClipVolume.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace t7 {

class CZantStyle;
struct MapRegion;

// The lid or the side faces of one layer of the region in the order the map view draws them:
// batches of one tile each, in the order the tiles first appear in scan order, and the faces of a
// batch in scan order. Built when the blocks, the region or the style change; each frame then
// picks the faces that can show, without recomputing any of them.
class LayerFaces {
public:
    enum class Pass { Lids, Sides };

    struct Batch {
        int tile;
        bool alphaTest; // lid batches: the flat bit of the block that started the batch
        uint32_t first; // faces [first, end)
        uint32_t end;
    };

    // What one frame sees of the layer: which 16 x 16 blocks of its columns lie in the view
    // volume, where the eye is, and what is selected.
    class View {
    public:
        View(const LayerFaces& faces, const MapRegion& region, const ClipVolume& clip,
             const std::optional<ClipVolume::Eye>& eye, const CubeBox& selection);

    private:
        friend class LayerFaces;
        int m_firstColumn = 0; // columns of blocks that are not wholly outside: [first, end)
        int m_endColumn = 0;
        int m_blockRows = 0;
        std::vector<ClipVolume::Extent> m_blocks; // by block column, then block row
        std::optional<ClipVolume::Eye> m_eye;
        double m_backMargin = 0; // how clearly a face must turn away to be dropped
        bool m_layerSelected = false;
        int64_t m_selectedColumns[2] = {0, -1}; // inclusive, in the layer's column numbers
        int64_t m_selectedRows[2] = {0, -1};
    };

    // A stretch of faces of one batch drawn with one colour and culling state: vertices
    // [first, first + count) of the layer's vertices or, when copied, of the scratch vertices.
    struct Run {
        bool copied;
        int32_t first;
        int32_t count;
        bool selected;
        bool flat;
    };

    // Makes the faces of layer z (0..5) of region: the lids or the sides that FaceTile::Shows and
    // whose tile has an image in style. cubes holds the layer's cubes of the region that lie in
    // the map in scan order: column by column from the region's first map column, each from its
    // first map row.
    void Build(Pass pass, std::span<const Block> cubes, const CZantStyle& style,
               const MapRegion& region, int z);

    int Layer() const { return m_z; }
    const std::vector<Batch>& Batches() const { return m_batches; }
    const std::vector<FaceVertex>& Vertices() const { return m_vertices; }
    // Whether face (its vertices are Vertices()[4 * face ...]) is a side of a flat block, which
    // the view draws from both sides with see-through texels.
    bool IsFlatSide(uint32_t face) const { return m_pass == Pass::Sides && m_faces[face].flat; }

    // Replaces runs with the runs of batch's faces that can show in view, in drawing order.
    // Faces that lie in blocks wholly outside the view volume are left out, and so are side
    // faces of blocks that are not flat when they clearly face away from the eye in a block wholly
    // inside it (OpenGL would cull them). When faces are left out between others, the picked
    // ones are copied to scratch, so that a run is one stretch of vertices.
    void Pick(size_t batch, const View& view, std::vector<Run>& runs,
              std::vector<FaceVertex>& scratch) const;

private:
    struct Face {
        uint8_t column; // of the region's map columns, from its first one
        uint8_t row;    // of the region's map rows, from its first one
        CubeFace face;
        bool flat;
    };

    bool FacesAway(size_t index, const View& view) const;

    Pass m_pass = Pass::Lids;
    int m_z = 0;
    int m_columns = 0; // map columns and rows of the region
    int m_rows = 0;
    // Where column 0 and row 0 lie in map coordinates: x = m_x0 + column, y = m_y0 - row.
    int64_t m_x0 = 0;
    int64_t m_y0 = 0;
    std::vector<Batch> m_batches;
    std::vector<Face> m_faces;
    std::vector<FaceVertex> m_vertices;     // four per face
    mutable std::vector<uint32_t> m_picked; // scratch of Pick
};

} // namespace t7
