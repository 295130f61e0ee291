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

    // Reads the whole file at path into bytes. False, with the system's error text, when it
    // cannot be opened or read or is not a regular file.
    static bool LoadFile(const std::string& path, std::vector<uint8_t>& bytes,
                         std::string* reason = nullptr);

    // True when bytes start with the quick format's version word.
    static bool IsQuickFile(std::span<const uint8_t> bytes);
};

} // namespace t7
