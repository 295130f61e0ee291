// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ObjWriter.h"

#include "export/ModelMesh.h"

#include <charconv>

namespace t7 {

namespace {

// Formats a built mesh as the text of an OBJ file and of its MTL library, both returned as
// strings. Both walk the mesh's parts and take material names from one function, so each usemtl in
// the OBJ has its newmtl in the MTL. Numbers go through to_chars, which ignores the locale, so the
// decimal separator stays a point.
const char* MaterialName(ModelFaces::Look look) {
    switch (look) {
    case ModelFaces::Look::Opaque:
        return "opaque";
    case ModelFaces::Look::SeeThrough:
        return "see-through";
    case ModelFaces::Look::SeeThroughBothSides:
        return "see-through-both-sides";
    }
    return "opaque";
}

// The shortest text that reads back as value.
void Append(std::string& text, float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

// A 64-bit number has at most 20 digits, so the buffer cannot run out.
void Append(std::string& text, uint64_t value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace

std::string ObjWriter::Obj(const ModelMesh& mesh, const std::string& mtlName,
                           const std::string& generator) {
    std::string text = "# " + generator +
                       "\n# +X the map's columns, +Y up, +Z its rows; a unit "
                       "is a cube\nmtllib " +
                       mtlName + "\n";
    uint64_t base = 1; // OBJ numbers vertices from 1 across the whole file
    for (const ModelMesh::Part& part : mesh.Parts()) {
        const char* name = MaterialName(part.look);
        text += std::string("g ") + name + "\nusemtl " + name + "\n";
        const size_t vertices = part.positions.size() / 3;
        for (size_t i = 0; i < vertices; ++i) {
            text += "v ";
            Append(text, part.positions[i * 3]);
            text += ' ';
            Append(text, part.positions[i * 3 + 1]);
            text += ' ';
            Append(text, part.positions[i * 3 + 2]);
            text += "\nvt ";
            // OBJ counts v from the picture's bottom.
            Append(text, part.uvs[i * 2]);
            text += ' ';
            Append(text, 1.0f - part.uvs[i * 2 + 1]);
            text += '\n';
        }
        for (size_t i = 0; i < part.indices.size(); i += 3) {
            text += 'f';
            for (size_t k = 0; k < 3; ++k) {
                // Part indices count from 0 in each part, while OBJ numbers run on through the
                // file. After a first part of 4 vertices base is 5, so index 0 of the second part
                // is written as 5/5. One number serves for both position and texture coordinate
                // because v and vt lines are written in pairs.
                const uint64_t n = base + part.indices[i + k];
                text += ' ';
                Append(text, n);
                text += '/';
                Append(text, n);
            }
            text += '\n';
        }
        // Moved on only after the part's faces, which still need the number of its own first
        // vertex.
        base += vertices;
    }
    return text;
}

std::string ObjWriter::Mtl(const ModelMesh& mesh, const std::string& pngName,
                           const std::string& generator) {
    std::string text = "# " + generator + "\n";
    for (const ModelMesh::Part& part : mesh.Parts()) {
        // Colour from the texture alone, no lighting (illumination model 0).
        text += std::string("\nnewmtl ") + MaterialName(part.look) +
                "\nKa 0 0 0\nKd 1 1 1\nKs 0 0 0\nd 1\nillum 0\nmap_Kd " + pngName + "\n";
        // Opaque entries have alpha 255 throughout the atlas, so their material needs no cut-out
        // map.
        if (part.look != ModelFaces::Look::Opaque)
            text += "map_d " + pngName + "\n";
    }
    return text;
}

} // namespace t7
