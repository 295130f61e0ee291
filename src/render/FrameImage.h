// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace t7 {

// A frame read back from a colour buffer: red, green and blue bytes per pixel, top row first.
class FrameImage {
public:
    FrameImage() = default;
    // A black frame; sizes that are not positive give an empty frame.
    FrameImage(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_bytes.empty(); }

    // Pixel (x, y), y counted from the top, as red * 2^16 + green * 2^8 + blue; 0 outside.
    uint32_t Rgb(int x, int y) const;
    void SetRgb(int x, int y, uint32_t rgb);

    // width * height * 3 bytes, rows top first, no padding.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

    // Reads the current context's read buffer (width x height from the lower-left corner).
    static FrameImage ReadCurrent(int width, int height);

    friend bool operator==(const FrameImage&, const FrameImage&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

} // namespace t7
