// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ObjectList.h"

#include "core/map/CityMap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace t7 {
namespace {

// Checks how map object records turn into dialog values and back, and how add, delete and
// properties edits change a map's object vector. Dialog values are wide integers and degrees while
// records hold narrow integers, so the tests pin truncation, dropped high bits and the car mark
// inside remap. Edits that change something go through ApplyAndRevert, which leaves the map
// changed so that the next edit builds on it. Two parameterised suites cover the rotation
// conversion and the text naming the cube at a location.
struct DegreeCase {
    double degrees;
    uint16_t units;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside DegreeCase;
// without it a failing case prints as raw bytes.
void PrintTo(const DegreeCase& c, std::ostream* os) {
    *os << c.degrees << " degrees";
}

class ObjectListDegrees : public ::testing::TestWithParam<DegreeCase> {};

TEST_P(ObjectListDegrees, TruncatesTowardsZero) {
    EXPECT_EQ(ObjectList::DegreesToUnits(GetParam().degrees), GetParam().units);
}

// One unit is 360 / 1024 = 0.3515625 degrees. So 0.35 degrees is 0.996 units and gives 0, 0.36 is
// 1.02 and gives 1, and 359.99 is 1023.97 and gives 1023. A full 360 gives 1024 and does not wrap
// to 0.
INSTANTIATE_TEST_SUITE_P(Conversions, ObjectListDegrees,
                         ::testing::Values(DegreeCase{0.0, 0}, DegreeCase{0.35, 0},
                                           DegreeCase{0.36, 1}, DegreeCase{90.0, 256},
                                           DegreeCase{359.0, 1021}, DegreeCase{359.99, 1023},
                                           DegreeCase{360.0, 1024}));

TEST(ObjectListUnits, EveryStoredRotationSurvivesTheDialogUnchanged) {
    // The counter is an int because a uint16_t would wrap from 65535 to 0 and the loop would never
    // end. The round trip can be exact despite truncation: u * 360 / 1024 is u * 45 / 128, which a
    // double holds without rounding.
    for (int u = 0; u <= 65535; ++u)
        ASSERT_EQ(ObjectList::DegreesToUnits(ObjectList::UnitsToDegrees(uint16_t(u))), u) << u;
    EXPECT_DOUBLE_EQ(ObjectList::UnitsToDegrees(1021), 358.9453125);
    // Stored rotations past a full turn are not folded back: 1100 units are 386.71875 degrees.
    // Folding them into 0 to 360 would lose the stored number on the way back.
    EXPECT_GT(ObjectList::UnitsToDegrees(1100), 360.0);
}

TEST(ObjectListRecords, ANewRecordOnLayerZeroSitsJustAboveIt) {
    const ObjectFields start = ObjectList::NewOnCube(3, 4, 0);
    // The record lands in the middle of the cube, at x 3 * 64 + 32 = 224 and y 288. Its z is one
    // unit before the layer's first, 0 * 64 - 1 = -1, as layer 5 gives 5 * 64 - 1 = 319 below.
    EXPECT_EQ(start, (ObjectFields{0, 3 * 64 + 32, 4 * 64 + 32, -1, 0, 0.0, 0, 0}));
    EXPECT_EQ(ObjectList::NewOnCube(255, 0, 5).z, 319);

    const MapObject car = ObjectList::MakeRecord(start, true);
    // The field value -1 becomes 65535 once it is cut to the record's 16 bits.
    EXPECT_EQ(car.z, 65535);
    EXPECT_EQ(car.remap, 128);
    EXPECT_TRUE(car.IsCar());
    const MapObject object = ObjectList::MakeRecord(start, false);
    EXPECT_EQ(object.z, 65535);
    EXPECT_EQ(object.remap, 0);
    EXPECT_FALSE(object.IsCar());
}

TEST(ObjectListRecords, MakeRecordKeepsTheLowBits) {
    // The fields run type, x, y, z, remap, rotation, pitch, roll, while a MapObject starts with x,
    // y, z and then type. 70000 - 65536 leaves 4464, -2 becomes 65534 and 65536 + 7 leaves 7. As a
    // car, remap 5 gains the mark, 5 + 128 = 133, and pitch and roll are written as 0; as an
    // object they keep their low bits, 1 and 65535.
    const ObjectFields f{1, 70000, -2, 65536 + 7, 5, 359.0, 65537, -1};
    const MapObject car = ObjectList::MakeRecord(f, true);
    EXPECT_EQ(car, (MapObject{4464, 65534, 7, 1, 133, 1021, 0, 0}));
    const MapObject object = ObjectList::MakeRecord(f, false);
    EXPECT_EQ(object, (MapObject{4464, 65534, 7, 1, 5, 1021, 1, 65535}));

    ObjectFields big = f;
    big.remap = 200; // 200 + 128 keeps only 72: the car mark is gone
    EXPECT_EQ(ObjectList::MakeRecord(big, true).remap, 72);
    big.remap = 130; // typed into the Object dialog, it sets the car mark
    EXPECT_TRUE(ObjectList::MakeRecord(big, false).IsCar());
}

TEST(ObjectListRecords, ACarShowsItsRemapWithoutTheMarkAndKeepsPitchAndRoll) {
    // The stored remap 137 is the car mark 128 plus the 9 that the dialog shows.
    MapObject car{100, 200, 300, 1, 128 + 9, 1100, 11, 12};
    const ObjectFields shown = ObjectList::FieldsOf(car);
    EXPECT_EQ(shown.remap, 9);
    EXPECT_EQ(shown.type, 1);
    EXPECT_GT(shown.rotation, 360.0);

    ObjectFields edited = shown;
    edited.x = 5;
    edited.remap = 3;
    edited.rotation = 90.0;
    edited.pitch = 99; // a car dialog has no pitch or roll: the stored ones stay
    edited.roll = 98;
    ObjectList::WriteBack(car, edited);
    // The edited remap 3 gets its mark back, 3 + 128 = 131, and 90 degrees become 256 units. Pitch
    // and roll stay 11 and 12, not the 99 and 98 in the fields.
    EXPECT_EQ(car, (MapObject{5, 200, 300, 1, 131, 256, 11, 12}));
}

TEST(ObjectListRecords, AnObjectTakesEveryValueAndMayBecomeACar) {
    MapObject object{100, 200, 300, 2, 4, 0, 11, 12};
    ObjectFields edited = ObjectList::FieldsOf(object);
    EXPECT_EQ(edited, (ObjectFields{2, 100, 200, 300, 4, 0.0, 11, 12}));
    edited.pitch = 21;
    edited.roll = 22;
    // For an object remap is written as given, so 130 = 128 + 2 turns the record into a car.
    // Reading it again strips the mark and shows 2.
    edited.remap = 130;
    ObjectList::WriteBack(object, edited);
    EXPECT_EQ(object, (MapObject{100, 200, 300, 2, 130, 0, 21, 22}));
    ASSERT_TRUE(object.IsCar());
    EXPECT_EQ(ObjectList::FieldsOf(object).remap, 2);
}

MapObject OfType(uint8_t type) {
    MapObject o;
    o.type = type;
    return o;
}

// Applies edit to map and checks that it takes back exactly.
void ApplyAndRevert(CityMap& map, const MapEdit& edit, const std::vector<MapObject>& after) {
    // A full copy, so the comparison after the revert covers the whole map and not just its
    // objects.
    const CityMap before = map;
    ASSERT_TRUE(edit.ApplyTo(map));
    EXPECT_EQ(map.objects, after);
    ASSERT_TRUE(edit.RevertOn(map));
    EXPECT_TRUE(map == before);
    // The edit is applied once more so that the caller goes on from the changed map. A failed
    // ASSERT here ends this helper only, not the calling test.
    ASSERT_TRUE(edit.ApplyTo(map));
}

TEST(ObjectListEdits, AddPutsTheRecordAtTheEndAndDeleteKeepsTheOrder) {
    CityMap map;
    for (uint8_t type : {10, 11, 12}) {
        ObjectFields fields;
        fields.type = type;
        std::vector<MapObject> after = map.objects;
        after.push_back(ObjectList::MakeRecord(fields, false));
        ApplyAndRevert(map, ObjectList::AddEdit(map.objects, fields, false), after);
    }
    ASSERT_EQ(map.objects.size(), 3u);
    EXPECT_EQ(map.objects[2].type, 12);

    // With three records the valid indices are 0 to 2. An index outside them gives an empty edit,
    // which leaves the caller nothing to apply.
    for (int bad : {-1, 3})
        EXPECT_TRUE(ObjectList::DeleteEdit(map.objects, bad).IsEmpty()) << bad;

    // Each index refers to the list as the previous delete left it: 10, 11, 12 becomes 11, 12,
    // then 11, then nothing. These comparisons also need a default ObjectFields and a default
    // MapObject to agree in everything but type.
    ApplyAndRevert(map, ObjectList::DeleteEdit(map.objects, 0), {OfType(11), OfType(12)});
    ApplyAndRevert(map, ObjectList::DeleteEdit(map.objects, 1), {OfType(11)});
    ApplyAndRevert(map, ObjectList::DeleteEdit(map.objects, 0), {});
    EXPECT_TRUE(ObjectList::DeleteEdit(map.objects, 0).IsEmpty());
}

TEST(ObjectListEdits, AddMakesACarOrAnObjectFromTheDialogsValues) {
    ObjectFields fields;
    fields.type = 3;
    fields.remap = 5;
    fields.pitch = 7;
    for (bool car : {false, true}) {
        CityMap map;
        map.objects = {OfType(1)};
        ApplyAndRevert(map, ObjectList::AddEdit(map.objects, fields, car),
                       {OfType(1), ObjectList::MakeRecord(fields, car)});
        EXPECT_EQ(map.objects[1].IsCar(), car);
    }
}

TEST(ObjectListEdits, PropertiesWriteBackIntoTheRecordAtIndexOnly) {
    MapObject car = ObjectList::MakeRecord(ObjectFields{2, 100, 200, 300, 1, 0.0, 0, 0}, true);
    // Set by hand, because MakeRecord writes zero pitch and roll for a car and the test needs
    // values whose survival can be seen.
    car.pitch = 21;
    car.roll = 22;
    CityMap map;
    map.objects = {OfType(1), car, OfType(3)};
    const ObjectFields edited{4, 10, 20, 30, 2, 90.0, 99, 98};
    MapObject expected = car;
    ObjectList::WriteBack(expected, edited);
    // The expected record comes from WriteBack itself, so this check on a fixed number keeps the
    // comparison below from passing when both sides lose the pitch.
    ASSERT_EQ(expected.pitch, 21) << "a car keeps its pitch and roll";

    ApplyAndRevert(map, ObjectList::PropertiesEdit(map.objects, 1, edited),
                   {OfType(1), expected, OfType(3)});
    for (int bad : {-1, 3})
        EXPECT_TRUE(ObjectList::PropertiesEdit(map.objects, bad, edited).IsEmpty()) << bad;
}

struct CubeCase {
    int32_t x, y, z;
    const char* text;
};

void PrintTo(const CubeCase& c, std::ostream* os) {
    *os << c.x << "," << c.y << "," << c.z;
}

class ObjectListCube : public ::testing::TestWithParam<CubeCase> {};

TEST_P(ObjectListCube, NamesTheCubeTheLocationFallsIn) {
    const CubeCase& c = GetParam();
    EXPECT_EQ(ObjectList::CubeText(c.x, c.y, c.z).English(), c.text);
}

// The cube is the coordinate divided by 64: x 97 * 64 + 32 = 6240 gives 97. A z of 255 is the last
// unit before layer 4 and reads as standing on it, but 383 has no layer 6 after it and stays in
// cube 5. A y of -1 is 65535 in 16 bits, column 1023, which is off the map.
INSTANTIATE_TEST_SUITE_P(
    Locations, ObjectListCube,
    ::testing::Values(CubeCase{97 * 64 + 32, 72 * 64 + 32, 4 * 64 + 10, "cube 97, 72, 4"},
                      // Each cube spans 64 units along each axis, from its first one.
                      CubeCase{0, 0, 0, "cube 0, 0, 0"}, CubeCase{63, 64, 64, "cube 0, 1, 1"},
                      CubeCase{255 * 64 + 63, 255 * 64 + 63, 5 * 64 + 63, "cube 255, 255, 5"},
                      // Just above a lid, where a new record goes, it stands on that cube.
                      CubeCase{97 * 64 + 32, 72 * 64 + 32, 4 * 64 - 1, "on cube 97, 72, 4"},
                      CubeCase{97 * 64 + 32, 72 * 64 + 32, 4 * 64 - 2, "cube 97, 72, 3"},
                      CubeCase{3 * 64 + 32, 4 * 64 + 32, -1, "on cube 3, 4, 0"},
                      CubeCase{0, 0, 6 * 64 - 1, "cube 0, 0, 5"},
                      // As stored, in 16 bits: -1 is kept as 65535, and x and y run 0..65535.
                      CubeCase{3 * 64 + 32, 4 * 64 + 32, 65535, "on cube 3, 4, 0"},
                      CubeCase{65536 + 70, 64, 0, "cube 1, 1, 0"},
                      // Beyond the six layers, or past the last column or row.
                      CubeCase{0, 0, 6 * 64, "off the map"}, CubeCase{0, 0, -2, "off the map"},
                      CubeCase{256 * 64, 0, 0, "off the map"}, CubeCase{0, -1, 0, "off the map"}));

} // namespace
} // namespace t7
