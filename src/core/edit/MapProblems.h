// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/MapChecker.h"
#include "core/document/MapEdit.h"
#include "core/document/ViewUpdate.h"
#include "core/map/CubeBox.h"
#include "core/text/UiText.h"

#include <cstddef>
#include <optional>
#include <string>

namespace t7 {

class CityMap;
class CZantStyle;

// What the Map Problems window runs: the problems of the document's map, brought up to date
// after the changes it has been told of, checking again only what they touched; where a row
// takes the view; and the fix a row offers.
class MapProblems {
public:
    // The fix's undo step name, and the text without problems; marked for translation.
    static constexpr const char* FixName = T7_TRANSLATE_NOOP("t7::EditHistory", "Fix Problem");

    // Where a row takes the view: the cube to select (an empty box for an object's row), the
    // column and row to move the view to, and whether to switch to Object Edit Mode.
    struct Jump {
        CubeBox select;
        int column = 0;
        int row = 0;
        bool objectMode = false;
    };

    // Notes a change of the map or the style; the next BringUpToDate checks what it touched.
    void Note(const ViewUpdate& update);
    // Whether a change was noted since the last BringUpToDate.
    bool IsStale() const { return m_stale; }
    // Checks what the changes noted touched (the whole map before the first time, and after a
    // new map, a load or a new style); nothing when none was noted.
    void BringUpToDate(const CityMap& map, const CZantStyle& style);

    const MapChecker& Checker() const { return m_checker; }
    size_t RowCount() const { return m_checker.Count(); }
    // "N errors, M warnings", or NoProblems.
    UiText CountText() const;

    // Where row (< RowCount()) takes the view on map; nothing for a problem of the whole map.
    std::optional<Jump> JumpFor(size_t row, const CityMap& map) const;
    // Whether row has a fix: deleting the object of a duplicate-object or object-outside-map
    // problem.
    bool CanFix(size_t row) const;
    // The fix of row as an edit of map; empty when it has none or the problem is no longer
    // there (the list not brought up to date).
    MapEdit FixEdit(size_t row, const CityMap& map) const;

private:
    MapChecker m_checker;
    bool m_stale = true;
    bool m_whole = true; // the next check covers the whole map
    CubeBox m_cubes;
    bool m_objects = false;
};

} // namespace t7
