// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/WindowState.h"

#include <algorithm>
#include <array>
#include <limits>

namespace t7 {

namespace {

// Turns a window's placement into settings text and back, and moves a placement that the screens
// show too little of to where it can be reached. Parsing runs one number reader five times along a
// shared position and gives up at the first failure. The screen fit calculates in 64 bits and
// changes only a copy.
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
    // One past the largest 32-bit value, so that the digits of -2147483648 pass; 2147483648
    // without a minus is refused after the sign is applied. Testing after each digit also keeps a
    // long number from overflowing 64 bits.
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

WindowState WindowState::ReachableOn(const std::vector<Area>& screens, int titleHeight) const {
    if (screens.empty())
        return *this;
    // In 64 bits: the stored numbers may be anything a 32-bit value holds.
    const int64_t title = std::max(titleHeight, 0);
    const int64_t width = std::max<int64_t>(int64_t(right) - left, 0);
    const int64_t height = std::max<int64_t>(int64_t(bottom) - top, 0);
    const int64_t x = left, y = top;
    const auto overlap = [](int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
        // Ranges that do not meet give 0; two negative gaps would otherwise multiply into a
        // positive shared area below.
        return std::max<int64_t>(std::min(a1, b1) - std::max(a0, b0), 0);
    };
    constexpr int64_t GripWidth = 48;
    for (const Area& s : screens) {
        // Doubling the overlap avoids rounding half of an odd height: a title bar of 31 pixels
        // needs 16 showing.
        if (overlap(x, x + width, s.left, s.right) >= std::min(width, GripWidth) &&
            2 * overlap(y - title, y, s.top, s.bottom) >= title)
            return *this;
    }
    // The screen the whole window, title bar included, overlaps most; without overlap, the one
    // nearest its middle.
    const Area* best = nullptr;
    int64_t bestOverlap = 0;
    double bestDistance = 0.0;
    for (const Area& s : screens) {
        const int64_t shared = overlap(x, x + width, s.left, s.right) *
                               overlap(y - title, y + height, s.top, s.bottom);
        const double mx = double(x) + double(width) / 2.0;
        const double my = double(y - title) + double(height + title) / 2.0;
        // 0 while the middle lies within the screen's span, else the gap to the nearer edge: a
        // middle at 2000 is 80 from a screen ending at 1920.
        const double dx = std::max({double(s.left) - mx, 0.0, mx - double(s.right)});
        const double dy = std::max({double(s.top) - my, 0.0, my - double(s.bottom)});
        const double distance = dx * dx + dy * dy;
        // The first screen is taken unconditionally, so best is set after the loop. Distance
        // counts only while no screen has shared any area.
        if (!best || shared > bestOverlap ||
            (bestOverlap == 0 && shared == 0 && distance < bestDistance)) {
            best = &s;
            bestOverlap = shared;
            bestDistance = distance;
        }
    }
    // The least move that puts it on that screen, or its top-left corner there when too large.
    const auto into = [](int64_t at, int64_t size, int64_t first, int64_t end) {
        // The outer max lets the near edge win. On a screen from 0 to 1920, a width of 800 at 1500
        // moves to 1120, while a width of 2500 starts at 0.
        return std::max(std::min(at, end - size), first);
    };
    WindowState moved = *this;
    const int64_t newLeft = into(x, width, best->left, best->right);
    // The title bar lies above top, so the client area must start that much lower.
    const int64_t newTop = into(y, height, int64_t(best->top) + title, best->bottom);
    moved.left = int32_t(newLeft);
    moved.top = int32_t(newTop);
    moved.right = int32_t(newLeft + width);
    moved.bottom = int32_t(newTop + height);
    return moved;
}

} // namespace t7
