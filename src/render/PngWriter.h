// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class FrameImage;

// Encodes frames as 8-bit RGB PNG files, and pictures with alpha as 8-bit RGBA ones, deflating
// a large picture's rows on several threads at once.
class PngWriter {
public:
    // zlib's compression levels: 0 stores the pixels, 9 makes the smallest file, slowest. The
    // default writes a drawn map about a fifth larger than level 6 in under a quarter of the
    // time.
    static constexpr int StoredLevel = 0;
    static constexpr int SmallestLevel = 9;
    static constexpr int DefaultLevel = 2;

    // The whole file at level (clamped to 0..9); empty for an empty frame or when encoding fails,
    // and then reason (when given) says why.
    static std::vector<uint8_t> Encode(const FrameImage& frame, int level,
                                       std::string* reason = nullptr);
    static std::vector<uint8_t> Encode(const FrameImage& frame, std::string* reason = nullptr) {
        return Encode(frame, DefaultLevel, reason);
    }
    // The whole file of a width x height picture given as red, green, blue and alpha bytes,
    // rows top first, at level; empty, with reason, for a picture without pixels or when encoding
    // fails.
    static std::vector<uint8_t> EncodeRgba(int width, int height, std::span<const uint8_t> rgba,
                                           int level, std::string* reason = nullptr);
    // Writes Encode(frame, level) to path, replacing any file there only when the whole file has
    // been written. On false reason (when given) says what failed.
    static bool Write(const std::string& path, const FrameImage& frame, int level,
                      std::string* reason = nullptr);
    static bool Write(const std::string& path, const FrameImage& frame,
                      std::string* reason = nullptr) {
        return Write(path, frame, DefaultLevel, reason);
    }
};

} // namespace t7
