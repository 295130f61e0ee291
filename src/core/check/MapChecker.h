// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/MapProblem.h"
#include "core/map/CubeBox.h"
#include "core/map/MapObject.h"
#include "core/style/StyleSummary.h"
#include "core/text/UiText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace t7 {

class CityMap;
class CZantStyle;

// The problems of one map drawn with one style, kept up to date as the map changes: a change of
// some cubes checks only those cubes again, so that a window can follow every edit.
class MapChecker {
public:
    // Checks the whole of map against style, replacing any earlier result. The cars of map must
    // be bound to the style (CityMap::BindCars with its car models).
    void CheckAll(const CityMap& map, StyleSummary style);
    // After the cubes of box (cut to the grid) and, when objects is true, the object list of
    // map changed since the last check: checks those cubes again, the count of distinct blocks
    // when cubes changed, and the objects, which may stand in changed cubes.
    void Recheck(const CityMap& map, const CubeBox& box, bool objects);

    size_t Count() const;
    size_t ErrorCount() const;
    size_t WarningCount() const;
    // The problem at row, 0 <= row < Count(), in the order of MapProblem::Before.
    const MapProblem& At(size_t row) const;
    // Every problem in that order.
    std::vector<MapProblem> List() const;

    // "N errors, M warnings", singular for one.
    static UiText CountText(size_t errors, size_t warnings);
    // Whether object stands outside the map: x or y 16384 or more, or z 384 or more.
    static bool IsOutsideMap(const MapObject& object);

private:
    static constexpr size_t Severities = 2;
    using Lists = std::array<std::vector<MapProblem>, Severities>; // errors, warnings

    void CheckCube(int x, int y, int z, const Block& block, Lists& found) const;
    void CheckBlockCount(const CityMap& map);
    void CheckObjects(const CityMap& map);
    // The lists in row order: per severity the whole map, the cubes, the objects.
    std::array<const std::vector<MapProblem>*, 3 * Severities> Segments() const;

    StyleSummary m_style;
    // The car model of each car index, as the writers give it.
    std::vector<uint8_t> m_carModels;
    Lists m_whole;
    Lists m_cubes; // each in cube index order, then code and face
    Lists m_objects;
};

} // namespace t7
