// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PointerStatus.h"

#include "core/edit/ObjectList.h"
#include "core/map/Block.h"
#include "core/map/MapObject.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Checks the status texts for what lies under the pointer: a cube with its type, lid and slope, or
// a numbered object or car with its location and rotation. The values are built by hand and
// compared with the English text.
TEST(PointerStatus, NamesTheCubeItsTypeLidAndSlope) {
    Block building;
    building.SetBlockType(5);
    building.lid = 12;
    Block ramp;
    ramp.SetBlockType(2);
    ramp.SetSlope(41);
    // Type 7 has no name, so the text falls back to the number, while 0, 2 and 5 read as Air, Road
    // and Building.
    Block odd;
    odd.SetBlockType(7);
    const struct {
        int x, y, z;
        Block block;
        const char* text;
    } cases[] = {
        {128, 97, 3, building, "x 128, y 97, z 3: Building, lid 12, slope 0"},
        {0, 255, 5, ramp, "x 0, y 255, z 5: Road, lid 0, slope 41"},
        {1, 2, 0, Block{}, "x 1, y 2, z 0: Air, lid 0, slope 0"},
        {1, 2, 0, odd, "x 1, y 2, z 0: type 7, lid 0, slope 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointerStatus::CubeText(c.x, c.y, c.z, c.block).English(), c.text);
}

TEST(PointerStatus, NamesObjectsAndCarsWithTheirDialogValues) {
    MapObject bin;
    bin.x = 8224;
    bin.y = 7552;
    bin.z = 319;
    bin.type = 2;
    bin.rotation = 256;
    EXPECT_EQ(PointerStatus::ObjectText(4, bin).English(),
              "Object 4: type 2 at 8224, 7552, 319, rotation 90");
    MapObject car = bin;
    // The car bit alone changes the word from Object to Car; the remap value 3 does not appear in
    // the text.
    car.remap = MapObject::CarBit | 3;
    // 767 units are 767 * 360 / 1024 = 269.6484375 degrees, shown rounded as 269.65, while the 256
    // units above give a plain 90 without decimals.
    car.rotation = 767;
    EXPECT_EQ(PointerStatus::ObjectText(0, car).English(),
              "Car 0: type 2 at 8224, 7552, 319, rotation 269.65");
}

} // namespace
} // namespace t7
