// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

// The OpenGL context the renderer and picking draw into: made current before every draw or pick,
// told when a frame is finished, and knowing the size of the surface it draws into.
class CGLContext {
public:
    virtual ~CGLContext() = default;

    // Makes this context current on the calling thread; false when that fails or it is empty.
    virtual bool MakeCurrent() = 0;
    // Makes no context current and frees the context's resources; harmless when empty.
    virtual void Release() = 0;
    // Ends the frame drawn into the current context: a kind whose frames are read back waits
    // for the drawing to finish; one whose window presents its frames itself does nothing.
    virtual void SwapBuffers() = 0;
    // Size of the client area in device pixels.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // Acts on the current context: viewport (0, 0, width, height), then a projection of fov
    // degrees vertically, aspect width / height (a height of 0 counts as 1), near and far planes,
    // followed by a translation by (0, 0, shift). Leaves model-view mode selected.
    void SetProjection(int width, int height, double fov, double shift, double zNear, double zFar);

    // Multiplies the current matrix by that projection and translation (no viewport, no mode
    // change), so that picking can put a pick matrix in front of exactly the same projection.
    static void MultiplyProjection(int width, int height, double fov, double shift, double zNear,
                                   double zFar);

protected:
    // The state every new context starts with: nearest texture filters, 2D texturing, flat
    // shading. Called by a kind right after its context first becomes current.
    static void ApplyInitialState();
};

} // namespace t7
