// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/RotationText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace t7 {

// Turns degrees into short text and typed text back into degrees, keeping no state. Parse trims
// the text, demands that all of the rest is one number, and only then checks the range, so the
// problem tells which test failed.
std::string RotationText::Format(double degrees) {
    if (!std::isfinite(degrees))
        return "0";
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.2f", degrees);
    if (n <= 0 || size_t(n) >= sizeof buffer)
        return "0";
    std::string text(buffer, size_t(n));
    // Two decimals are always printed, so this stops at the point at the latest: "90.00" becomes
    // "90.", never "9".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative such as -0.001 rounds to "-0.00".
    if (text == "-0")
        text = "0";
    return text;
}

RotationText::Reading RotationText::Parse(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    Reading reading;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    // from_chars does not accept a leading plus.
    if (first != last && *first == '+')
        ++first;
    const auto [ptr, error] =
        std::from_chars(first, last, reading.degrees, std::chars_format::general);
    // ptr short of last means trailing text, as in "90x"; from_chars also reads "inf" and "nan".
    if (first == last || error != std::errc() || ptr != last || !std::isfinite(reading.degrees)) {
        reading.problem = Problem::NotANumber;
        return reading;
    }
    if (!InRange(reading.degrees))
        reading.problem = Problem::OutOfRange;
    return reading;
}

} // namespace t7
