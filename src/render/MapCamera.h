// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"

namespace t7 {

class CGLContext;

// The map view's lens (CameraLens) handed to OpenGL, shared by drawing and picking so that what
// is picked is what is seen.
class MapCamera {
public:
    // What the map view does once its context exists: back-face culling and depth testing on,
    // and the first-vertex convention (see UseFirstVertexConvention). The context must be current.
    static void PrepareContext();
    // Every face has one colour, so which vertex provokes it changes no colour; but with the
    // first vertex as the provoking one, a face rasterizes to the same pixels whether it is
    // drawn on its own or in a long vertex array beside faces that need clipping (with the last
    // vertex, Mesa's clipping path reorders the vertices and texel choices can differ).
    static void UseFirstVertexConvention();
    // The map view's projection for a client area of width x height pixels.
    static void SetViewProjection(CGLContext& context, int width, int height);
    // Multiplies the current matrix by that projection (no viewport, no mode change), so that
    // picking can put a pick matrix in front of exactly the same projection.
    static void MultiplyViewProjection(int width, int height);
    // Loads the model-view matrix of view: the lens's camera transform.
    static void ApplyCameraTransform(const ViewState& view);
};

} // namespace t7
