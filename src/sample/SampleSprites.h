// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/StyleBuilder.h"

// The sprites of the sample style and the car and object records that use them.
namespace t7::sample {

// Appends one car record and its sprite for each SampleStyle::Car, in that order.
void AddCars(StyleBuilder& style);

// Appends one object record and its sprite for each SampleStyle::Object, in that order.
void AddObjects(StyleBuilder& style);

} // namespace t7::sample
