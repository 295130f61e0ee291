// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/style/CDibImage24.h"
#include "core/style/CDibImage32.h"
#include "render/CGLContext.h"
#include "render/FrameImage.h"
#include "render/OffscreenGLContext.h"
#include "render/UploadTexture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace t7 {
namespace {

std::array<float, 16> CurrentMatrix(GLenum which) {
    std::array<float, 16> m{};
    glGetFloatv(which, m.data());
    return m;
}

TEST(OffscreenGLContext, GivesTheRequestedFormatAndInitialState) {
    OffscreenGLContext context;
    std::string reason;
    ASSERT_TRUE(context.Create(64, 48, 16, &reason)) << reason;
    EXPECT_EQ(context.ClientWidth(), 64);
    EXPECT_EQ(context.ClientHeight(), 48);
    GLint red = 0, green = 0, blue = 0, depth = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(green, 8);
    EXPECT_EQ(blue, 8);
    EXPECT_EQ(depth, 16);
    // Immediate mode and selection mode need the compatibility profile.
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);

    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint shade = 0, mag = 0, min = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_EQ(shade, GL_FLAT);
    EXPECT_EQ(mag, GL_NEAREST);
    EXPECT_EQ(min, GL_NEAREST);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(OffscreenGLContext, ReleaseIsHarmlessWhenEmptyOrRepeated) {
    OffscreenGLContext never;
    never.Release();
    EXPECT_FALSE(never.MakeCurrent());
    never.SwapBuffers();
    EXPECT_TRUE(never.ReadFrame().IsEmpty());

    OffscreenGLContext failed;
    std::string reason;
    EXPECT_FALSE(failed.Create(0, 10, 16, &reason));
    EXPECT_FALSE(reason.empty());
    failed.Release();

    OffscreenGLContext twice;
    ASSERT_TRUE(twice.Create(8, 8, 16));
    twice.Release();
    twice.Release();
    EXPECT_FALSE(twice.MakeCurrent());
    // A new context still works after others have gone (the display stays usable).
    ASSERT_TRUE(twice.Create(8, 8, 16));
    EXPECT_TRUE(twice.MakeCurrent());
}

TEST(OffscreenGLContext, ReadsTheFrameTopRowFirst) {
    OffscreenGLContext context;
    ASSERT_TRUE(context.Create(4, 3, 16));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 2, 1, 1); // the top-left pixel in window coordinates (origin bottom-left)
    glClearColor(1, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    context.SwapBuffers();
    const FrameImage frame = context.ReadFrame();
    ASSERT_EQ(frame.Width(), 4);
    ASSERT_EQ(frame.Height(), 3);
    EXPECT_EQ(frame.Rgb(0, 0) & 0xFF00FF, 0xFF0000u);
    EXPECT_NEAR(double((frame.Rgb(0, 0) >> 8) & 0xFF), 128.0, 1.0);
    EXPECT_EQ(frame.Rgb(0, 2), 0u);
    EXPECT_EQ(frame.Rgb(3, 0), 0u);
}

// The projection acts on the current context only, whichever context was made current last.
TEST(CGLContext, SetProjectionActsOnTheCurrentContextOnly) {
    OffscreenGLContext view, preview;
    ASSERT_TRUE(view.Create(40, 20, 16));
    ASSERT_TRUE(preview.Create(10, 10, 16));
    preview.SetProjection(10, 10, 45, -3, 1, 50);
    const auto previewMatrix = CurrentMatrix(GL_PROJECTION_MATRIX);

    ASSERT_TRUE(view.MakeCurrent());
    view.SetProjection(40, 20, 30, -10, 0.1, 500);
    const auto viewMatrix = CurrentMatrix(GL_PROJECTION_MATRIX);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 40);
    EXPECT_EQ(viewport[3], 20);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    // Aspect 2: the x scale is half the y scale (cot(15 degrees) for 30 degrees).
    EXPECT_NEAR(viewMatrix[5], 1.0 / std::tan(15.0 * M_PI / 180.0), 1e-4);
    EXPECT_NEAR(viewMatrix[0], viewMatrix[5] / 2, 1e-4);
    // The shift -10 moves the scene 10 units away: the origin ends at w = 10, 10 units deep.
    EXPECT_NEAR(viewMatrix[11], -1.0, 1e-6);
    EXPECT_NEAR(viewMatrix[15], 10.0, 1e-4);

    ASSERT_TRUE(preview.MakeCurrent());
    EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), previewMatrix);
}

TEST(CGLContext, DegenerateClientSizesGiveFiniteProjections) {
    OffscreenGLContext context;
    ASSERT_TRUE(context.Create(8, 8, 16));
    for (auto [w, h] : {std::pair{1, 1}, std::pair{100, 0}, std::pair{0, 0}}) {
        context.SetProjection(w, h, 30, -10, 0.1, 500);
        const auto m = CurrentMatrix(GL_PROJECTION_MATRIX);
        for (float v : m)
            EXPECT_TRUE(std::isfinite(v)) << w << " x " << h;
        if (w == 1 && h == 1) {
            EXPECT_NEAR(m[0], m[5], 1e-6); // aspect 1
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Texture row 0 is the image's first stored row (its bottom row), and the bytes go over as
// blue-green-red(-alpha) so that the colours arrive unchanged.
TEST(UploadTexture, StoredRowsAndBgrOrderForBothDepths) {
    OffscreenGLContext context;
    ASSERT_TRUE(context.Create(8, 8, 16));

    CDibImage32 image32(2, 2);
    image32.SetPixelValue(0, 0,
                          0x80102030); // top-left: alpha 0x80, red 0x10, green 0x20, blue 0x30
    image32.SetPixelValue(1, 1, 0xFF405060); // bottom-right
    UploadTexture(image32);
    std::vector<uint8_t> rgba(2 * 2 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Texture row 1 (the second) holds the picture's top row.
    EXPECT_EQ((std::vector<uint8_t>{rgba.begin() + 8, rgba.begin() + 12}),
              (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x80}));
    EXPECT_EQ((std::vector<uint8_t>{rgba.begin() + 4, rgba.begin() + 8}),
              (std::vector<uint8_t>{0x40, 0x50, 0x60, 0xFF}));

    // Three pixels of 24 bits: rows are padded to 12 bytes, which the upload must skip.
    CDibImage24 image24(3, 2);
    image24.SetPixelValue(2, 0, 0x112233); // top row, last pixel
    image24.SetPixelValue(0, 1, 0x445566); // bottom row, first pixel
    UploadTexture(image24);
    GLint format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_TRUE(format == GL_RGB || format == 3 || format == GL_RGB8) << format;
    std::vector<uint8_t> rgb(3 * 2 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    EXPECT_EQ((std::vector<uint8_t>{rgb.begin(), rgb.begin() + 3}),
              (std::vector<uint8_t>{0x44, 0x55, 0x66}));
    EXPECT_EQ((std::vector<uint8_t>{rgb.begin() + 15, rgb.begin() + 18}),
              (std::vector<uint8_t>{0x11, 0x22, 0x33}));

    // An empty image uploads nothing and raises no error.
    CDibImage32 empty;
    UploadTexture(empty);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
} // namespace t7
