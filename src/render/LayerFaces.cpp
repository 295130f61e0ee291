// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LayerFaces.h"

#include "core/edit/FaceTile.h"
#include "core/edit/MapRegion.h"
#include "core/style/CZantStyle.h"
#include "render/MapRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace t7 {

namespace {

// Builds the drawable faces of one map layer, grouped into batches by tile, and selects from a
// batch what a given view needs. Build fills the batches, faces and vertices; a View then sorts
// square blocks of this many cubes a side by their place in the clip volume and works out the eye
// margin and the selected rectangle; Pick joins the two into runs of vertices. A View counts
// columns and rows as Build did, so it has to be made with the same region, and anew after each
// Build.
constexpr int BlockSide = 16;

} // namespace

// Expects cubes column by column, with m_rows cubes to a column. That order makes the columns
// ascend within each batch, which the binary search in Pick relies on.
void LayerFaces::Build(Pass pass, std::span<const Block> cubes, const CZantStyle& style,
                       const MapRegion& region, int z) {
    m_pass = pass;
    m_z = z;
    const int firstColumn = region.FirstColumn(), firstRow = region.FirstRow();
    m_columns = region.EndColumn() - firstColumn;
    m_rows = region.EndRow() - firstRow;
    // Local column c is map column m_x0 + c, but rows run against the map: local row r is map row
    // m_y0 - r.
    m_x0 = int64_t(region.x0) + firstColumn;
    m_y0 = int64_t(region.y0) - firstRow;
    m_batches.clear();

    // Which tiles have an image, looked up once rather than for every cube.
    std::array<bool, 256> drawable{};
    // Tile 0 is skipped and stays undrawable, as it stands for no tile.
    for (int tile = 1; tile < 256; ++tile)
        drawable[size_t(tile)] = pass == Pass::Lids
                                     ? MapRenderer::LidImage(style, tile) != nullptr
                                     : MapRenderer::SideImage(style, tile) != nullptr;

    // First the batches in the order their tiles first appear, and the number of faces of each;
    // then every face straight into its batch's place.
    std::array<int, 256> batchOfTile;
    batchOfTile.fill(-1);
    std::vector<uint32_t> count;
    // Opens a batch for a drawable tile that has none yet. The first call for a tile fixes its
    // alphaTest; later ones change nothing.
    auto start = [&](int tile, bool alphaTest) {
        if (!drawable[size_t(tile)] || batchOfTile[size_t(tile)] >= 0)
            return;
        batchOfTile[size_t(tile)] = int(m_batches.size());
        m_batches.push_back({tile, alphaTest, 0, 0});
        count.push_back(0);
    };
    // Calls visit(cube index, face) for each face that is drawn, in drawing order.
    auto forEachFace = [&](auto&& visit) {
        // The conditions here must match those of the counting loop below, or faces would be
        // written past the room reserved for their batch.
        for (size_t i = 0; i < cubes.size(); ++i) {
            const Block& b = cubes[i];
            if (!FaceTile::AnyTile(b))
                continue;
            if (pass == Pass::Lids) {
                if (FaceTile::Shows(b, CubeFace::Lid) && drawable[b.lid])
                    visit(i, CubeFace::Lid);
                continue;
            }
            auto side = [&](CubeFace face) {
                if (FaceTile::Shows(b, face) && drawable[FaceTile::Tile(b, face)])
                    visit(i, face);
            };
            side(CubeFace::TopSide);
            side(CubeFace::BottomSide);
            side(CubeFace::LeftSide);
            side(CubeFace::RightSide);
        }
    };
    for (size_t i = 0; i < cubes.size(); ++i) {
        const Block& b = cubes[i];
        if (!FaceTile::AnyTile(b))
            continue;
        if (pass == Pass::Lids) {
            if (FaceTile::Shows(b, CubeFace::Lid) && drawable[b.lid]) {
                start(b.lid, b.IsFlat());
                ++count[size_t(batchOfTile[b.lid])];
            }
            continue;
        }
        // Side batches start taking each block's tiles in the order top, bottom, right, left,
        // whether the face shows or not.
        for (const int tile : {b.top, b.bottom, b.right, b.left})
            if (tile != 0)
                start(tile, false);
        // Only faces that show are counted, so a tile found on hidden faces alone leaves an empty
        // batch.
        for (const CubeFace face : SideCubeFaces)
            if (FaceTile::Shows(b, face) && drawable[FaceTile::Tile(b, face)])
                ++count[size_t(batchOfTile[FaceTile::Tile(b, face)])];
    }
    uint32_t total = 0;
    for (size_t k = 0; k < m_batches.size(); ++k) {
        // Turns counts into places: counts of 3, 0 and 2 give starts at 0, 3 and 3 and a total of
        // 5. Each end begins at first and serves as the write position while the batch is filled.
        m_batches[k].first = m_batches[k].end = total;
        total += count[k];
    }
    m_faces.resize(total);
    m_vertices.resize(size_t(total) * 4);

    const CCubeGeometry& geometry = CCubeGeometry::Instance();
    const float Z = -float(z);
    // At least 1, so that the division below is defined for a region without rows.
    const auto rows = size_t(std::max(m_rows, 1));
    forEachFace([&](size_t i, CubeFace face) {
        const Block& b = cubes[i];
        // With 20 rows, cube 45 is column 2, row 5.
        const int column = int(i / rows), row = int(i % rows);
        Batch& batch = m_batches[size_t(batchOfTile[FaceTile::Tile(b, face)])];
        const uint32_t index = batch.end++;
        // Column and row are kept in a byte each, so a region may span at most 256 of either.
        m_faces[index] = {uint8_t(column), uint8_t(row), face, b.IsFlat()};
        const FaceQuad quad = geometry.BlockFaceQuad(b, face, region.CubeX(firstColumn + column),
                                                     region.CubeY(firstRow + row), Z);
        std::copy(quad.begin(), quad.end(), m_vertices.begin() + std::ptrdiff_t(index) * 4);
    });
}

