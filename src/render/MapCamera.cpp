// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapCamera.h"

#include "render/CGLContext.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace t7 {

void MapCamera::PrepareContext() {
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    UseFirstVertexConvention();
}

void MapCamera::UseFirstVertexConvention() {
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

void MapCamera::SetViewProjection(CGLContext& context, int width, int height) {
    // RunPick in MapPicker multiplies in the same four constants, so a click lands on what was
    // drawn.
    context.SetProjection(width, height, FieldOfView, Shift, NearPlane, FarPlane);
}

void MapCamera::ApplyCameraTransform(const ViewState& view) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Each call multiplies on the right, so a vertex is first moved by cameraZ and then turned
    // about Z, Y and X. Swapping calls changes the view.
    glRotatef(view.rotationX, 1.0f, 0.0f, 0.0f);
    glRotatef(view.rotationY, 0.0f, 1.0f, 0.0f);
    glRotatef(view.rotationZ, 0.0f, 0.0f, 1.0f);
    glTranslatef(0.0f, 0.0f, view.cameraZ);
}

} // namespace t7
