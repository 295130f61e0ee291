// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/GltfWriter.h"

#include "export/ModelMesh.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>

namespace t7 {

namespace {

// Packs each three bytes into the low 24 bits of v and takes four 6-bit digits from the top. A
// short last group leaves the missing bytes zero and writes = for their digits: the single byte
// 0x4D gives 19 and 16, so "TQ==".
std::string Base64(std::span<const uint8_t> bytes) {
    static constexpr char Digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (n > 1)
            v |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2)
            v |= bytes[i + 2];
        text += Digits[(v >> 18) & 63];
        text += Digits[(v >> 12) & 63];
        text += n > 1 ? Digits[(v >> 6) & 63] : '=';
        text += n > 2 ? Digits[v & 63] : '=';
    }
    return text;
}

// Never writes an image file: the image's own uri or buffer view stands.
bool KeepImage(const std::string*, const std::string*, const tinygltf::Image*, bool, std::string*,
               void*) {
    return false;
}

// Appends bytes to the buffer as a new view with target (0 for none); its index.
template <typename T>
int AddView(tinygltf::Model& model, const std::vector<T>& values, int target) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    // glTF wants an accessor's data aligned to its component size, 4 bytes for the floats and
    // 32-bit indices used here. A buffer of 10 bytes is padded with zeros to 12 before the view
    // starts, and the padding belongs to no view.
    data.resize((data.size() + 3) / 4 * 4, 0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const size_t at = data.size();
    data.resize(at + view.byteLength);
    // With no values, at equals the buffer's size, so data[at] would index past its end.
    if (view.byteLength > 0)
        std::memcpy(&data[at], values.data(), view.byteLength);
    model.bufferViews.push_back(view);
    return int(model.bufferViews.size() - 1);
}

// The accessor's byte offset stays 0, so it reads its view from the start. count is in elements of
// type, not in components: 12 floats of VEC3 are 4 elements.
int AddAccessor(tinygltf::Model& model, int view, int componentType, int type, size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return int(model.accessors.size() - 1);
}

tinygltf::Material MaterialFor(ModelFaces::Look look) {
    tinygltf::Material material;
    switch (look) {
    case ModelFaces::Look::Opaque:
        material.name = "opaque";
        break;
    case ModelFaces::Look::SeeThrough:
        material.name = "see-through";
        material.alphaMode = "MASK";
        break;
    case ModelFaces::Look::SeeThroughBothSides:
        material.name = "see-through, both sides";
        material.alphaMode = "MASK";
        material.doubleSided = true;
        break;
    }
    material.alphaCutoff = 0.5;
    // Texture 0 is the atlas, the one texture Encode adds. It is added after the materials, which
    // glTF allows because references are plain indexes resolved on the finished model.
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
    // glTF's default metallic factor is 1, so a reader that ignores the unlit extension would
    // otherwise show the tiles as metal.
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 1.0;
    // The view lights nothing: a tile shows its texels as they are.
    material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
    return material;
}

} // namespace

bool GltfWriter::Encode(const ModelMesh& mesh, std::span<const uint8_t> atlasPng, bool binary,
                        const std::string& generator, std::vector<uint8_t>& file,
                        std::string* reason) {
    auto fail = [&](const std::string& text) {
        if (reason)
            *reason = text;
        return false;
    };
    // A glTF mesh must have at least one primitive, so a mesh without parts cannot be written as a
    // valid file.
    if (mesh.Parts().empty())
        return fail("there is no face to write");

    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = generator;
    model.extensionsUsed.push_back("KHR_materials_unlit");
    // AddView appends to buffers[0], so the buffer must exist before the first part is added.
    model.buffers.resize(1);

    tinygltf::Mesh gltfMesh;
    for (const ModelMesh::Part& part : mesh.Parts()) {
        const size_t vertices = part.positions.size() / 3;
        const int positions =
            AddAccessor(model, AddView(model, part.positions, TINYGLTF_TARGET_ARRAY_BUFFER),
                        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices);
        // This reference holds only until the next AddAccessor, which may reallocate
        // model.accessors. The bounds must therefore be complete before the texture coordinates
        // are added.
        tinygltf::Accessor& bounds = model.accessors[size_t(positions)];
        // glTF requires the bounds of POSITION. Starting from the infinities lets the first vertex
        // set both: vertices (1, 2, 3) and (4, 0, 3) give the minimum (1, 0, 3) and the maximum
        // (4, 2, 3).
        bounds.minValues.assign(3, std::numeric_limits<double>::infinity());
        bounds.maxValues.assign(3, -std::numeric_limits<double>::infinity());
        for (size_t i = 0; i < part.positions.size(); ++i) {
            bounds.minValues[i % 3] = std::min<double>(bounds.minValues[i % 3], part.positions[i]);
            bounds.maxValues[i % 3] = std::max<double>(bounds.maxValues[i % 3], part.positions[i]);
        }
        const int uvs = AddAccessor(model, AddView(model, part.uvs, TINYGLTF_TARGET_ARRAY_BUFFER),
                                    TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, vertices);
        const int indices = AddAccessor(
            model, AddView(model, part.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, part.indices.size());

        // Each part gets its own material, even when two share a look, so a primitive and its
        // material have the same index.
        model.materials.push_back(MaterialFor(part.look));
        tinygltf::Primitive primitive;
        primitive.attributes["POSITION"] = positions;
        primitive.attributes["TEXCOORD_0"] = uvs;
        primitive.indices = indices;
        primitive.material = int(model.materials.size() - 1);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        gltfMesh.primitives.push_back(primitive);
    }
    gltfMesh.name = "map";
    model.meshes.push_back(gltfMesh);

    tinygltf::Image image;
    image.name = "atlas";
    // In binary glTF the PNG follows the geometry in the same buffer, with target 0 because it is
    // neither vertex nor index data. A buffer view carries no media type, so mimeType has to name
    // it.
    if (binary) {
        image.mimeType = "image/png";
        image.bufferView =
            AddView(model, std::vector<uint8_t>(atlasPng.begin(), atlasPng.end()), 0);
    } else {
        image.uri = "data:image/png;base64," + Base64(atlasPng);
    }
    model.images.push_back(image);
    tinygltf::Sampler sampler;
    // Nearest sampling without mipmaps keeps a texel from blending with its neighbours in the
    // atlas, which may belong to another tile.
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.minFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
    sampler.wrapS = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    model.samplers.push_back(sampler);
    tinygltf::Texture texture;
    texture.sampler = 0;
    texture.source = 0;
    model.textures.push_back(texture);

    tinygltf::Node node;
    node.name = "map";
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    tinygltf::TinyGLTF gltf;
    gltf.SetImageWriter(KeepImage, nullptr);
    std::ostringstream out;
    // The false turns off indented JSON. The stream is tested as well, so a failed write to it is
    // not taken for a finished file.
    if (!gltf.WriteGltfSceneToStream(&model, out, false, binary) || !out)
        return fail("the glTF library could not write the model");
    // The string serves only as a byte container; copying by iterators keeps the zero bytes of
    // binary glTF. file is first touched here, so a failure leaves its old contents.
    const std::string bytes = std::move(out).str();
    file.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace t7
