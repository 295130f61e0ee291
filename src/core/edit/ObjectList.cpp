// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ObjectList.h"

#include <cmath>

namespace t7 {

// Converts between stored records and the values a dialog edits, words a location for display, and
// builds the add, delete and properties edits. FieldsOf and MakeRecord are the two directions of
// the conversion, and WriteBack uses MakeRecord while rescuing what a car's fields don't carry.
// The edit builders leave the list itself untouched and only describe the change.
uint16_t ObjectList::DegreesToUnits(double degrees) {
    // 90 degrees gives 256 units. Infinite or NaN input, or a product that overflows, fails the
    // finite test below and becomes 0.
    const double units = std::trunc(degrees * 1024.0 / 360.0);
    if (!std::isfinite(units))
        return 0;
    // Reduce in the integer domain so that values beyond any integer type still keep their low
    // 16 bits defined.
    const double low = std::fmod(units, 65536.0);
    // The step through int32_t keeps negative angles defined: -90 degrees gives -256, which wraps
    // to 65280, whereas a negative double cast straight to uint16_t is undefined.
    return uint16_t(int32_t(low));
}

double ObjectList::UnitsToDegrees(uint16_t units) {
    return double(units) * 360.0 / 1024.0;
}

ObjectFields ObjectList::NewOnCube(int x, int y, int z) {
    ObjectFields f;
    f.x = x * 64 + 32;
    f.y = y * 64 + 32;
    // Cube z 2 gives 127; z 0 gives -1, which MakeRecord stores as 65535 and CubeText reads back
    // as -1.
    f.z = z * 64 - 1;
    return f;
}

UiText ObjectList::CubeText(int32_t x, int32_t y, int32_t z) {
    // The low 16 bits span columns 0 to 1023, so the test below still has work to do: x 16384 is
    // column 256, off the map.
    const int column = uint16_t(x) / 64;
    const int row = uint16_t(y) / 64;
    const int height = int16_t(uint16_t(z));
    if (column > 255 || row > 255 || height < -1 || height > 6 * 64 - 1)
        return T7_TR("t7::ObjectList", "off the map");
    // 64 l - 1, where a new record on a lid of layer l goes, lies just above that lid.
    const int standsOn = (height + 1) / 64;
    // Height 127 stands on layer 2. Height 383 would stand on layer 6, which does not exist, so it
    // falls through and is named as inside layer 5. Height -1 is caught here, so the division
    // below never sees a negative.
    if ((height + 1) % 64 == 0 && standsOn <= 5)
        return T7_TR("t7::ObjectList", "on cube %1, %2, %3").Arg(column).Arg(row).Arg(standsOn);
    return T7_TR("t7::ObjectList", "cube %1, %2, %3").Arg(column).Arg(row).Arg(height / 64);
}

ObjectFields ObjectList::FieldsOf(const MapObject& object) {
    ObjectFields f;
    f.type = object.type;
    f.x = object.x;
    f.y = object.y;
    f.z = object.z;
    f.rotation = UnitsToDegrees(object.rotation);
    if (object.IsCar()) {
        // The car mark is an offset of 128 on the remap byte: a stored 133 shows as 5, and
        // MakeRecord adds the 128 again. Pitch and roll stay 0 in a car's fields.
        f.remap = int(object.remap) - 128;
    } else {
        f.remap = object.remap;
        f.pitch = object.pitch;
        f.roll = object.roll;
    }
    return f;
}

MapObject ObjectList::MakeRecord(const ObjectFields& fields, bool car) {
    MapObject object;
    object.x = uint16_t(fields.x);
    object.y = uint16_t(fields.y);
    object.z = uint16_t(fields.z);
    object.type = uint8_t(fields.type);
    object.rotation = DegreesToUnits(fields.rotation);
    if (car) {
        object.remap = uint8_t(fields.remap + 128);
    } else {
        object.remap = uint8_t(fields.remap);
        object.pitch = uint16_t(fields.pitch);
        object.roll = uint16_t(fields.roll);
    }
    return object;
}

void ObjectList::WriteBack(MapObject& object, const ObjectFields& fields) {
    // The kind, pitch and roll must be read before MakeRecord's result replaces the whole record;
    // for a car that result carries no pitch or roll from the fields.
    const bool car = object.IsCar();
    const uint16_t pitch = object.pitch;
    const uint16_t roll = object.roll;
    object = MakeRecord(fields, car);
    if (car) {
        object.pitch = pitch;
        object.roll = roll;
    }
}

MapEdit ObjectList::AddEdit(const std::vector<MapObject>& objects, const ObjectFields& fields,
                            bool car) {
    MapEdit edit;
    edit.InsertObject(objects.size(), MakeRecord(fields, car));
    return edit;
}

MapEdit ObjectList::DeleteEdit(const std::vector<MapObject>& objects, int index) {
    MapEdit edit;
    if (IsIndex(objects, index))
        edit.EraseObject(size_t(index), objects[size_t(index)]);
    return edit;
}

MapEdit ObjectList::PropertiesEdit(const std::vector<MapObject>& objects, int index,
                                   const ObjectFields& fields) {
    MapEdit edit;
    if (!IsIndex(objects, index))
        return edit;
    const MapObject& current = objects[size_t(index)];
    // WriteBack needs a copy of the stored record, not a blank one, since it takes the car mark,
    // pitch and roll from there.
    MapObject written = current;
    WriteBack(written, fields);
    edit.ChangeObject(size_t(index), current, written);
    return edit;
}

} // namespace t7
