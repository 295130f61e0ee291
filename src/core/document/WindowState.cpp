// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/WindowState.h"

#include <array>
#include <limits>

namespace t7 {

namespace {

// Writes a window's placement as five comma-separated integers and reads it back. Parse walks one
// position through the text: ReadInt skips blanks and moves it past a number, then Parse demands a
// comma before the next one, and the first failure ends it with nothing.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads one "%d" at pos: blanks, an optional sign, at least one digit. Advances pos past it.
std::optional<int32_t> ReadInt(const std::string& text, size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const size_t firstDigit = pos;
    int64_t value = 0;
    // One above the largest int32_t, 2147483648, because that is the size of the smallest negative
    // value; stopping there also keeps value from overflowing on a long run of digits.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        if (value > limit)
            return std::nullopt;
        ++pos;
    }
    if (pos == firstDigit)
        return std::nullopt;
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus sign, which the limit above let through.
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

} // namespace

std::string WindowState::Format() const {
    return std::to_string(left) + ',' + std::to_string(top) + ',' + std::to_string(right) + ',' +
           std::to_string(bottom) + ',' + std::to_string(visible);
}

std::optional<WindowState> WindowState::Parse(const std::string& text) {
    std::array<int32_t, 5> values{};
    size_t pos = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != ',')
                return std::nullopt;
            ++pos;
        }
        const auto value = ReadInt(text, pos);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return WindowState{values[0], values[1], values[2], values[3], values[4]};
}

} // namespace t7
