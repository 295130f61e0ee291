// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace t7 {

// A tool window's remembered placement as stored in the settings: "left,top,right,bottom,visible".
struct WindowState {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;  // left + width
    int32_t bottom = 0; // top + height
    int32_t visible = 0;

    // The stored text, five decimal integers separated by commas.
    std::string Format() const;

    // Reads five integers the way "%d,%d,%d,%d,%d" would: blanks may precede each number, each
    // comma must follow its number directly, anything after the fifth number is ignored. Returns
    // nothing when fewer than five numbers can be read or one does not fit a signed 32-bit value.
    static std::optional<WindowState> Parse(const std::string& text);

    bool operator==(const WindowState&) const = default;
};

} // namespace t7
