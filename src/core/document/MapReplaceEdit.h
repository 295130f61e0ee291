// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"

namespace t7 {

class CityMap;

// The edit that makes current into next, of the same style number, as one undo step: the runs
// of cubes that differ, the object records that differ (the extra ones taken out from the end
// or put in), and the sections carried unchanged with the car models the style lacks. Both maps'
// cars are bound to the same style.
MapEdit ReplaceMapEdit(const CityMap& current, const CityMap& next);

} // namespace t7
