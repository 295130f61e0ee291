// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace t7 {

// The clipboard bytes that go with a "T7_MAP" block under their own format: the file name of the
// style the blocks were drawn with and the SHA-256 of that file's bytes, so that a paste into a
// map drawn with another style can ask first. The text "NAME\nDIGEST\n", DIGEST 64 hex digits.
struct ClipboardStyleTag {
    static constexpr const char* FormatName = "application/x-t7win-style";
    // More than any tag of a file name holds; longer data is no tag.
    static constexpr size_t MaxBytes = 4096;

    std::string styleName; // a file name, without its folder
    std::string sha256;    // 64 lower-case hexadecimal digits

    std::vector<uint8_t> Encode() const;
    // The tag data holds; nothing when it is no tag: too long, a name that is empty, holds a
    // folder separator or a control character, or a digest that is not 64 hex digits.
    static std::optional<ClipboardStyleTag> Decode(std::span<const uint8_t> data);

    friend bool operator==(const ClipboardStyleTag&, const ClipboardStyleTag&) = default;
};

} // namespace t7
