// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MapExport.h"

#include "core/document/Version.h"
#include "core/format/AtomicFile.h"
#include "core/map/ProgressSink.h"
#include "export/GltfWriter.h"
#include "export/ModelFaces.h"
#include "export/ModelMesh.h"
#include "export/ObjWriter.h"
#include "render/PngWriter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace t7 {

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127; hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Steps progress on to position (of MapExport::ProgressSteps), a stage of the export done.
void StepTo(ProgressSink& progress, int& position, int to) {
    // position belongs to the caller and only grows, so successive calls advance by the
    // difference: from 80 to 128 is 48 steps.
    for (; position < to; ++position)
        progress.Advance();
}

} // namespace

std::optional<MapExport::Format> MapExport::FormatFor(const std::string& path) {
    // Only the part from the last dot counts: "town.v2.GLB" gives ".glb". A file named just ".obj"
    // has no extension for std::filesystem and so no format.
    const std::string extension = Lower(std::filesystem::path(path).extension().string());
    if (extension == ".glb")
        return Format::Glb;
    if (extension == ".gltf")
        return Format::Gltf;
    if (extension == ".obj")
        return Format::Obj;
    return std::nullopt;
}

std::vector<std::string> MapExport::FilesFor(const std::string& path) {
    // A path without a known format also comes back alone. For OBJ the order is fixed, as Export
    // picks the library as files[1] and the picture as files[2].
    if (FormatFor(path) != Format::Obj)
        return {path};
    // replace_extension changes the path it is called on, so each companion starts from its own
    // copy.
    std::filesystem::path mtl(path), png(path);
    return {path, mtl.replace_extension(".mtl").string(), png.replace_extension(".png").string()};
}

MapExport::Outcome MapExport::Export(const CityMap& map, const CZantStyle& style,
                                     const Options& options, const std::string& path,
                                     ProgressSink& progress, std::string* reason) {
    // Reset before anything can fail, so an early return does not leave the counts of the previous
    // export.
    m_triangles = 0;
    m_missingCars = 0;
    auto fail = [&](const std::string& text) {
        if (reason)
            *reason = text;
        return Outcome::Failed;
    };
    const std::optional<Format> format = FormatFor(path);
    if (!format)
        return fail("the file name must end in .glb, .gltf or .obj");
    const std::string generator = std::string("T7Win ") + VersionText;
    // Where each stage ends on the bar, about in proportion to its time for a whole map.
    constexpr int Collected = 80, Meshed = 128, Encoded = 144;
    // The stages take 80, 48, 16 and 112 of the 256 steps. The last 112 come only after the files
    // are replaced, so a failed or cancelled export never fills the bar.
    int position = 0;

    progress.SetMessageLine("Collecting the faces");
    ModelFaces faces;
    faces.Collect(map, style, options.box, options.objects);
    // Taken before the checks below, so the count is valid even when the export then fails or is
    // cancelled.
    m_missingCars = faces.MissingCars();
    StepTo(progress, position, Collected);
    if (faces.Faces().empty())
        return fail(options.box ? "no face is drawn in the box" : "no face of the map is drawn");
    if (progress.PollCancel())
        return Outcome::Cancelled;

    progress.SetMessageLine("Packing the textures");
    ModelMesh mesh;
    std::string why;
    if (!mesh.Build(faces.Faces(), *format == Format::Obj, &why))
        return fail(why);
    m_triangles = mesh.TriangleCount();
    StepTo(progress, position, Meshed);
    if (m_triangles == 0)
        return fail("every face drawn has no area");
    if (progress.PollCancel())
        return Outcome::Cancelled;

    progress.SetMessageLine("Encoding the texture");
    const TextureAtlas& atlas = mesh.Atlas();
    // The same PNG serves every format: embedded in the two glTF forms, a file of its own for OBJ.
    // An empty result is the sign of failure.
    const std::vector<uint8_t> png = PngWriter::EncodeRgba(
        atlas.Width(), atlas.Height(), atlas.Rgba(), PngWriter::SmallestLevel, &why);
    if (png.empty())
        return fail("cannot encode the texture: " + why);
    StepTo(progress, position, Encoded);
    if (progress.PollCancel())
        return Outcome::Cancelled;

    progress.SetMessageLine("Writing " + std::filesystem::path(path).filename().string());
    const std::vector<std::string> files = FilesFor(path);
    std::vector<std::vector<uint8_t>> contents;
    if (*format == Format::Obj) {
        // The OBJ files refer to each other by bare file name, so the three can be moved together
        // to another directory.
        const auto name = [](const std::string& file) {
            return std::filesystem::path(file).filename().string();
        };
        // contents must follow the order of FilesFor, because the loop below pairs files[i] with
        // contents[i].
        contents.push_back(Bytes(ObjWriter::Obj(mesh, name(files[1]), generator)));
        contents.push_back(Bytes(ObjWriter::Mtl(mesh, name(files[2]), generator)));
        contents.push_back(png);
    } else {
        contents.emplace_back();
        if (!GltfWriter::Encode(mesh, png, *format == Format::Glb, generator, contents.back(),
                                &why))
            return fail(why);
    }
    std::vector<AtomicFile::Contents> writes;
    for (size_t i = 0; i < files.size(); ++i)
        writes.push_back({files[i], contents[i]});
    // The last chance to cancel: once the replacing begins, the outcome is either Written or
    // Failed.
    if (progress.PollCancel())
        return Outcome::Cancelled;
    if (!AtomicFile::ReplaceAll(writes, &why))
        return fail(why);
    StepTo(progress, position, ProgressSteps);
    return Outcome::Written;
}

} // namespace t7
