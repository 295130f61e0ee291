// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // A screen's area for windows, in screen pixels.
    struct Area {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;  // left + width
        int32_t bottom = 0; // top + height
    };
    // The state with its client area moved, if need be, so that the title bar above it
    // (titleHeight pixels high) can be taken hold of on one of screens: unchanged while at least
    // half its height and 48 pixels of its width (all of a narrower one) lie on one screen, else
    // moved the least way onto the screen it overlaps most (the nearest without overlap), title
    // bar and all where it fits and by its top-left corner where it does not. Unchanged without
    // screens.
    WindowState ReachableOn(const std::vector<Area>& screens, int titleHeight) const;

    bool operator==(const WindowState&) const = default;
};

} // namespace t7
