// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixtures/PngDecoder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

// A model file read back by other code than wrote it: glTF and binary glTF through tinygltf's
// loader (its images through stb_image), OBJ and MTL by a plain reader of their lines.
struct ModelFile {
    struct Part {
        std::string material;
        bool masked = false;      // texels of alpha below one half are cut out
        bool doubleSided = false; // drawn from the back too
        std::vector<std::array<float, 3>> positions;
        std::vector<std::array<float, 2>> uvs; // v from the picture's top
        std::vector<uint32_t> indices;         // three a triangle
    };
    std::vector<Part> parts;
    PngDecoder::Rgba atlas;
    // The glTF sampler's filters (0 for an OBJ file, which has none).
    int magFilter = 0;
    int minFilter = 0;
    std::vector<std::string> extensionsUsed;

    size_t Triangles() const;

    // Reads path by its extension (.glb, .gltf or .obj); false, with why, when that fails.
    static bool Read(const std::string& path, ModelFile& model, std::string& why);
};

} // namespace t7
