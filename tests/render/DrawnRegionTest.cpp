// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the core's "anything to draw" answer against what the renderer really puts on screen.
#include "core/edit/DrawnRegion.h"

#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/TestView.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <gtest/gtest.h>

#include <functional>

namespace t7 {
namespace {

// Stops at the first pixel that isn't pure black, so it can only tell a picture from an empty
// frame when the background is cleared to black.
bool AnyPixelLit(const FrameImage& frame) {
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.Rgb(x, y) != 0)
                return true;
    return false;
}

TEST(DrawnRegionOnScreen, NothingDrawableMeansABlackFrameAndDrawableMeansAPicture) {
    CZantStyle style;
    CollectingMessages messages;
    ASSERT_TRUE(style.LoadBytes(SampleStyle::Build().Build(), messages));
    const CityMap map = SampleCity::Build();
    // The frame's 160 by 120 shape must match the aspect ratio given to AnythingDrawable below, or
    // the two answers would describe different views.
    TestView test(160, 120);
    ASSERT_TRUE(test.created);

    const struct {
        const char* name;
        std::function<void(ViewState&)> change;
        // Expected of both the computed answer and the rendered frame. A false case either moves
        // the region off the map (cameraX 300 gives columns 295 to 304, past 255) or turns or
        // moves the view away from it.
        bool drawable;
    } cases[] = {
        {"StartUp", [](ViewState&) {}, true},
        {"AtTheMapsCorner",
         [](ViewState& v) {
             // Columns -5 to 4 and rows 5 down to -4 are asked for, so only part of the region is
             // on the map.
             v.cameraX = 0;
             v.cameraY = 10;
         },
         true},
        {"TurnedAroundZ", [](ViewState& v) { v.rotationZ = 130; }, true},
        {"TiltedAboutX", [](ViewState& v) { v.rotationX = 60; }, true},
        {"WholeMapDrawn",
         [](ViewState& v) {
             v.columnsDrawn = v.rowsDrawn = 256;
             // The middle row is cameraY minus rowsDrawn: 384 - 256 = 128.
             v.cameraY = 128 + 256; // as Jump To centres row 128
             v.cameraZ = -300;
         },
         true},
        {"PastTheRightEdge", [](ViewState& v) { v.cameraX = 300; }, false},
        {"AboveTheTopEdge", [](ViewState& v) { v.cameraY = -40; }, false},
        {"LookingAwayAboutX", [](ViewState& v) { v.rotationX = 180; }, false},
        {"MapBehindTheEye", [](ViewState& v) { v.cameraZ = 30; }, false},
        {"PastTheFarPlane", [](ViewState& v) { v.cameraZ = -600; }, false},
        {"FromBelowAboutY", [](ViewState& v) { v.rotationY = 180; }, false},
    };
    for (const auto& c : cases) {
        // A fresh start-up view for each case keeps one case's changes out of the next.
        ViewState view;
        c.change(view);
        EXPECT_EQ(DrawnRegion::AnythingDrawable(view, 160.0 / 120.0), c.drawable) << c.name;
        EXPECT_EQ(AnyPixelLit(test.Draw(map, style, view)), c.drawable) << c.name;
    }
}

} // namespace
} // namespace t7
