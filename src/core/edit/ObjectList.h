// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/ObjectFields.h"
#include "core/map/MapObject.h"
#include "core/text/UiText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

// Adding, editing and deleting the map's object and car records, and the conversions between a
// record and the values its dialog shows.
class ObjectList {
public:
    // Degrees (a real number) to rotation units, 1024 per turn, truncated towards zero and kept
    // to the low 16 bits.
    static uint16_t DegreesToUnits(double degrees);
    // Rotation units to degrees; exact, so DegreesToUnits(UnitsToDegrees(u)) == u.
    static double UnitsToDegrees(uint16_t units);

    // The starting values for a new record on the lid of cube (x, y, z): the middle of the cube,
    // just above its lid, everything else 0.
    static ObjectFields NewOnCube(int x, int y, int z);

    // Where a location typed in the dialogs lies, as the record stores it (x and y in their low
    // 16 bits, z in its low 16 bits read as signed, so that -1 sits just above layer 0): "cube
    // X, Y, Z" for the cube whose 64 units on each axis hold it, "on cube X, Y, Z" just above its
    // lid (64 Z - 1, where a new record on that lid goes), "off the map" anywhere else.
    static UiText CubeText(int32_t x, int32_t y, int32_t z);

    // The dialog values of a stored record (for a car the remap without the car mark).
    static ObjectFields FieldsOf(const MapObject& object);
    // A new record from dialog values: a car gets the car mark on its remap and no pitch or roll.
    static MapObject MakeRecord(const ObjectFields& fields, bool car);
    // Writes dialog values back into object. A car (by its stored remap byte) keeps its pitch and
    // roll and gets the car mark on the remap; an object takes every value as given.
    static void WriteBack(MapObject& object, const ObjectFields& fields);

    // The edits of the object menu's commands, each empty when index names no record: a new
    // record from dialog values put in at the end, the record at index taken out (later ones
    // move down), and the record at index with dialog values written back (see WriteBack).
    static MapEdit AddEdit(const std::vector<MapObject>& objects, const ObjectFields& fields,
                           bool car);
    static MapEdit DeleteEdit(const std::vector<MapObject>& objects, int index);
    static MapEdit PropertiesEdit(const std::vector<MapObject>& objects, int index,
                                  const ObjectFields& fields);

    static bool IsIndex(const std::vector<MapObject>& objects, int index) {
        return index >= 0 && std::size_t(index) < objects.size();
    }
};

} // namespace t7
