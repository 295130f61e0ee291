// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/MapGrid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace t7 {

// The inclusive box of cubes (x0, y0, z0)-(x1, y1, z1) that every selection, edit, clipboard
// block and tool works on; empty when any start exceeds its end. Values are stored unchecked,
// so a box may reach outside the grid; its extents are 64-bit so no box overflows them.
struct CubeBox {
    int32_t x0 = 0, y0 = 0, z0 = 0;
    int32_t x1 = -1, y1 = -1, z1 = -1;

    // The one cube (x, y, z).
    static constexpr CubeBox Cube(int32_t x, int32_t y, int32_t z) { return {x, y, z, x, y, z}; }
    // The box with its lowest corner at (x, y, z) and extents nx, ny, nz; empty when an extent
    // is below 1. An end past the 32-bit range is held at its limit.
    static constexpr CubeBox FromCorner(int32_t x, int32_t y, int32_t z, int64_t nx, int64_t ny,
                                        int64_t nz) {
        if (nx < 1 || ny < 1 || nz < 1)
            return {};
        return {x, y, z, End(x, nx), End(y, ny), End(z, nz)};
    }
    static constexpr CubeBox WholeGrid() {
        return {0, 0, 0, MapGrid::Width - 1, MapGrid::Height - 1, MapGrid::Layers - 1};
    }

    constexpr bool IsEmpty() const { return x0 > x1 || y0 > y1 || z0 > z1; }
    constexpr bool Contains(int64_t x, int64_t y, int64_t z) const {
        return x0 <= x && x <= x1 && y0 <= y && y <= y1 && z0 <= z && z <= z1;
    }
    // Whether the box holds a cube and lies wholly inside the grid.
    constexpr bool InsideGrid() const { return !IsEmpty() && WholeGrid().Holds(*this); }
    // Whether every cube of other lies in this box; an empty other always does.
    constexpr bool Holds(const CubeBox& other) const {
        return other.IsEmpty() ||
               (Contains(other.x0, other.y0, other.z0) && Contains(other.x1, other.y1, other.z1));
    }

    // Extents along x, y and z; 0 for an empty box.
    constexpr int64_t Nx() const { return IsEmpty() ? 0 : int64_t(x1) - x0 + 1; }
    constexpr int64_t Ny() const { return IsEmpty() ? 0 : int64_t(y1) - y0 + 1; }
    constexpr int64_t Nz() const { return IsEmpty() ? 0 : int64_t(z1) - z0 + 1; }
    // Nx x Ny x Nz: 0 for an empty box.
    constexpr uint64_t CubeCount() const {
        return uint64_t(Nx()) * uint64_t(Ny()) * uint64_t(Nz());
    }

    // The cubes of both boxes (an empty box when they share none).
    constexpr CubeBox Intersected(const CubeBox& other) const {
        if (IsEmpty() || other.IsEmpty())
            return {};
        const CubeBox cut{std::max(x0, other.x0), std::max(y0, other.y0), std::max(z0, other.z0),
                          std::min(x1, other.x1), std::min(y1, other.y1), std::min(z1, other.z1)};
        return cut.IsEmpty() ? CubeBox{} : cut;
    }
    // The cubes of the box that lie inside the grid.
    constexpr CubeBox ClippedToGrid() const { return Intersected(WholeGrid()); }
    // The smallest box holding both; an empty box adds nothing.
    constexpr CubeBox United(const CubeBox& other) const {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::min(z0, other.z0),
                std::max(x1, other.x1), std::max(y1, other.y1), std::max(z1, other.z1)};
    }

    friend constexpr bool operator==(const CubeBox&, const CubeBox&) = default;

private:
    static constexpr int32_t End(int32_t start, int64_t extent) {
        return int32_t(
            std::min<int64_t>(int64_t(start) + extent - 1, std::numeric_limits<int32_t>::max()));
    }
};

} // namespace t7
