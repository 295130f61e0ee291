// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryInfo.h"

#include <limits>
#include <tuple>

namespace t7 {

namespace {

// Keeps a path on one line of the text. The backslash itself is doubled, so that a path holding a
// backslash and an n is not read back as a newline.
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

// Takes back what Escape did. On false, out holds the part decoded so far, so a caller must not
// use it then.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Escape writes a carriage return as an escape, so a raw one is not its work. A raw
        // newline cannot come here, since the callers cut the text at newlines.
        if (c == '\0' || c == '\r')
            return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps to the character after the backslash; a backslash at the very end has none and is
        // refused.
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
    // Nineteen digits make at most 9999999999999999999, which fits an unsigned 64-bit number, so
    // the sum below cannot wrap. The signed limit is about half of the unsigned one and is checked
    // after the loop.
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

// Gives the empty result, so that each failed check in Parse can store its reason and return in
// one statement.
std::optional<RecoveryInfo> Refuse(std::string* reason, const std::string& why) {
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

std::string RecoveryInfo::Format() const {
    // A negative time is written as 0, because ParseSeconds takes digits only and would refuse a
    // minus sign.
    std::string text = std::string(FirstLine) + "\nmap " + Escape(mapPath) + "\nstyle " +
                       Escape(stylePath) + "\nsaved " + std::to_string(savedAt < 0 ? 0 : savedAt) +
                       "\n";
    if (mapFile)
        text += "file " + mapFile->Format() + "\n";
    return text;
}

std::optional<RecoveryInfo> RecoveryInfo::Parse(std::string_view text, std::string* reason) {
    if (text.size() > MaxTextBytes)
        return Refuse(reason, "the text is " + std::to_string(text.size()) + " bytes long");
    RecoveryInfo info;
    bool haveMap = false, haveStyle = false, haveSaved = false, haveFile = false, first = true;
    size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        const size_t end = text.find('\n', at);
        // The last line needs its newline too, so a text cut off in the middle of a line is
        // refused rather than read with a shortened path.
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
        // Without a space the key is the whole line, which the check below refuses. "map " with
        // nothing after the space is valid and gives an empty path.
        const size_t space = content.find(' ');
        const std::string_view key = content.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : content.substr(space + 1);
        // Picks the flag of the line's kind, which serves both to refuse repeats and to find
        // missing lines. The lines after the first may come in any order.
        bool* seen = key == "map"     ? &haveMap
                     : key == "style" ? &haveStyle
                     : key == "saved" ? &haveSaved
                     : key == "file"  ? &haveFile
                                      : nullptr;
        if (!seen || space == std::string_view::npos)
            return Refuse(reason, "line " + std::to_string(line) + " is of no known kind");
        if (*seen)
            return Refuse(reason, "line " + std::to_string(line) + " repeats " + std::string(key));
        *seen = true;
        bool ok = false;
        if (key == "saved")
            ok = ParseSeconds(value, info.savedAt);
        else if (key == "file")
            ok = (info.mapFile = FileIdentity::Parse(value)).has_value();
        else
            ok = Unescape(value, key == "map" ? info.mapPath : info.stylePath);
        if (!ok)
            return Refuse(reason, "line " + std::to_string(line) + " has a bad value");
    }
    // An empty text never enters the loop and ends here with first still set. The file line is the
    // only one that may be absent.
    if (first || !haveMap || !haveStyle || !haveSaved)
        return Refuse(reason, "a line is missing");
    return info;
}

RecoveryInfo RecoveryInfo::Salvage(std::string_view text) {
    RecoveryInfo info;
    const std::string_view start = std::string_view(FirstLine);
    // The size is compared before the character after FirstLine is read, so a text of FirstLine
    // alone does not index past its end.
    if (text.size() > MaxTextBytes || !text.starts_with(start) || text.size() == start.size() ||
        text[start.size()] != '\n')
        return info;
    bool haveMap = false, haveStyle = false;
    // A last line without a newline ends the loop and is not used, as its path may be cut short.
    for (size_t at = start.size() + 1, end; (end = text.find('\n', at)) != text.npos;
         at = end + 1) {
        const std::string_view content = text.substr(at, end - at);
        for (auto [key, path, have] :
             {std::tuple{std::string_view("map "), &info.mapPath, &haveMap},
              std::tuple{std::string_view("style "), &info.stylePath, &haveStyle}}) {
            // Decoded into a string of its own, so a bad escape leaves the path untouched. The
            // flag is set on success only: a later good line can still fill in for a bad one, and
            // the first good line wins.
            std::string value;
            if (!*have && content.starts_with(key) && Unescape(content.substr(key.size()), value)) {
                *path = std::move(value);
                *have = true;
            }
        }
    }
    return info;
}

} // namespace t7
