// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "core/map/MapObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace t7 {

class CityMap;

// What differs between two maps, for reviewing a change: the cubes, the object records compared
// index by index, the sections carried unchanged and the style number.
class MapDifference {
public:
    struct Cube {
        int x, y, z;
        Block before, after;
    };
    struct Object {
        enum class Change { Added, Removed, Changed };
        size_t index;
        Change change;
        std::optional<MapObject> before; // absent for an added record
        std::optional<MapObject> after;  // absent for a removed one
    };
    // One field of an object record with its two values.
    struct Field {
        const char* name; // x, y, z, type (model for a car), remap, rotation, pitch, roll
        int64_t before;
        int64_t after;
    };

    // The differences from before to after. Car type bytes are compared as they are held: the
    // model numbers a map file stores until the cars are bound to a style.
    static MapDifference Between(const CityMap& before, const CityMap& after);

    // The fields of a record that differ between two records in file order; a type byte is
    // named model when both records are cars.
    static std::vector<Field> ChangedFields(const MapObject& before, const MapObject& after);
    // Every field of a record, named as ChangedFields names them, with the value in both.
    static std::vector<Field> Fields(const MapObject& object);

    // Cubes in layer, row, column order.
    const std::vector<Cube>& Cubes() const { return m_cubes; }
    // Records by index.
    const std::vector<Object>& Objects() const { return m_objects; }
    bool PassThroughDiffers() const { return m_passThrough; }
    bool StyleDiffers() const { return m_styles[0] != m_styles[1]; }
    int32_t StyleBefore() const { return m_styles[0]; }
    int32_t StyleAfter() const { return m_styles[1]; }
    bool Empty() const {
        return m_cubes.empty() && m_objects.empty() && !m_passThrough && !StyleDiffers();
    }

private:
    // The fields of both records in file order.
    static std::vector<Field> AllFields(const MapObject& before, const MapObject& after);

    std::vector<Cube> m_cubes;
    std::vector<Object> m_objects;
    bool m_passThrough = false;
    int32_t m_styles[2] = {0, 0};
};

} // namespace t7
