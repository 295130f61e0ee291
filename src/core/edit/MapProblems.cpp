// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/MapProblems.h"

#include "core/edit/ObjectList.h"
#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"
#include "core/style/CZantStyle.h"

#include <algorithm>

namespace t7 {

// Gathers change notes into one pending check, runs it on demand, and turns rows of the resulting
// list into view jumps and fixes. Note only widens the pending scope, so several changes can pass
// before BringUpToDate checks them together and resets it. Rows index the last check's list while
// the map passed in may have changed since, so object indices are tested against that map before
// use.
void MapProblems::Note(const ViewUpdate& update) {
    m_stale = true;
    m_whole = m_whole || update.style || update.wholeMap;
    m_cubes = m_cubes.United(update.blocks);
    m_objects = m_objects || update.objects;
}

void MapProblems::BringUpToDate(const CityMap& map, const CZantStyle& style) {
    if (!m_stale)
        return;
    if (m_whole)
        m_checker.CheckAll(map, style.Summary());
    else
        m_checker.Recheck(map, m_cubes, m_objects);
    // Reset only after the check has read them; an m_whole left set would make every later check a
    // full one.
    m_stale = m_whole = m_objects = false;
    m_cubes = CubeBox();
}

UiText MapProblems::CountText() const {
    if (m_checker.Count() == 0)
        return T7_TR("t7::MapProblems", "No problems found.");
    return MapChecker::CountText(m_checker.ErrorCount(), m_checker.WarningCount());
}

std::optional<MapProblems::Jump> MapProblems::JumpFor(size_t row, const CityMap& map) const {
    if (row >= m_checker.Count())
        return std::nullopt;
    const MapProblem& p = m_checker.At(row);
    switch (p.place) {
    case MapProblem::Place::Cube:
        return Jump{CubeBox::Cube(p.x, p.y, p.z), p.x, p.y, false};
    case MapProblem::Place::Object:
        break;
    case MapProblem::Place::Map:
        return std::nullopt;
    }
    if (p.object >= map.objects.size())
        return std::nullopt;
    // The view goes to the object's column, or for one outside the map to the nearest column
    // inside it.
    const MapObject& o = map.objects[p.object];
    // Positions are in 1/64 cube, so x = 16500 gives column 257, which is held to 255.
    return Jump{CubeBox(), std::min(o.x / 64, MapGrid::Width - 1),
                std::min(o.y / 64, MapGrid::Height - 1), true};
}

bool MapProblems::CanFix(size_t row) const {
    if (row >= m_checker.Count())
        return false;
    const MapProblem::Code code = m_checker.At(row).code;
    return code == MapProblem::Code::DuplicateObject || code == MapProblem::Code::ObjectOutsideMap;
}

MapEdit MapProblems::FixEdit(size_t row, const CityMap& map) const {
    if (!CanFix(row))
        return {};
    const MapProblem& p = m_checker.At(row);
    if (p.object >= map.objects.size())
        return {};
    const MapObject& o = map.objects[p.object];
    // A duplicate must still equal the object at the lower index p.value; p.value < p.object also
    // keeps that index in range, as p.object was tested above. Outside starts at x or y = 16384
    // (256 * 64).
    const bool stillThere = p.code == MapProblem::Code::DuplicateObject
                                ? p.value < p.object && map.objects[p.value] == o
                                : (o.x >= MapGrid::Width * 64 || o.y >= MapGrid::Height * 64 ||
                                   o.z >= MapGrid::Layers * 64);
    if (!stillThere)
        return {};
    return ObjectList::DeleteEdit(map.objects, int(p.object));
}

} // namespace t7
