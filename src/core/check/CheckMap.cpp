// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckMap.h"

#include "core/check/MapChecker.h"
#include "core/style/CZantStyle.h"

namespace t7 {

// Runs a fresh MapChecker over the whole map and returns its joined list; the overload for a
// CZantStyle passes on that style's summary.
std::vector<MapProblem> CheckMap(const CityMap& map, const StyleSummary& style) {
    MapChecker checker;
    checker.CheckAll(map, style);
    return checker.List();
}

std::vector<MapProblem> CheckMap(const CityMap& map, const CZantStyle& style) {
    return CheckMap(map, style.Summary());
}

} // namespace t7
