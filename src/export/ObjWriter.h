// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace t7 {

class ModelMesh;

// Writes a mesh as a Wavefront OBJ file with its MTL material library: a group for each part,
// its material unlit and textured from the atlas PNG, the see-through ones cut out by the
// PNG's alpha.
class ObjWriter {
public:
    // The OBJ text, naming the material library mtlName (a file beside it).
    static std::string Obj(const ModelMesh& mesh, const std::string& mtlName,
                           const std::string& generator);
    // The MTL text, naming the atlas picture pngName (a file beside it).
    static std::string Mtl(const ModelMesh& mesh, const std::string& pngName,
                           const std::string& generator);
};

} // namespace t7
