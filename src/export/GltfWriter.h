// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class ModelMesh;

// Writes a mesh as glTF 2.0 through tinygltf: one mesh of one node, a material for each part
// (unlit, the see-through ones masked at the view's alpha test, double-sided where the view draws
// both sides) and the atlas sampled to the nearest texel.
class GltfWriter {
public:
    // The whole file: binary glTF (the JSON and one buffer holding the geometry and the atlas
    // PNG), or glTF JSON with the buffer and the PNG as data URIs. False, with reason, when the
    // mesh has no triangle or the library fails.
    static bool Encode(const ModelMesh& mesh, std::span<const uint8_t> atlasPng, bool binary,
                       const std::string& generator, std::vector<uint8_t>& file,
                       std::string* reason = nullptr);
};

} // namespace t7
