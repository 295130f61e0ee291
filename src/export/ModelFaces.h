// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/CubeBox.h"
#include "render/CCubeGeometry.h"

#include <optional>
#include <vector>

namespace t7 {

class CDibImage32;
class CZantStyle;
class CityMap;

// The faces the map view draws of a box of the map, every layer shown, and optionally the
// sprites of its objects and cars, as the renderer builds them, moved into model coordinates:
// +X along the map's columns, +Y up, +Z along its rows, one unit a cube, so that cube (x, y, z)
// fills x..x+1, 5-z..6-z, y..y+1.
class ModelFaces {
public:
    // How the view draws a face: with every texel, or with the see-through texels left out and
    // from one side or from both.
    enum class Look { Opaque, SeeThrough, SeeThroughBothSides };

    struct Face {
        // The quad in the renderer's winding, counter-clockwise seen from the side it is drawn
        // from; s and t as the renderer gives them, t = 1 at the image's top row.
        FaceQuad quad;
        const CDibImage32* image;
        Look look;
    };

    // Replaces the faces with those of the cubes of box (clipped to the grid; the whole grid
    // when there is none) in the renderer's order: layers from the lowest, lids then sides,
    // grouped by tile. With objects, then the sprites of the objects and cars in stored order:
    // every one, or with a box those whose cube (x / 64, y / 64, z / 64) lies in it. As in the
    // view, cubes need a style with lid and side tiles, and sprites one with object records.
    void Collect(const CityMap& map, const CZantStyle& style, const std::optional<CubeBox>& box,
                 bool objects);

    const std::vector<Face>& Faces() const { return m_faces; }
    // Cars left out since the style has no record for their index.
    int MissingCars() const { return m_missingCars; }

private:
    std::vector<Face> m_faces;
    int m_missingCars = 0;
};

} // namespace t7
