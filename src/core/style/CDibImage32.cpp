// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CDibImage32.h"

#include <cstddef>

namespace t7 {

// Stores 32-bit pixels bottom row first; writing counts rows from the top, while reading takes the
// stored row.
void CDibImage32::Create(int width, int height) {
    CreateSection(width, height, 32);
}

void CDibImage32::SetPixelValue(int x, int y, uint32_t value) {
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return;
    // Flips the row: in an image 10 high, y = 0 lands in stored row 9, which is what GetPixelValue
    // needs as row to read it back.
    uint8_t* p = m_pixels.data() + std::size_t(m_height - 1 - y) * std::size_t(m_stride) +
                 std::size_t(x) * 4;
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}

uint32_t CDibImage32::GetPixelValue(int x, int row) const {
    if (x < 0 || x >= m_width || row < 0 || row >= m_height)
        return 0;
    const uint8_t* p =
        m_pixels.data() + std::size_t(row) * std::size_t(m_stride) + std::size_t(x) * 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace t7
