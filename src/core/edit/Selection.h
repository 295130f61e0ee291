// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/CubeBox.h"

#include <cstdint>

namespace t7 {

// The six one-cube moves of a selection; Raise goes towards layer 0 (the top), Lower away from it.
enum class SelectionMove { Up, Down, Left, Right, Raise, Lower };

// The box of cubes the editor acts on, and its moves. It starts as the column at (128, 128)
// through every layer.
struct Selection : CubeBox {
    constexpr Selection() : CubeBox{128, 128, 0, 128, 128, 5} {}
    // The box (ax, ay, az)-(bx, by, bz).
    constexpr Selection(int32_t ax, int32_t ay, int32_t az, int32_t bx, int32_t by, int32_t bz)
        : CubeBox{ax, ay, az, bx, by, bz} {}
    constexpr explicit Selection(const CubeBox& box) : CubeBox(box) {}

    // Whether move keeps the box's leading end inside the map (x, y 0..255, z 0..5). Only that
    // end is tested, so an empty selection may move its other end out of range.
    bool CanMove(SelectionMove move) const {
        switch (move) {
        case SelectionMove::Up:
            return y0 - 1 >= 0;
        case SelectionMove::Down:
            return y1 + 1 < 256;
        case SelectionMove::Left:
            return x0 - 1 >= 0;
        case SelectionMove::Right:
            return x1 + 1 < 256;
        case SelectionMove::Raise:
            return z0 - 1 >= 0;
        case SelectionMove::Lower:
            return z1 + 1 < 6;
        }
        return false;
    }

    // Moves both ends by one cube when CanMove(move) holds; returns whether it moved.
    bool Move(SelectionMove move) {
        if (!CanMove(move))
            return false;
        switch (move) {
        case SelectionMove::Up:
            --y0, --y1;
            break;
        case SelectionMove::Down:
            ++y0, ++y1;
            break;
        case SelectionMove::Left:
            --x0, --x1;
            break;
        case SelectionMove::Right:
            ++x0, ++x1;
            break;
        case SelectionMove::Raise:
            --z0, --z1;
            break;
        case SelectionMove::Lower:
            ++z0, ++z1;
            break;
        }
        return true;
    }

    // axis: 0 x, 1 y, 2 z; any other axis changes nothing. The value is stored unchecked.
    void SetStart(int axis, int32_t value) {
        if (int32_t* v = Field(axis, x0, y0, z0))
            *v = value;
    }
    void SetEnd(int axis, int32_t value) {
        if (int32_t* v = Field(axis, x1, y1, z1))
            *v = value;
    }

    friend bool operator==(const Selection&, const Selection&) = default;

private:
    static int32_t* Field(int axis, int32_t& x, int32_t& y, int32_t& z) {
        switch (axis) {
        case 0:
            return &x;
        case 1:
            return &y;
        case 2:
            return &z;
        default:
            return nullptr;
        }
    }
};

} // namespace t7
