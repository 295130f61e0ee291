// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FrameImage.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

namespace t7 {

namespace {
// Frames larger than this are refused, which keeps every size below in range.
constexpr int64_t MaxPixels = int64_t(1) << 28;
} // namespace

FrameImage::FrameImage(int width, int height) {
    // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. A refused size
    // leaves width and height at 0, so pixel access then falls outside the frame.
    if (width <= 0 || height <= 0 || int64_t(width) * height > MaxPixels)
        return;
    m_width = width;
    m_height = height;
    m_bytes.assign(size_t(width) * size_t(height) * 3, 0);
}

uint32_t FrameImage::Rgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const uint8_t* p = &m_bytes[(size_t(y) * size_t(m_width) + size_t(x)) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

void FrameImage::SetRgb(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t* p = &m_bytes[(size_t(y) * size_t(m_width) + size_t(x)) * 3];
    // Narrowing keeps the low eight bits: 0xFF0080 stores 255, 0 and 128, and bits above 23 are
    // dropped.
    p[0] = uint8_t(rgb >> 16);
    p[1] = uint8_t(rgb >> 8);
    p[2] = uint8_t(rgb);
}

FrameImage FrameImage::ReadCurrent(int width, int height) {
    FrameImage frame(width, height);
    if (frame.IsEmpty())
        return frame;
    GLint oldAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlignment);
    // Rows must be packed tightly to fit the buffer. With an alignment of 4, a row of 5 pixels
    // would take 16 bytes instead of 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(frame.m_bytes.size());
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, oldAlignment);
    const size_t rowBytes = size_t(width) * 3;
    // GL delivers the bottom row first, so row 0 is copied to the last row of the frame.
    for (int row = 0; row < height; ++row)
        std::memcpy(&frame.m_bytes[size_t(height - 1 - row) * rowBytes],
                    &bottomUp[size_t(row) * rowBytes], rowBytes);
    return frame;
}

} // namespace t7
