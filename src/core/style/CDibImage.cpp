// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CDibImage.h"

#include <cstddef>

namespace t7 {

// Checks a requested bitmap size and allocates its zeroed pixel block, setting the fields only
// once the size is accepted.
bool CDibImage::SectionStride(int width, int height, int bitsPerPixel, int& stride) {
    if (width <= 0 || height <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return false;
    if (int64_t(width) * int64_t(height) > MaxPixels)
        return false;
    // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, giving 12 bytes.
    stride = int((int64_t(width) * bitsPerPixel + 31) / 32 * 4);
    return true;
}

void CDibImage::CreateSection(int width, int height, int bitsPerPixel) {
    int stride = 0;
    if (!SectionStride(width, height, bitsPerPixel, stride))
        return;
    m_pixels.assign(std::size_t(stride) * std::size_t(height), 0);
    m_stride = stride;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
}

} // namespace t7
