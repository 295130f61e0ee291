// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace t7 {

// Reads the values of t7map's options: a number, or a list of numbers with a separator
// ("640x480", "1,2,3"). Anything else in the text makes the value bad.
class OptionValues {
public:
    // text split at sep, every piece non-empty; exactly count pieces unless count is 0.
    static std::optional<std::vector<std::string>> Split(const std::string& text, char sep,
                                                         size_t count);

    // The whole of text as a number: an optional sign ("+" too), and for a real a finite value.
    template <typename T> static std::optional<T> Number(const std::string& text) {
        T value{};
        const char* first = text.data();
        const char* last = first + text.size();
        if (!text.empty() && text[0] == '+')
            ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last || first == last)
            return std::nullopt;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value))
                return std::nullopt;
        }
        return value;
    }

    // The pieces of Split(text, sep, count), each a Number.
    template <typename T>
    static std::optional<std::vector<T>> List(const std::string& text, char sep, size_t count) {
        const auto parts = Split(text, sep, count);
        if (!parts)
            return std::nullopt;
        std::vector<T> values;
        for (const std::string& part : *parts) {
            const auto v = Number<T>(part);
            if (!v)
                return std::nullopt;
            values.push_back(*v);
        }
        return values;
    }
};

} // namespace t7
