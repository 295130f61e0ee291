// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace t7 {

class CityMap;

// Reads map files of either format, checking every size, offset and index against the bytes.
class MapReader {
public:
    // Replaces every member of map from the bytes of a map file; the version word alone decides
    // the format. Car type bytes hold model numbers afterwards. On false map is unchanged and
    // reason (when given) says what is wrong and at which byte offset.
    static bool Parse(std::span<const uint8_t> bytes, CityMap& map, std::string* reason = nullptr);

    // Reads the bytes of the map file at path into bytes: no more than its header's sections
    // add up to (bytes after the last section are never used), so a long tail costs nothing.
    // False, with the system's error text, when it cannot be opened or read, is not a regular
    // file, or its header promises more than MaxFileSize bytes.
    static bool LoadFile(const std::string& path, std::vector<uint8_t>& bytes,
                         std::string* reason = nullptr);

    // The number of bytes a file with this 28-byte header occupies up to the end of its last
    // section; header must hold at least the header.
    static uint64_t PromisedSize(std::span<const uint8_t> header);

    // The largest file the reader takes on: far more than any map holds (the grid, a full
    // column table and block table and a million objects need under 32 MB).
    static constexpr uint64_t MaxFileSize = uint64_t(256) << 20;

    // True when bytes start with the quick format's version word.
    static bool IsQuickFile(std::span<const uint8_t> bytes);
};

} // namespace t7