LayerFaces::View::View(const LayerFaces& faces, const MapRegion& region, const ClipVolume& clip,
                       const std::optional<ClipVolume::Eye>& eye, const CubeBox& selection)
    : m_eye(eye) {
    // Rounded up so that a partial block counts: 40 columns make 3 blocks, the last 8 columns
    // wide.
    const int blockColumns = (faces.m_columns + BlockSide - 1) / BlockSide;
    m_blockRows = (faces.m_rows + BlockSide - 1) / BlockSide;
    m_blocks.resize(size_t(blockColumns) * size_t(m_blockRows));
    const float zTop = -float(faces.m_z);
    const float zBottom = zTop - 1.0f;
    const int firstColumn = region.FirstColumn();
    const int firstRow = region.FirstRow();
    // Starts as an empty range, which the blocks in view widen. If every block is outside, it
    // stays empty and Pick finds no face.
    m_firstColumn = faces.m_columns;
    m_endColumn = 0;
    for (int bc = 0; bc < blockColumns; ++bc) {
        const int c0 = bc * BlockSide;
        const int c1 = std::min(c0 + BlockSide, faces.m_columns);
        // CubeX gives a cube's centre, so half a cube is added at either end to take in the whole
        // block.
        const float xMin = region.CubeX(firstColumn + c0) - 0.5f;
        const float xMax = region.CubeX(firstColumn + c1 - 1) + 0.5f;
        for (int br = 0; br < m_blockRows; ++br) {
            const int r0 = br * BlockSide;
            const int r1 = std::min(r0 + BlockSide, faces.m_rows);
            const float yMin = region.CubeY(firstRow + r0) - 0.5f;
            const float yMax = region.CubeY(firstRow + r1 - 1) + 0.5f;
            const ClipVolume::Extent extent = clip.Classify(xMin, xMax, yMin, yMax, zBottom, zTop);
            m_blocks[size_t(bc) * size_t(m_blockRows) + size_t(br)] = extent;
            if (extent != ClipVolume::Extent::Outside) {
                m_firstColumn = std::min(m_firstColumn, c0);
                m_endColumn = std::max(m_endColumn, c1);
            }
        }
    }
    if (m_eye && faces.m_columns > 0 && faces.m_rows > 0) {
        // A face is dropped only when it turns away from the eye by far more than the rounding
        // of OpenGL's single-precision arithmetic over the farthest distance in the layer.
        double farthest = 0;
        const double xs[2] = {region.CubeX(firstColumn) - 0.5,
                              region.CubeX(firstColumn + faces.m_columns - 1) + 0.5};
        const double ys[2] = {region.CubeY(firstRow) - 0.5,
                              region.CubeY(firstRow + faces.m_rows - 1) + 0.5};
        // The farthest point of a box from the eye is one of its corners, so these eight are
        // enough.
        for (double x : xs)
            for (double y : ys)
                for (double z : {double(zTop), double(zBottom)}) {
                    const double dx = x - m_eye->point[0], dy = y - m_eye->point[1],
                                 dz = z - m_eye->point[2];
                    farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy + dz * dz));
                }
        // Grows with distance, as the rounding does: 50 units give a margin of 0.051.
        m_backMargin = 1e-3 * farthest + 1e-3;
    } else {
        m_eye.reset();
    }
    m_layerSelected = selection.z0 <= faces.m_z && faces.m_z <= selection.z1;
    // The selection in the layer's own columns and rows. The row bounds swap because rows run
    // against the map: with m_y0 at 100, map rows 90 to 95 become 5 to 10. The bounds may fall
    // outside the layer.
    m_selectedColumns[0] = int64_t(selection.x0) - faces.m_x0;
    m_selectedColumns[1] = int64_t(selection.x1) - faces.m_x0;
    m_selectedRows[0] = faces.m_y0 - int64_t(selection.y1);
    m_selectedRows[1] = faces.m_y0 - int64_t(selection.y0);
}

