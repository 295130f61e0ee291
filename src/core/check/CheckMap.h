// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/MapProblem.h"

#include <vector>

namespace t7 {

class CityMap;
class CZantStyle;
struct StyleSummary;

// Everything wrong with map drawn with style, in the order of MapProblem::Before. The cars of map
// must be bound to the style, as the document holds them.
std::vector<MapProblem> CheckMap(const CityMap& map, const CZantStyle& style);
// The same for a style known only by its summary.
std::vector<MapProblem> CheckMap(const CityMap& map, const StyleSummary& style);

} // namespace t7
