#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

class FrameImage;

// Encodes frames as PNG files (8-bit RGB, unfiltered rows in uncompressed deflate blocks), which
// needs no compression library.
class PngWriter {
public:
    // The whole file; empty for an empty frame.
    static std::vector<uint8_t> Encode(const FrameImage& frame);
    // Writes Encode(frame) to path, replacing any file there only when the whole file has been
    // written. On false reason (when given) says what failed.
    static bool Write(const std::string& path, const FrameImage& frame,
                      std::string* reason = nullptr);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);
};

} // namespace t7
