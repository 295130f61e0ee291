// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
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
    // CreateSection for pixels that are known at once, without zero-filling them first:
    // fill(row, bits) writes the width * bitsPerPixel / 8 bytes of stored row row (0 the bottom
    // row, rows in order) to bits; the padding is zero. For an impossible size fill is never
    // called.
    template <typename Fill>
    void CreateSectionByRows(int width, int height, int bitsPerPixel, Fill&& fill);

    static constexpr int64_t MaxPixels = int64_t(1) << 26;

    // An allocator whose vectors leave the elements they grow by as they are: a pixel block is
    // either zero-filled or written whole when it is made.
    template <typename T> struct GrowUninitialized : std::allocator<T> {
        template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <typename U, typename... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    using Pixels = std::vector<uint8_t, GrowUninitialized<uint8_t>>;

    int m_stride = 0;
    Pixels m_pixels;
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;

private:
    // Whether a width x height image at bitsPerPixel can be made; its stride when it can.
    static bool SectionStride(int width, int height, int bitsPerPixel, int& stride);
};

template <typename Fill>
void CDibImage::CreateSectionByRows(int width, int height, int bitsPerPixel, Fill&& fill) {
    int stride = 0;
    if (!SectionStride(width, height, bitsPerPixel, stride))
        return;
    Pixels pixels;
    pixels.resize(size_t(stride) * size_t(height));
    const size_t rowBytes = size_t(width) * size_t(bitsPerPixel / 8);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels.data() + size_t(y) * size_t(stride);
        fill(y, row);
        std::fill(row + rowBytes, row + stride, uint8_t(0));
    }
    m_pixels = std::move(pixels);
    m_stride = stride;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
}

} // namespace t7
