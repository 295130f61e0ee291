#pragma once

#include "map/CityMap.h"
#include "render/FrameImage.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "view/ViewState.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace t7 {

// An offscreen client area set up the way the map view sets up its own (culling and depth test
// on, the view's projection), with helpers to draw a frame and to find where a world point lands.
class TestView {
public:
    explicit TestView(int width = 640, int height = 480) {
        std::string reason;
        created = context.Create(width, height, 16, &reason);
        EXPECT_TRUE(created) << reason;
        if (!created)
            return;
        MapCamera::PrepareContext();
        MapCamera::SetViewProjection(context, width, height);
    }

    FrameImage Draw(const CityMap& map, const CZantStyle& style, const ViewState& view) {
        renderer.DrawFrame(context, map, style, view);
        return context.ReadFrame();
    }

    struct Point {
        int x, y; // client pixels, origin top-left
    };
    // Where world point (X, Y, Z) appears in view.
    Point Project(const ViewState& view, double X, double Y, double Z) {
        context.MakeCurrent();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        MapCamera::ApplyCameraTransform(view);
        GLdouble modelView[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glPopMatrix();
        GLdouble wx = 0, wy = 0, wz = 0;
        gluProject(X, Y, Z, modelView, projection, viewport, &wx, &wy, &wz);
        return {int(std::floor(wx)), int(std::floor(context.ClientHeight() - wy))};
    }

    OffscreenGLContext context;
    MapRenderer renderer;
    bool created = false;
};

} // namespace t7
