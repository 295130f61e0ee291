// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CGLContext.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace t7 {

// Sets up fixed-function OpenGL state; SetProjection loads the identity before calling
// MultiplyProjection, which itself only multiplies onto the current matrix.
void CGLContext::SetProjection(int width, int height, double fov, double shift, double zNear,
                               double zFar) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    MultiplyProjection(width, height, fov, shift, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
}

void CGLContext::MultiplyProjection(int width, int height, double fov, double shift, double zNear,
                                    double zFar) {
    const double aspect = double(width) / double(height == 0 ? 1 : height);
    gluPerspective(fov, aspect, zNear, zFar);
    // Multiplied after the perspective, so points are shifted along the view axis before they are
    // projected.
    glTranslatef(0.0f, 0.0f, float(shift));
}

void CGLContext::ApplyInitialState() {
    // Filters are stored in the texture bound at this moment, not in the context as a whole.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_FLAT);
}

} // namespace t7
