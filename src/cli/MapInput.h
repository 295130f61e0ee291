// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace t7 {

class CZantStyle;
class MessageSink;

// Reads what a t7map command is given to read: the file a path names, or standard input for
// the path "-".
class MapInput {
public:
    // More than any map or style file holds; standard input is read no further.
    static constexpr size_t MaxStreamBytes = size_t(256) << 20;

    static bool IsStream(const std::string& path) { return path == "-"; }
    // How messages name the input: "standard input" for "-", else the path.
    static std::string DisplayName(const std::string& path);
    // The whole file at path, or all of in for "-". False, with reason saying why, when it
    // cannot be read or standard input holds more than MaxStreamBytes.
    static bool ReadBytes(const std::string& path, std::istream& in, std::vector<uint8_t>& bytes,
                          std::string& reason);
    // Loads the style file at path, or standard input for "-", into style, passing what the
    // loader reports to messages. False, with why on messages for standard input, when it
    // cannot be read.
    static bool LoadStyle(const std::string& path, std::istream& in, CZantStyle& style,
                          MessageSink& messages);
};

} // namespace t7
