// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ModelFile.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace t7 {

namespace {

// Loads glTF and OBJ files into the one ModelFile form, so that tests can compare formats alike.
// Read picks a reader by extension: ReadGltf lets tinygltf parse the file and copies the arrays
// out through ReadAccessor, while ReadObj goes through the OBJ, then its material library, then
// the picture that names. Both give parts of indexed triangles with v counted from the picture's
// top. Content outside the narrow form they expect ends the read with false and a reason, and the
// model may then be partly filled.
template <typename T>
bool ReadAccessor(const tinygltf::Model& model, int index, size_t components, std::vector<T>& out,
                  std::string& why) {
    const tinygltf::Accessor& accessor = model.accessors.at(size_t(index));
    const tinygltf::BufferView& view = model.bufferViews.at(size_t(accessor.bufferView));
    const std::vector<unsigned char>& data = model.buffers.at(size_t(view.buffer)).data;
    // The size rests on T and components, so the caller must ask for what the file stores. Four
    // positions of three floats take 4 * 3 * 4 = 48 bytes.
    const size_t bytes = accessor.count * components * sizeof(T);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // A stride of 0 means tightly packed in glTF, and a stride equal to the element's size comes
    // to the same. Any other leaves gaps that the single memcpy below would take for values.
    if (view.byteStride != 0 && view.byteStride != components * sizeof(T)) {
        why = "interleaved accessor";
        return false;
    }
    // The range must end within the buffer and within its view, since a view can be shorter than
    // the buffer it lies in.
    if (start + bytes > data.size() || accessor.byteOffset + bytes > view.byteLength) {
        why = "accessor past its buffer";
        return false;
    }
    out.resize(accessor.count * components);
    std::memcpy(out.data(), &data[start], bytes);
    return true;
}

bool ReadGltf(const std::string& path, bool binary, ModelFile& model, std::string& why) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string warning;
    const bool read = binary ? loader.LoadBinaryFromFile(&gltf, &why, &warning, path)
                             : loader.LoadASCIIFromFile(&gltf, &why, &warning, path);
    if (!read)
        return false;
    // The loader can succeed and still warn. A warning counts as a failure here, so an export has
    // to load without any.
    if (!warning.empty()) {
        why = "warning: " + warning;
        return false;
    }
    model.extensionsUsed = gltf.extensionsUsed;
    // ModelFile has room for one atlas and one pair of filters, so a second image or sampler could
    // not be represented.
    if (gltf.images.size() != 1 || gltf.textures.size() != 1 || gltf.samplers.size() != 1) {
        why = "not one image, texture and sampler";
        return false;
    }
    const tinygltf::Image& image = gltf.images[0];
    if (image.component != 4 || image.bits != 8) {
        why = "the image is not 8-bit RGBA";
        return false;
    }
    model.atlas.width = image.width;
    model.atlas.height = image.height;
    model.atlas.bytes = image.image;
    model.magFilter = gltf.samplers[0].magFilter;
    model.minFilter = gltf.samplers[0].minFilter;
    for (const tinygltf::Mesh& mesh : gltf.meshes)
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            ModelFile::Part part;
            const tinygltf::Material& material = gltf.materials.at(size_t(primitive.material));
            part.material = material.name;
            part.masked = material.alphaMode == "MASK";
            part.doubleSided = material.doubleSided;
            // With one texture in the file, index 0 is the sole valid choice; a material without a
            // texture has -1 and is refused too.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES ||
                material.pbrMetallicRoughness.baseColorTexture.index != 0) {
                why = "a primitive that is not textured triangles";
                return false;
            }
            std::vector<float> positions, uvs;
            if (!ReadAccessor(gltf, primitive.attributes.at("POSITION"), 3, positions, why) ||
                !ReadAccessor(gltf, primitive.attributes.at("TEXCOORD_0"), 2, uvs, why) ||
                !ReadAccessor(gltf, primitive.indices, 1, part.indices, why))
                return false;
            for (size_t i = 0; i + 2 < positions.size(); i += 3)
                part.positions.push_back({positions[i], positions[i + 1], positions[i + 2]});
            for (size_t i = 0; i + 1 < uvs.size(); i += 2)
                part.uvs.push_back({uvs[i], uvs[i + 1]});
            model.parts.push_back(std::move(part));
        }
    return true;
}

