// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryInfo.h"

#include <limits>

namespace t7 {

namespace {

// Turns a RecoveryInfo into a short text and back, with one value to a line. Format escapes both
// paths, so a newline in a path cannot end its line early; Parse splits the text at real newlines
// first and only then undoes the escapes. Unescape and ParseSeconds check each value, and the
// first problem ends the parse through Refuse, which fills in the reason and gives the empty
// result.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Escape leaves no bare carriage return, so one here did not come from Format; a NUL would
        // cut the path short wherever it is used as a C string.
        if (c == '\0' || c == '\r')
            return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

bool ParseSeconds(std::string_view text, int64_t& value) {
    // Nineteen digits at most stay below 2^64, so v cannot wrap before it is compared with the
    // int64_t limit.
    if (text.empty() || text.size() > 19)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + uint64_t(c - '0');
    }
    if (v > uint64_t(std::numeric_limits<int64_t>::max()))
        return false;
    value = int64_t(v);
    return true;
}

std::optional<RecoveryInfo> Refuse(std::string* reason, const std::string& why) {
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

std::string RecoveryInfo::Format() const {
    // A negative time is written as 0, since ParseSeconds accepts no sign and would refuse the
    // line.
    return std::string(FirstLine) + "\nmap " + Escape(mapPath) + "\nstyle " + Escape(stylePath) +
           "\nsaved " + std::to_string(savedAt < 0 ? 0 : savedAt) + "\n";
}

std::optional<RecoveryInfo> RecoveryInfo::Parse(std::string_view text, std::string* reason) {
    if (text.size() > MaxTextBytes)
        return Refuse(reason, "the text is " + std::to_string(text.size()) + " bytes long");
    RecoveryInfo info;
    bool haveMap = false, haveStyle = false, haveSaved = false, first = true;
    size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            return Refuse(reason, "line " + std::to_string(line) + " does not end");
        const std::string_view content = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (content != FirstLine)
                return Refuse(reason, "it is not a recovery text");
            first = false;
            continue;
        }
        // Only the first space separates, so a path may contain spaces; "map " with nothing after
        // it is an empty path, while "map" alone is refused.
        const size_t space = content.find(' ');
        const std::string_view key = content.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : content.substr(space + 1);
        bool* seen = key == "map"     ? &haveMap
                     : key == "style" ? &haveStyle
                     : key == "saved" ? &haveSaved
                                      : nullptr;
        if (!seen || space == std::string_view::npos)
            return Refuse(reason, "line " + std::to_string(line) + " is of no known kind");
        if (*seen)
            return Refuse(reason, "line " + std::to_string(line) + " repeats " + std::string(key));
        *seen = true;
        const bool ok = key == "saved" ? ParseSeconds(value, info.savedAt)
                        : key == "map" ? Unescape(value, info.mapPath)
                                       : Unescape(value, info.stylePath);
        if (!ok)
            return Refuse(reason, "line " + std::to_string(line) + " has a bad value");
    }
    // The three lines may come in any order, so their presence is checked at the end; an empty
    // text also ends up here.
    if (first || !haveMap || !haveStyle || !haveSaved)
        return Refuse(reason, "a line is missing");
    return info;
}

} // namespace t7
