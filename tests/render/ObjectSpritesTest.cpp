// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/TestView.h"

#include "core/edit/MapRegion.h"
#include "core/style/CZantStyle.h"
#include "fixtures/RenderFixtures.h"
#include "render/ClipVolume.h"
#include "render/ObjectSprites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t7 {
namespace {

using F = RenderFixtures;

// A row of half-cube sprites of two images along row 118, the middle one of the start-up view,,
// each step columnStep / 64 cubes east of the last.
std::vector<MapObject> Row(const std::vector<int>& types, int columnStep) {
    std::vector<MapObject> objects;
    for (size_t i = 0; i < types.size(); ++i) {
        MapObject o;
        // Positions count 64 units to a cube, so 64 * 124 = 7936 is the west edge of column 124.
        // With a step of 16 the sprites stand at 7936, 7952, 7968 and so on.
        o.x = uint16_t(64 * 124 + int(i) * columnStep);
        o.y = 64 * 118 + 32;
        o.type = uint8_t(types[i]);
        objects.push_back(o);
    }
    return objects;
}

// The images of the groups in drawing order, and how many sprites each holds.
std::string Describe(const std::vector<ObjectSprites::Group>& groups) {
    std::string text;
    // A group counts vertices, four to a sprite, so a count of 12 for image 0 gives "0x3 ". Each
    // entry ends in a space, which the expected strings must carry too.
    for (const ObjectSprites::Group& g : groups)
        text += std::to_string(g.type) + "x" + std::to_string(g.count / 4) + " ";
    return text;
}

TEST(ObjectSprites, SpritesJoinTheirImagesGroupUnlessALaterGroupCoversThem) {
    TestView test;
    ASSERT_TRUE(test.created);
    CZantStyle style;
    F::SolidStyle(style, 2, 2);
    F::AddObject(style, F::Solid(32, 32, F::Opaque(0xFF0000)));
    F::AddObject(style, F::Solid(32, 32, F::Opaque(0x00FF00)));
    ViewState view;
    test.context.MakeCurrent();
    // The clip volume is taken from the current matrices, so the context must be current and the
    // camera applied before it is built.
    MapCamera::ApplyCameraTransform(view);
    const ClipVolume clip = ClipVolume::FromCurrentMatrices();
    const MapRegion region = MapRegion::FromView(view);

    struct Case {
        const char* name;
        std::vector<int> types;
        int step; // 1/64 cube; sprites are 32 wide
        std::string groups;
    };
    // At step 16, sprites 32 wide overlap their direct neighbour by 16 and only touch the one
    // after. In 0, 0, 1, 0 the last sprite covers part of image 1's, so joining the first group
    // would draw it too early; it opens a new one.
    const Case cases[] = {
        {"apart: one group per image", {0, 1, 0, 1, 0, 1}, 64, "0x3 1x3 "},
        {"each overlapping the next: stored order", {0, 1, 0, 1}, 16, "0x1 1x1 0x1 1x1 "},
        {"overlapping only its own image", {0, 0, 1, 0}, 16, "0x2 1x1 0x1 "},
        {"the third apart from the second", {0, 1, 1, 0}, 24, "0x1 1x2 0x1 "},
    };
    for (const Case& c : cases) {
        ObjectSprites sprites;
        sprites.Refresh(Row(c.types, c.step), style, region, false);
        std::vector<ObjectSprites::Group> groups;
        std::vector<FaceVertex> vertices;
        sprites.Arrange(clip, test.context.ClientWidth(), test.context.ClientHeight(), groups,
                        vertices);
        EXPECT_EQ(Describe(groups), c.groups) << c.name;
        // Four vertices per sprite also shows that none was dropped as out of view: six sprites
        // must give 24.
        EXPECT_EQ(vertices.size(), 4 * c.types.size()) << c.name;
    }
}

} // namespace
} // namespace t7
