// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace t7 {

// A bitmap with a directly addressable bottom-up pixel block (rows padded to 4 bytes), in the
// byte order OpenGL takes as GL_BGR / GL_BGRA, so it is uploaded as a texture without conversion.
class CDibImage {
public:
    virtual ~CDibImage() = default;

    // Makes a blank (all-zero) image of the kind's depth; an impossible size leaves it empty.
    virtual void Create(int width, int height) = 0;
    // Writes pixel (x, y), rows counted from the top; outside the image it does nothing.
    virtual void SetPixelValue(int x, int y, uint32_t value) = 0;
    // Reads pixel (x, row), rows counted from the bottom (stored row order); outside returns 0.
    virtual uint32_t GetPixelValue(int x, int row) const = 0;

    bool IsEmpty() const { return m_pixels.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    int Stride() const { return m_stride; }
    // Stored rows, bottom row first; null when empty.
    uint8_t* Bits() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const uint8_t* Bits() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }

protected:
    // Allocates width x height at bitsPerPixel (24 or 32), zero-filled. Sizes that are not
    // positive or would exceed MaxPixels leave the image empty and unchanged.
    void CreateSection(int width, int height, int bitsPerPixel);

    static constexpr int64_t MaxPixels = int64_t(1) << 26;

    int m_stride = 0;
    std::vector<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
};

} // namespace t7