bool ReadObj(const std::string& path, ModelFile& model, std::string& why) {
    // The OBJ names its material library, and that its picture, relative to the OBJ's own folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::ifstream obj(path);
    if (!obj) {
        why = "cannot open " + path;
        return false;
    }
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 2>> uvs;
    std::map<std::string, ModelFile::Part> parts;
    std::vector<std::string> order;
    std::string mtllib, line;
    ModelFile::Part* part = nullptr;
    // Each part gets the vertices its faces use, numbered in the order met.
    std::map<std::pair<std::string, std::pair<long, long>>, uint32_t> numbers;
    std::string material;
    while (std::getline(obj, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "mtllib") {
            words >> mtllib;
        } else if (word == "v") {
            std::array<float, 3> v{};
            words >> v[0] >> v[1] >> v[2];
            positions.push_back(v);
        } else if (word == "vt") {
            std::array<float, 2> t{};
            words >> t[0] >> t[1];
            // OBJ counts v from the bottom of the picture and ModelFile from the top, so 0.25
            // becomes 0.75.
            uvs.push_back({t[0], 1.0f - t[1]});
        } else if (word == "usemtl") {
            words >> material;
            // The map sorts by name, so the order of first use is kept apart. A material named
            // again later goes on with the part it already has.
            if (!parts.count(material))
                order.push_back(material);
            // Pointers to std::map elements stay valid when others are inserted, so part can be
            // kept from line to line.
            part = &parts[material];
            part->material = material;
        } else if (word == "f") {
            if (!part) {
                why = "a face before any usemtl";
                return false;
            }
            std::string corner;
            int corners = 0;
            while (words >> corner) {
                long v = 0, t = 0;
                char slash = 0;
                std::istringstream pair(corner);
                // OBJ counts from 1, so 0 and negative numbers are refused, as is a number past
                // the v or vt lines read so far.
                if (!(pair >> v >> slash >> t) || slash != '/' || v < 1 || t < 1 ||
                    size_t(v) > positions.size() || size_t(t) > uvs.size()) {
                    why = "bad face corner " + corner;
                    return false;
                }
                // OBJ numbers positions and texture places separately, but a part has one index
                // for both. Corners 1/1 and 1/2 therefore become two vertices at the same
                // position, while a second 1/1 under the same material reuses the first.
                const auto key = std::make_pair(material, std::make_pair(v, t));
                auto found = numbers.find(key);
                if (found == numbers.end()) {
                    // The new vertex's number is the count before it is added, so this has to come
                    // before the push_back.
                    found = numbers.emplace(key, uint32_t(part->positions.size())).first;
                    part->positions.push_back(positions[size_t(v - 1)]);
                    part->uvs.push_back(uvs[size_t(t - 1)]);
                }
                part->indices.push_back(found->second);
                ++corners;
            }
            if (corners != 3) {
                why = "a face that is not a triangle";
                return false;
            }
        }
    }
    std::ifstream mtl(folder / mtllib);
    if (mtllib.empty() || !mtl) {
        why = "no material library " + mtllib;
        return false;
    }
    // The OBJ has been read to its end, so map_d can be matched to the materials it uses; one it
    // never named is skipped. If several map_Kd lines occur, the last one gives the picture.
    std::string picture, current;
    while (std::getline(mtl, line)) {
        std::istringstream words(line);
        std::string word, value;
        words >> word >> value;
        if (word == "newmtl")
            current = value;
        else if (word == "map_Kd")
            picture = value;
        else if (word == "map_d" && parts.count(current))
            parts[current].masked = true;
    }
    std::ifstream png(folder / picture, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)),
                                     std::istreambuf_iterator<char>());
    const auto atlas = PngDecoder::DecodeRgba(bytes, why);
    if (!atlas)
        return false;
    model.atlas = *atlas;
    // Moves the parts out in order of first use, not in the map's order by name.
    for (const std::string& name : order)
        model.parts.push_back(std::move(parts[name]));
    return true;
}

} // namespace

size_t ModelFile::Triangles() const {
    size_t count = 0;
    for (const Part& part : parts)
        count += part.indices.size() / 3;
    return count;
}

bool ModelFile::Read(const std::string& path, ModelFile& model, std::string& why) {
    // The readers append to parts, so whatever an earlier read left in model is cleared first.
    model = ModelFile();
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".glb" || extension == ".gltf")
        return ReadGltf(path, extension == ".glb", model, why);
    if (extension == ".obj")
        return ReadObj(path, model, why);
    why = "unknown extension";
    return false;
}

} // namespace t7
