#pragma once

#include <cstdint>

namespace t7 {

// The inclusive box of cubes (x0, y0, z0)-(x1, y1, z1) the editor acts on; empty when any start
// exceeds its end.
struct Selection {
    int32_t x0 = 128, y0 = 128, z0 = 0;
    int32_t x1 = 128, y1 = 128, z1 = 5;

    bool IsEmpty() const { return x0 > x1 || y0 > y1 || z0 > z1; }
    bool Contains(int x, int y, int z) const {
        return x0 <= x && x <= x1 && y0 <= y && y <= y1 && z0 <= z && z <= z1;
    }

    friend bool operator==(const Selection&, const Selection&) = default;
};

} // namespace t7
