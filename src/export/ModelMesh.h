// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ModelFaces.h"
#include "export/TextureAtlas.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

// A model's faces as indexed triangles, one part for each look, textured from one atlas: each
// quad becomes the two triangles the view draws it as, less any without area.
class ModelMesh {
public:
    // The largest side of the atlas picture, which any current graphics card can load.
    static constexpr int MaxAtlasSide = 8192;

    struct Part {
        ModelFaces::Look look;
        std::vector<float> positions;  // x, y, z a vertex
        std::vector<float> uvs;        // u, v a vertex, in the atlas, v from its top
        std::vector<uint32_t> indices; // three a triangle, counter-clockwise seen from its front
    };

    // Makes the parts and the atlas of faces. With bothWindings a face the view draws from both
    // sides also gets its triangles wound the other way, for formats that cannot mark a
    // material double-sided. False, with reason, when the textures do not fit in the atlas.
    bool Build(std::span<const ModelFaces::Face> faces, bool bothWindings,
               std::string* reason = nullptr);

    // The parts that hold a triangle, in the order opaque, see-through, see-through from both
    // sides.
    const std::vector<Part>& Parts() const { return m_parts; }
    const TextureAtlas& Atlas() const { return m_atlas; }
    size_t TriangleCount() const;

private:
    std::vector<Part> m_parts;
    TextureAtlas m_atlas;
};

} // namespace t7
