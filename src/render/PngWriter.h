// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class FrameImage;

// Encodes frames as 8-bit RGB PNG files, and pictures with alpha as 8-bit RGBA ones, through
// libpng at its normal compression level.
class PngWriter {
public:
    // The whole file; empty for an empty frame or when libpng fails, and then reason (when
    // given) says why.
    static std::vector<uint8_t> Encode(const FrameImage& frame, std::string* reason = nullptr);
    // The whole file of a width x height picture given as red, green, blue and alpha bytes,
    // rows top first; empty, with reason, for a picture without pixels or when libpng fails.
    static std::vector<uint8_t> EncodeRgba(int width, int height, std::span<const uint8_t> rgba,
                                           std::string* reason = nullptr);
    // Writes Encode(frame) to path, replacing any file there only when the whole file has been
    // written. On false reason (when given) says what failed.
    static bool Write(const std::string& path, const FrameImage& frame,
                      std::string* reason = nullptr);
};

} // namespace t7
