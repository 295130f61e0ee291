// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OptionValues.h"

namespace t7 {

// Cuts text at each sep and gives up at the first empty piece: "1,2,3" at ',' yields three pieces,
// while "", "1," and ",1" yield nothing. List then reads each piece as a Number.
std::optional<std::vector<std::string>> OptionValues::Split(const std::string& text, char sep,
                                                            size_t count) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (parts.back().empty())
            return std::nullopt;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (count != 0 && parts.size() != count)
        return std::nullopt;
    return parts;
}

} // namespace t7
