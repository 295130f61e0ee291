// SPDX-License-Identifier: GPL-3.0-or-later
// Every export format, read back by other code and drawn with the view's camera, shows what
// the map view draws, pixel for pixel wherever a pixel's colour does not hang on rounding.
#include "ModelRaster.h"
#include "fixtures/ModelFile.h"

#include "core/edit/MapRegion.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "export/MapExport.h"
#include "fixtures/RenderFixtures.h"
#include "fixtures/TempFolder.h"
#include "fixtures/TestView.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace t7 {
namespace {

constexpr int Width = 400, Height = 300;

// Every texel block of 8 x 8 of every tile and sprite a colour of its own, so that a texture
// turned, mirrored or read from the wrong place shows; texels that were see-through stay so.
void MarkEveryTexel(CZantStyle& style) {
    uint32_t image = 0;
    auto mark = [&](CDibImage32* picture) {
        if (!picture)
            return;
        ++image;
        for (int row = 0; row < picture->Height(); ++row)
            for (int x = 0; x < picture->Width(); ++x) {
                const uint32_t alpha = picture->GetPixelValue(x, row) & 0xFF000000u;
                const uint32_t key = image * 7919u + uint32_t(x / 8) * 131u + uint32_t(row / 8);
                const uint32_t rgb = (key * 2654435761u >> 8) & 0xFFFFFF;
                picture->SetPixelValue(x, picture->Height() - 1 - row, alpha | rgb);
            }
    };
    for (auto* images : {&style.lidTiles, &style.sideTiles, &style.carImages, &style.objectImages})
        for (auto& picture : *images)
            mark(picture.get());
}

// Every tile texel made fully transparent, its colour kept.
void ClearEveryTile(CZantStyle& style) {
    for (auto* images : {&style.lidTiles, &style.sideTiles})
        for (auto& picture : *images)
            for (int row = 0; row < picture->Height(); ++row)
                for (int x = 0; x < picture->Width(); ++x)
                    picture->SetPixelValue(x, picture->Height() - 1 - row,
                                           picture->GetPixelValue(x, row) & 0xFFFFFF);
}

struct View {
    const char* name;
    float rotationX, rotationY, rotationZ, distance;
};
// About two texels a pixel: the marked styles' blocks of 8 x 8 texels are compared.
const std::vector<View> FarViews = {
    {"from above", 0, 0, 0, -8},
    {"tilted, turned", 320, 0, 30, -6},
    {"low, from the other side", 300, 0, 200, -4},
    {"sideways", 0, 50, 0, -6},
};
// A few pixels a texel, for tiles whose every texel differs.
const std::vector<View> CloseViews = {
    {"close, from above", 0, 0, 0, 8},
    {"close, tilted", 330, 0, 45, 7},
};

class ExportMatchesTheView : public ::testing::TestWithParam<const char*> {
protected:
    // Exports map and draws it and the file for each view; every pixel the raster is sure of
    // must be the frame's, and at least minimumFaces of those must show a face.
    void ExpectSamePictures(const CityMap& map, const CZantStyle& style, bool objects,
                            const std::vector<View>& views, double minimumFaces) {
        const std::string path = folder.File(std::string("model.") + GetParam());
        MapExport exporter;
        NullProgress progress;
        std::string reason;
        ASSERT_EQ(exporter.Export(map, style, {std::nullopt, objects}, path, progress, &reason),
                  MapExport::Outcome::Written)
            << reason;
        ModelFile model;
        ASSERT_TRUE(ModelFile::Read(path, model, reason)) << reason;

        TestView test(Width, Height);
        ASSERT_TRUE(test.created);
        for (const View& v : views) {
            SCOPED_TRACE(v.name);
            ViewState view;
            // The whole map and every object on it, with cube (128, 127) in the middle.
            view.columnsDrawn = view.rowsDrawn = 256;
            view.cameraX = 128;
            view.cameraY = 383;
            view.rotationX = v.rotationX;
            view.rotationY = v.rotationY;
            view.rotationZ = v.rotationZ;
            view.cameraZ = v.distance;
            view.showObjects = objects;
            // Far beyond the far plane: no tint and no outline on screen.
            view.selection = {-100000, -100000, 0, -100000, -100000, 0};
            const FrameImage frame = test.Draw(map, style, view);

            test.context.MakeCurrent();
            glMatrixMode(GL_MODELVIEW);
            glPushMatrix();
            MapCamera::ApplyCameraTransform(view);
            GLdouble modelView[16], projection[16];
            glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
            glGetDoublev(GL_PROJECTION_MATRIX, projection);
            glPopMatrix();
            std::array<double, 16> clip{};
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    for (int k = 0; k < 4; ++k)
                        clip[size_t(c * 4 + r)] += projection[k * 4 + r] * modelView[c * 4 + k];
            const MapRegion region = MapRegion::FromView(view);
            const ModelRaster raster(
                model, clip,
                [&](const std::array<float, 3>& p) {
                    return std::array<double, 3>{double(p[0]) - region.x0 - region.halfX - 0.5,
                                                 double(region.y0) - region.halfY + 0.5 - p[2],
                                                 p[1] - 6.0};
                },
                Width, Height);

            int faces = 0, background = 0, mismatches = 0;
            std::string first;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    const ModelRaster::Pixel& p = raster.At(x, y);
                    if (!p.certain)
                        continue;
                    const uint32_t expected = p.drawn ? p.rgb : 0;
                    ++(p.drawn ? faces : background);
                    if (frame.Rgb(x, y) != expected && mismatches++ < 5) {
                        char text[96];
                        std::snprintf(text, sizeof text, " (%d, %d) %06X drawn, %06X exported;", x,
                                      y, frame.Rgb(x, y), expected);
                        first += text;
                    }
                }
            EXPECT_EQ(mismatches, 0) << first;
            EXPECT_GT(faces, minimumFaces * Width * Height) << "too few pixels compared";
        }
    }

    TempFolder folder;
};

TEST_P(ExportMatchesTheView, VariedCubesSlopesFlatBlocksAndSprites) {
    CZantStyle style;
    RenderFixtures::VariedStyle(style);
    MarkEveryTexel(style);
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectSamePictures(RenderFixtures::VariedMap(seed), style, true, FarViews, 0.25);
    }
}

TEST_P(ExportMatchesTheView, TheSampleCity) {
    CZantStyle style;
    CollectingMessages messages;
    ASSERT_TRUE(style.LoadBytes(SampleStyle::Build().Build(), messages));
    ExpectSamePictures(SampleCity::Build(), style, true, CloseViews, 0.1);
}

TEST_P(ExportMatchesTheView, AStyleWhoseTilesAreTransparent) {
    // Solid blocks show their tiles' colours whatever the alpha; flat blocks show nothing.
    CZantStyle style;
    RenderFixtures::VariedStyle(style);
    MarkEveryTexel(style);
    ClearEveryTile(style);
    ExpectSamePictures(RenderFixtures::VariedMap(3), style, false, FarViews, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportMatchesTheView, ::testing::Values("glb", "gltf", "obj"),
                         [](const auto& param) { return std::string(param.param); });

} // namespace
} // namespace t7
