// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CGLContext.h"

namespace t7 {

class MapGLWindow;

// The GL context of a MapGLWindow, drawing into the window's own framebuffer. The window
// swaps each finished frame to the screen itself.
class WindowGLContext final : public CGLContext {
public:
    explicit WindowGLContext(MapGLWindow& window) : m_window(window) {}

    // Sets the state every new context starts with. The window's context must be current (as it
    // is in initializeGL).
    void Initialize();

    // Makes the window's context current on the window with its framebuffer bound, unless it is
    // current there already; false before the window has a valid context.
    bool MakeCurrent() override;
    // Makes no context current; the context itself belongs to the window.
    void Release() override;
    // Does nothing: the window swaps the frame once painting is done.
    void SwapBuffers() override;
    // Size of the window in device pixels.
    int ClientWidth() const override;
    int ClientHeight() const override;

private:
    MapGLWindow& m_window;
};

} // namespace t7
