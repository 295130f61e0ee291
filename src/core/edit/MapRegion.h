// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"
#include "core/map/CubeBox.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace t7 {

// The block of map columns and rows that drawing and picking take for a viewing state, and where
// each cube of it lies in world units.
struct MapRegion {
    int x0 = 0; // first column (c = 0)
    int y0 = 0; // first row (r = 0); rows run y0, y0 - 1, ...
    int columns = 0;
    int rows = 0;
    float halfX = 0.0f;
    float halfY = 0.0f;

    // Larger counts than the view allows are kept (only map columns are ever visited), up to a
    // bound that keeps every sum in range.
    static constexpr int MaxExtent = 1 << 20;

    static MapRegion FromView(const ViewState& view) {
        MapRegion region;
        region.columns = std::clamp(view.columnsDrawn, 0, MaxExtent);
        region.rows = std::clamp(view.rowsDrawn, 0, MaxExtent);
        region.x0 = TruncatedCamera(view.cameraX) - view.columnsDrawn / 2;
        region.y0 = TruncatedCamera(view.cameraY) - view.rowsDrawn / 2;
        region.halfX = float(view.columnsDrawn) * 0.5f;
        region.halfY = float(view.rowsDrawn) * 0.5f;
        return region;
    }

    // The range of c (and of r) whose columns (rows) lie inside the map: [first, end).
    int FirstColumn() const { return std::clamp(-x0, 0, columns); }
    int EndColumn() const { return std::clamp(256 - x0, FirstColumn(), columns); }
    int FirstRow() const { return std::clamp(y0 - 255, 0, rows); }
    int EndRow() const { return std::clamp(y0 + 1, FirstRow(), rows); }

    float CubeX(int c) const { return float(c) - halfX; }
    float CubeY(int r) const { return float(r) - halfY; }

    // Calls visit(block, x, y, X, Y) for each cube of layer z (0..5) in both the region and the
    // map, column by column and down each column's rows; (X, Y) is the cube's centre.
    template <typename Visit> void ForEachCube(const MapGrid& grid, int z, Visit&& visit) const {
        for (int c = FirstColumn(); c < EndColumn(); ++c) {
            const int x = x0 + c;
            const float X = CubeX(c);
            for (int r = FirstRow(); r < EndRow(); ++r) {
                const int y = y0 - r;
                visit(grid.At(x, y, z), x, y, X, CubeY(r));
            }
        }
    }

    // Where a map object with raw position (px, py, pz), in 1/64 cube units, is drawn.
    float ObjectX(uint16_t px) const { return float(px) / 64.0f - float(x0) - halfX; }
    float ObjectY(uint16_t py) const { return float(y0) - float(py) / 64.0f - halfY; }
    static float ObjectZ(uint16_t pz) { return 0.25f - float(pz) / 64.0f; }
    // An object's rotation (1024 units a turn) in degrees.
    static float ObjectAngle(uint16_t rotation) { return float(rotation) * 0.3515625f; }

    // The outline box of a box of cubes (the selection) in world units.
    struct Box {
        float xMin, xMax, yMin, yMax, zTop, zBottom;
    };
    Box OutlineBox(const CubeBox& s) const {
        return {float(double(s.x0) - x0 - halfX - 0.5),
                float(double(s.x1) - x0 - halfX + 0.5),
                float(double(y0) - s.y1 - halfY - 0.5),
                float(double(y0) - s.y0 - halfY + 0.5),
                float(-double(s.z0)),
                float(-double(s.z1) - 1.0)};
    }

    // Objects are drawn one column and one row beyond the cubes.
    bool HoldsObjectAt(int column, int row) const {
        return int64_t(x0) <= column && column <= int64_t(x0) + columns &&
               int64_t(y0) - rows <= row && row <= y0;
    }

private:
    // The camera position truncated towards zero; values far outside the map are held where
    // they still put the whole region off the map, so the arithmetic cannot overflow.
    static int TruncatedCamera(float v) {
        if (std::isnan(v))
            return -100000;
        return int(std::clamp(std::trunc(v), -100000.0f, 100000.0f));
    }
};

} // namespace t7
