// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CGLContext.h"
#include "render/FrameImage.h"

#include <string>

namespace t7 {

// A context that draws into an offscreen surface on the surfaceless EGL platform, needing no
// display server: for the command-line tool, the tests and the benchmarks.
class OffscreenGLContext final : public CGLContext {
public:
    OffscreenGLContext() = default;
    OffscreenGLContext(const OffscreenGLContext&) = delete;
    OffscreenGLContext& operator=(const OffscreenGLContext&) = delete;
    ~OffscreenGLContext() override { Release(); }

    // Makes a width x height surface of 8-bit red, green and blue with depthBits of depth and a
    // compatibility-profile desktop GL context on it, makes it current and sets the initial
    // state. On false the object is empty and reason (when given) says which step failed.
    bool Create(int width, int height, int depthBits, std::string* reason = nullptr);

    bool MakeCurrent() override;
    void Release() override;
    void SwapBuffers() override;
    int ClientWidth() const override { return m_width; }
    int ClientHeight() const override { return m_height; }

    // The last presented frame; makes this context current first. Empty when the context is.
    FrameImage ReadFrame();

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace t7
