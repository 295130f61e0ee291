// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/format/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace t7 {

// What a recovery copy is of: the map file it holds unsaved changes to (and what that file held
// when the editor read or wrote it), the style it is drawn with and when it was written; kept as
// a few lines of text beside the copy and read back as untrusted input.
class RecoveryInfo {
public:
    static constexpr const char* FirstLine = "T7Win recovery 1";
    // A longer text is refused unread.
    static constexpr size_t MaxTextBytes = 64 * 1024;

    std::string mapPath;   // empty for a map never saved
    std::string stylePath; // empty when no style was loaded
    int64_t savedAt = 0;   // seconds since 1970-01-01 UTC, 0 or more
    // The map file as the editor last read or wrote it; nothing when it did neither.
    std::optional<FileIdentity> mapFile;

    // The text: FirstLine, then "map ", "style " and "saved " lines and, with a map file, a
    // "file " line (FileIdentity::Format), each ending in a newline; a backslash, newline or
    // carriage return in a path is written as \\, \n or \r.
    std::string Format() const;
    // The info in text as Format writes it; nothing, with reason (when given), when text is too
    // long, lacks a line or repeats one, has a line of another kind, a bad escape or a NUL, or a
    // time or file identity that is not one in range.
    static std::optional<RecoveryInfo> Parse(std::string_view text, std::string* reason = nullptr);
    // What can still be read from a text that Parse refuses: the map and style paths of the
    // whole, well-formed "map " and "style " lines it has after FirstLine (empty for those it
    // lacks); nothing else.
    static RecoveryInfo Salvage(std::string_view text);

    friend bool operator==(const RecoveryInfo&, const RecoveryInfo&) = default;
};

} // namespace t7