// Needs a view with an eye. Slopes lower only the top corners, so a side stays in its upright
// plane and one coordinate decides. For a top side at y = 12 and an eye at y = 10 the distance is
// -2; with a frontSign of 1 and a margin of 0.051 the face is dropped.
bool LayerFaces::FacesAway(size_t index, const View& view) const {
    // The outward normal of each side is along one axis, and the side lies in the plane of its
    // first vertex; the test is that normal against the way to the eye.
    const FaceVertex& v = m_vertices[index * 4];
    const std::array<double, 3>& eye = view.m_eye->point;
    double towardsEye = 0;
    switch (m_faces[index].face) {
    case CubeFace::TopSide:
        towardsEye = eye[1] - v.y;
        break;
    case CubeFace::BottomSide:
        towardsEye = v.y - eye[1];
        break;
    case CubeFace::LeftSide:
        towardsEye = v.x - eye[0];
        break;
    case CubeFace::RightSide:
        towardsEye = eye[0] - v.x;
        break;
    case CubeFace::Lid:
        return false;
    }
    return view.m_eye->frontSign * towardsEye < -view.m_backMargin;
}

// Works in two passes: the first lists the faces that stay, the second cuts them into runs.
// Whether the vertices must be copied is known only once the list is complete.
void LayerFaces::Pick(size_t batchIndex, const View& view, std::vector<Run>& runs,
                      std::vector<FaceVertex>& scratch) const {
    runs.clear();
    scratch.clear();
    // This list belongs to the object and is refilled by each call, so calls on one object must
    // not overlap.
    m_picked.clear();
    const Batch& batch = m_batches[batchIndex];
    // The faces of a batch go column by column: those of the columns in view lie together.
    const auto begin = m_faces.begin() + std::ptrdiff_t(batch.first);
    const auto end = m_faces.begin() + std::ptrdiff_t(batch.end);
    auto face = std::lower_bound(begin, end, view.m_firstColumn,
                                 [](const Face& f, int column) { return f.column < column; });
    bool contiguous = true;
    for (; face != end && face->column < view.m_endColumn; ++face) {
        const ClipVolume::Extent extent =
            view.m_blocks[size_t(face->column / BlockSide) * size_t(view.m_blockRows) +
                          size_t(face->row / BlockSide)];
        if (extent == ClipVolume::Extent::Outside)
            continue;
        const auto index = uint32_t(face - m_faces.begin());
        // Flat cubes are exempt from the back-face test. The block must lie wholly inside because
        // the sign test holds only for a polygon entirely in front of the eye.
        if (m_pass == Pass::Sides && !face->flat && extent == ClipVolume::Extent::Inside &&
            view.m_eye && FacesAway(index, view))
            continue;
        // A single gap, as in 8, 9, 11, sends the whole batch through scratch.
        if (!m_picked.empty() && m_picked.back() + 1 != index)
            contiguous = false;
        m_picked.push_back(index);
    }
    for (size_t k = 0; k < m_picked.size(); ++k) {
        const uint32_t index = m_picked[k];
        const Face& f = m_faces[index];
        const bool selected = view.m_layerSelected && view.m_selectedColumns[0] <= f.column &&
                              f.column <= view.m_selectedColumns[1] &&
                              view.m_selectedRows[0] <= f.row && f.row <= view.m_selectedRows[1];
        const bool flat = m_pass == Pass::Sides && f.flat;
        // Faces 8 and 9 without a gap start at vertex 32 of the layer's own array. In the list 8,
        // 9, 11 the last is the third copied and starts at vertex 8 of scratch.
        const auto first = int32_t(contiguous ? index * 4 : k * 4);
        // A new run begins wherever the selected or flat state changes, so the faces keep their
        // order and one state may return in several runs.
        if (runs.empty() || runs.back().selected != selected || runs.back().flat != flat)
            runs.push_back({!contiguous, first, 0, selected, flat});
        runs.back().count += 4;
        if (!contiguous) {
            const auto from = m_vertices.begin() + std::ptrdiff_t(index) * 4;
            scratch.insert(scratch.end(), from, from + 4);
        }
    }
}

} // namespace t7
