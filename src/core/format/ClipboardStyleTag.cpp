// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/ClipboardStyleTag.h"

#include <algorithm>
#include <cctype>

namespace t7 {

// Writes the tag as two lines of text and parses them back. Encode checks nothing, so the fields
// must already be valid for Decode to accept the result.
std::vector<uint8_t> ClipboardStyleTag::Encode() const {
    const std::string text = styleName + "\n" + sha256 + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<ClipboardStyleTag> ClipboardStyleTag::Decode(std::span<const uint8_t> data) {
    if (data.size() > MaxBytes)
        return std::nullopt;
    std::string text(data.begin(), data.end());
    // The final newline is optional, but a second one stays in the digest and fails its length
    // check.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string::npos)
        return std::nullopt;
    ClipboardStyleTag tag{text.substr(0, lineEnd), text.substr(lineEnd + 1)};
    const bool nameFine = !tag.styleName.empty() &&
                          std::none_of(tag.styleName.begin(), tag.styleName.end(), [](char c) {
                              // Without the cast, UTF-8 bytes from 0x80 up would be negative where
                              // char is signed and count as control characters.
                              return uint8_t(c) < 0x20 || c == 0x7F || c == '/' || c == '\\';
                          });
    const bool digestFine =
        tag.sha256.size() == 64 && std::all_of(tag.sha256.begin(), tag.sha256.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
    if (!nameFine || !digestFine)
        return std::nullopt;
    // Lower case makes the defaulted == match digests that differ only in case.
    std::transform(tag.sha256.begin(), tag.sha256.end(), tag.sha256.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return tag;
}

} // namespace t7
