// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/MapDifference.h"

#include "core/map/CityMap.h"

#include <algorithm>
#include <cstring>

namespace t7 {

// Compares two maps in one pass over the cubes and one over the object records, then the carried
// sections and the style numbers. The result holds copies of the differing cubes and records, so
// it does not depend on the maps afterwards. The field functions break a pair of records down into
// named values, all built by AllFields. The lists of unbound car models are not compared.
MapDifference MapDifference::Between(const CityMap& before, const CityMap& after) {
    MapDifference d;
    const Block* a = before.grid.Data();
    const Block* b = after.grid.Data();
    constexpr size_t Row = MapGrid::Width;
    for (size_t start = 0; start < MapGrid::CubeCount; start += Row) {
        // Most rows are alike: one comparison of the whole row passes them.
        if (std::memcmp(a + start, b + start, Row * sizeof(Block)) == 0)
            continue;
        // Undoes the grid's index: 66051 % 256 is x 3, 66051 / 256 % 256 is y 2 and 66051 / 65536
        // is z 1.
        for (size_t i = start; i < start + Row; ++i)
            if (a[i] != b[i])
                d.m_cubes.push_back({int(i % Row), int(i / Row % MapGrid::Height),
                                     int(i / (Row * MapGrid::Height)), a[i], b[i]});
    }

    const std::vector<MapObject>& old = before.objects;
    const std::vector<MapObject>& now = after.objects;
    // Records are paired by position alone: removing the first of three distinct records gives
    // Changed at 0 and 1 and Removed at 2.
    for (size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
        if (i >= now.size())
            d.m_objects.push_back({i, Object::Change::Removed, old[i], std::nullopt});
        else if (i >= old.size())
            d.m_objects.push_back({i, Object::Change::Added, std::nullopt, now[i]});
        else if (!(old[i] == now[i]))
            d.m_objects.push_back({i, Object::Change::Changed, old[i], now[i]});
    }

    d.m_passThrough = before.passThroughData != after.passThroughData ||
                      before.passThroughBlock != after.passThroughBlock ||
                      before.passThroughRecords != after.passThroughRecords;
    d.m_styles[0] = before.styleNumber;
    d.m_styles[1] = after.styleNumber;
    return d;
}

std::vector<MapDifference::Field> MapDifference::ChangedFields(const MapObject& before,
                                                               const MapObject& after) {
    std::vector<Field> changed = AllFields(before, after);
    // Erasing keeps the order of the remaining fields.
    std::erase_if(changed, [](const Field& field) { return field.before == field.after; });
    return changed;
}

std::vector<MapDifference::Field> MapDifference::Fields(const MapObject& object) {
    // Passing the object twice gives equal before and after values.
    return AllFields(object, object);
}

std::vector<MapDifference::Field> MapDifference::AllFields(const MapObject& before,
                                                           const MapObject& after) {
    // When only one record is a car the byte is named type, and the remap values differ too, as
    // they include the car bit: 131 against 3, for example.
    const bool cars = before.IsCar() && after.IsCar();
    return {
        {"x", before.x, after.x},
        {"y", before.y, after.y},
        {"z", before.z, after.z},
        {cars ? "model" : "type", before.type, after.type},
        {"remap", before.remap, after.remap},
        {"rotation", before.rotation, after.rotation},
        {"pitch", before.pitch, after.pitch},
        {"roll", before.roll, after.roll},
    };
}

} // namespace t7
