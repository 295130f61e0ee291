// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/DrawnRegion.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Checks which part of the 256 x 256 map a camera can draw, and which message stands in when
// nothing can be drawn. InMap turns the camera's place and drawn counts into column and row ranges
// whose ends are exclusive, while AnythingDrawable and NothingMessageFor judge the same view as a
// whole. Each test fills fresh ViewState values, so the fields it leaves alone keep their
// defaults.
TEST(DrawnRegionInMap, HoldsTheColumnsAndRowsAroundTheCamera) {
    const struct {
        float cameraX, cameraY;
        int drawn;
        // Starts are raised to 0 and ends lowered to 256, so off the map a range runs backwards:
        // cameraY -40 with 10 drawn ends at -40 - 5 + 1 = -44 but starts at 0.
        int firstColumn, endColumn, firstRow, endRow;
    } cases[] = {
        {128, 128, 10, 123, 133, 114, 124}, // rows run down from cameraY - drawn / 2
        {0, 10, 10, 0, 5, 0, 6},
        {300, 128, 10, 295, 256, 114, 124},
        {128, -40, 10, 123, 133, 0, -44},
        {128, 128, 256, 0, 256, 0, 1},
    };
    for (const auto& c : cases) {
        ViewState view;
        view.cameraX = c.cameraX;
        view.cameraY = c.cameraY;
        view.columnsDrawn = view.rowsDrawn = c.drawn;
        const DrawnRegion::Extent e = DrawnRegion::InMap(view);
        EXPECT_EQ(e.firstColumn, c.firstColumn) << c.cameraX;
        EXPECT_EQ(e.endColumn, c.endColumn) << c.cameraX;
        EXPECT_EQ(e.firstRow, c.firstRow) << c.cameraY;
        EXPECT_EQ(e.endRow, c.endRow) << c.cameraY;
    }
}

TEST(DrawnRegionInMap, OffTheMapIsEmptyAndNothingIsDrawable) {
    for (auto [x, y] :
         {std::pair{300.0f, 128.0f}, {-20.0f, 128.0f}, {128.0f, -40.0f}, {128.0f, 400.0f}}) {
        ViewState view;
        view.cameraX = x;
        view.cameraY = y;
        EXPECT_TRUE(DrawnRegion::InMap(view).Empty()) << x << "," << y;
        EXPECT_FALSE(DrawnRegion::AnythingDrawable(view, 4.0 / 3.0)) << x << "," << y;
    }
    ViewState nan;
    // Comparisons with NaN are false, so a check for lying outside the map would let it through;
    // it must still count as nothing drawable.
    nan.cameraX = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(DrawnRegion::AnythingDrawable(nan, 1.0));
}

// Home helps unless the camera's place is off the map, which Reset View keeps.
TEST(DrawnRegionMessage, SaysHomeOnlyWhereResetViewBringsTheMapBack) {
    ViewState fromBelow;
    fromBelow.rotationX = 180;
    ViewState tooMany;
    tooMany.columnsDrawn = tooMany.rowsDrawn = 256;
    tooMany.cameraZ = -2000;
    ViewState offTheMap;
    offTheMap.cameraX = 300;
    // Both reasons hold here, and the off-the-map text has to win.
    ViewState offTheMapFromBelow = offTheMap;
    offTheMapFromBelow.rotationX = 180;
    const struct {
        const char* name;
        ViewState view;
        const char* message;
    } cases[] = {
        {"looking up from below", fromBelow, DrawnRegion::NothingMessage},
        {"moved far away", tooMany, DrawnRegion::NothingMessage},
        {"camera off the map", offTheMap, DrawnRegion::OffTheMapMessage},
        {"off the map and from below", offTheMapFromBelow, DrawnRegion::OffTheMapMessage},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DrawnRegion::AnythingDrawable(c.view, 4.0 / 3.0)) << c.name;
        EXPECT_STREQ(DrawnRegion::NothingMessageFor(c.view, 4.0 / 3.0), c.message) << c.name;
    }
}

} // namespace
} // namespace t7
