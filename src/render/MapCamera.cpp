// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapCamera.h"

#include "core/edit/CameraLens.h"
#include "render/CGLContext.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace t7 {

// Changes the state of the current context only. DrawFrame relies on both switches still being on
// when it starts, as it enables neither before drawing cubes.
void MapCamera::PrepareContext() {
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    UseFirstVertexConvention();
}

void MapCamera::UseFirstVertexConvention() {
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

// Passes the same four lens values as MultiplyViewProjection. The two must change together, or a
// pick would test a different place from the one drawn.
void MapCamera::SetViewProjection(CGLContext& context, int width, int height) {
    context.SetProjection(width, height, CameraLens::FieldOfView, CameraLens::Shift,
                          CameraLens::NearPlane, CameraLens::FarPlane);
}

void MapCamera::MultiplyViewProjection(int width, int height) {
    CGLContext::MultiplyProjection(width, height, CameraLens::FieldOfView, CameraLens::Shift,
                                   CameraLens::NearPlane, CameraLens::FarPlane);
}

void MapCamera::ApplyCameraTransform(const ViewState& view) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL applies the matrix multiplied last to a vertex first, so a vertex is moved by cameraZ
    // and then turned, beginning with the last turn listed.
    for (const CameraLens::Turn& turn : CameraLens::Turns(view)) {
        using Axis = CameraLens::Axis;
        glRotatef(turn.degrees, turn.axis == Axis::X ? 1.0f : 0.0f,
                  turn.axis == Axis::Y ? 1.0f : 0.0f, turn.axis == Axis::Z ? 1.0f : 0.0f);
    }
    glTranslatef(0.0f, 0.0f, view.cameraZ);
}

} // namespace t7
