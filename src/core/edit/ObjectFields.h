// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace t7 {

// The values the Car and Object dialogs show and edit for one record, in the dialogs' units.
struct ObjectFields {
    int32_t type = 0; // index into the style's car or object records
    int32_t x = 0;    // 1/64 cube
    int32_t y = 0;
    int32_t z = 0;
    int32_t remap = 0;     // without the car mark
    double rotation = 0.0; // degrees
    int32_t pitch = 0;     // objects only
    int32_t roll = 0;

    friend bool operator==(const ObjectFields&, const ObjectFields&) = default;
};

} // namespace t7
