// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleTilePainting.h"

#include <algorithm>

namespace t7::sample {

// Reads and paints the bytes of a tile stored row by row, pixel (x, y) at index y * N + x. At
// moves an outside coordinate to the nearest edge pixel, whereas Rect leaves outside pixels out.
uint8_t& At(Tile& t, int x, int y) {
    return t[size_t(std::clamp(y, 0, N - 1)) * N + size_t(std::clamp(x, 0, N - 1))];
}

void Fill(Tile& t, const std::function<uint8_t(int, int)>& f) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            t[size_t(y) * N + x] = f(x, y);
}

void Rect(Tile& t, int x0, int y0, int x1, int y1, const std::function<uint8_t(int, int)>& f) {
    // An empty or inverted range paints nothing, and f is called only for pixels inside the tile.
    for (int y = std::max(y0, 0); y < std::min(y1, N); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, N); ++x)
            t[size_t(y) * N + x] = f(x, y);
}

void Rect(Tile& t, int x0, int y0, int x1, int y1, uint8_t c) {
    Rect(t, x0, y0, x1, y1, [c](int, int) { return c; });
}

} // namespace t7::sample
