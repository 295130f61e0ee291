// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ModelMesh.h"

#include <array>

namespace t7 {

namespace {

// Turns a list of drawn faces into indexed triangle parts that share one texture atlas. Build
// first enters the faces' images in the atlas and packs it, because texture coordinates depend on
// the final places and picture size, and then walks the faces once for each look. A triangle whose
// cross product is practically zero is left out, and its corners are stored only if the quad's
// other triangle needs them.
bool HasArea(const FaceQuad& quad, const std::array<int, 3>& triangle) {
    const FaceVertex& a = quad[size_t(triangle[0])];
    const FaceVertex& b = quad[size_t(triangle[1])];
    const FaceVertex& c = quad[size_t(triangle[2])];
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return nx * nx + ny * ny + nz * nz > 1e-18;
}

} // namespace

bool ModelMesh::Build(std::span<const ModelFaces::Face> faces, bool bothWindings,
                      std::string* reason) {
    // The old result goes first, so a failed pack leaves no parts behind.
    m_parts.clear();
    m_atlas = TextureAtlas();
    std::vector<int> entries;
    entries.reserve(faces.size());
    for (const ModelFaces::Face& face : faces)
        entries.push_back(m_atlas.Add(*face.image, face.look != ModelFaces::Look::Opaque));
    // No faces means nothing to pack: the call succeeds with no parts.
    if (!faces.empty() && !m_atlas.Pack(MaxAtlasSide, reason))
        return false;

    constexpr ModelFaces::Look Looks[] = {ModelFaces::Look::Opaque, ModelFaces::Look::SeeThrough,
                                          ModelFaces::Look::SeeThroughBothSides};
    for (const ModelFaces::Look look : Looks) {
        Part part{look, {}, {}, {}};
        for (size_t f = 0; f < faces.size(); ++f) {
            const ModelFaces::Face& face = faces[f];
            if (face.look != look)
                continue;
            // Only the vertices of triangles with area, each once.
            std::array<int64_t, 4> index{-1, -1, -1, -1};
            // Appends a corner at its first use and remembers its number, so a quad with both
            // triangles stores four vertices for six indices. Numbers count from the start of this
            // part.
            auto vertex = [&](int k) {
                int64_t& i = index[size_t(k)];
                if (i < 0) {
                    const FaceVertex& v = face.quad[size_t(k)];
                    i = int64_t(part.positions.size() / 3);
                    part.positions.insert(part.positions.end(), {v.x, v.y, v.z});
                    const std::array<float, 2> uv = m_atlas.Uv(entries[f], v.s, v.t);
                    part.uvs.insert(part.uvs.end(), {uv[0], uv[1]});
                }
                return uint32_t(i);
            };
            for (const std::array<int, 3>& triangle : QuadTriangles) {
                if (!HasArea(face.quad, triangle))
                    continue;
                const uint32_t a = vertex(triangle[0]), b = vertex(triangle[1]),
                               c = vertex(triangle[2]);
                part.indices.insert(part.indices.end(), {a, b, c});
                // Swapping the last two corners reverses the winding: 0, 1, 3 is followed by 0, 3,
                // 1 on the same vertices.
                if (bothWindings && look == ModelFaces::Look::SeeThroughBothSides)
                    part.indices.insert(part.indices.end(), {a, c, b});
            }
        }
        if (!part.indices.empty())
            m_parts.push_back(std::move(part));
    }
    return true;
}

size_t ModelMesh::TriangleCount() const {
    size_t count = 0;
    for (const Part& part : m_parts)
        count += part.indices.size() / 3;
    return count;
}

} // namespace t7
