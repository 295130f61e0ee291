// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/CubeBox.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace t7 {

class CZantStyle;
class CityMap;
class ProgressSink;

// Writes a map, or a box of it, as a 3D model: the faces the map view draws (every layer
// shown), optionally with the objects' and cars' sprites, textured from one atlas picture, as
// binary glTF, glTF JSON or Wavefront OBJ. Every file is replaced only once all of them are
// complete, as a map save does.
class MapExport {
public:
    enum class Format { Glb, Gltf, Obj };
    // The format the extension of path's file name asks for (.glb, .gltf or .obj, any case).
    static std::optional<Format> FormatFor(const std::string& path);
    // What an export to path writes: path, and for OBJ its material library and its picture,
    // the extension replaced by .mtl and .png.
    static std::vector<std::string> FilesFor(const std::string& path);

    struct Options {
        std::optional<CubeBox> box; // only the cubes (and objects) in it; the whole map without
        bool objects = false;       // the objects' and cars' sprites too
    };

    enum class Outcome { Written, Failed, Cancelled };
    // Export steps progress this many times, as a save does.
    static constexpr int ProgressSteps = 256;

    // Writes the model of map drawn with style to path, in the format its name asks for. On
    // Failed or Cancelled no file has changed and reason (when given) says why it failed.
    Outcome Export(const CityMap& map, const CZantStyle& style, const Options& options,
                   const std::string& path, ProgressSink& progress, std::string* reason = nullptr);

    // What the last export held: its triangles, and the cars left out for want of a record.
    size_t Triangles() const { return m_triangles; }
    int MissingCars() const { return m_missingCars; }

private:
    size_t m_triangles = 0;
    int m_missingCars = 0;
};

} // namespace t7
