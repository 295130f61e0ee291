// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace t7 {

// The Rotation box of the Car and Object dialogs: degrees shown to two decimals, and what typed
// text means.
class RotationText {
public:
    static constexpr double MaxDegrees = 360.0;
    // The widest text a rotation from 0 to 360 takes.
    static constexpr const char* WidestText = "359.99";

    // degrees rounded to two decimals, without trailing zeros: "269.65", "90", "0.35".
    static std::string Format(double degrees);

    enum class Problem { None, NotANumber, OutOfRange };
    struct Reading {
        double degrees = 0.0;
        Problem problem = Problem::None;
    };
    // Reads typed text: a finite decimal number, blanks around it allowed, from 0 to 360.
    static Reading Parse(const std::string& text);
    // The range check alone, for a value kept as it was stored.
    static bool InRange(double degrees) { return degrees >= 0.0 && degrees <= MaxDegrees; }
};

} // namespace t7
