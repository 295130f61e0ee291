// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapReplaceEdit.h"

#include "core/map/CityMap.h"

#include <algorithm>

namespace t7 {

MapEdit ReplaceMapEdit(const CityMap& current, const CityMap& next) {
    MapEdit edit;
    edit.ReplaceGrid(current.grid, next.grid);
    const size_t common = std::min(current.objects.size(), next.objects.size());
    for (size_t i = 0; i < common; ++i)
        if (!(current.objects[i] == next.objects[i]))
            edit.ChangeObject(i, current.objects[i], next.objects[i]);
    // Going down from the end keeps the lower indexes valid: with 5 current and 3 next records it
    // takes out 4, then 3.
    for (size_t i = current.objects.size(); i-- > common;)
        edit.EraseObject(i, current.objects[i]);
    // Going up, each insert lands just past the list as it then stands, so its index fits.
    for (size_t i = common; i < next.objects.size(); ++i)
        edit.InsertObject(i, next.objects[i]);
    edit.ChangeSections(current, next);
    edit.Pack();
    return edit;
}

} // namespace t7
