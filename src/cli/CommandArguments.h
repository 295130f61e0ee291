// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace t7 {

// Splits the words of a t7map command by the rules every command shares: an option is
// "--name VALUE" or "--name=VALUE", or "--name" alone for a switch; "-h" or "--help" asks for
// the command's help; "--" ends the options; "-" and every word after "--" are operands, and so
// is any word not starting with "-".
class CommandArguments {
public:
    struct OptionRule {
        std::string name; // with its dashes: "--style"
        bool takesValue;
    };
    struct Option {
        std::string name;
        std::string value; // empty for a switch
    };

    // False, with problem saying why, for an unknown option, a missing value or a value given
    // to a switch. Asking for help succeeds whatever else the words hold.
    bool Parse(const std::vector<std::string>& words, const std::vector<OptionRule>& rules,
               std::string& problem);

    bool HelpAsked() const { return m_help; }
    // The options in the order given.
    const std::vector<Option>& Options() const { return m_options; }
    const std::vector<std::string>& Operands() const { return m_operands; }

    // A number option's value: all of text, with an optional leading '+'; a real must be finite.
    template <typename T> static std::optional<T> ParseNumber(const std::string& text);
    // count numbers (any number when count is 0) separated by sep, none of them empty.
    template <typename T>
    static std::optional<std::vector<T>> ParseList(const std::string& text, char sep, size_t count);

private:
    bool m_help = false;
    std::vector<Option> m_options;
    std::vector<std::string> m_operands;
};

template <typename T> std::optional<T> CommandArguments::ParseNumber(const std::string& text) {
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

template <typename T>
std::optional<std::vector<T>> CommandArguments::ParseList(const std::string& text, char sep,
                                                          size_t count) {
    std::vector<T> values;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        const auto v = ParseNumber<T>(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!v)
            return std::nullopt;
        values.push_back(*v);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (count != 0 && values.size() != count)
        return std::nullopt;
    return values;
}

} // namespace t7
