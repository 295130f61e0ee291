// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CGLContext.h"

#include <QImage>
#include <QSize>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace t7 {

// A context of its own that draws into a framebuffer object with a depth buffer, for a widget
// that shows a GL picture as an image: the window holding it then stays a raster window. The
// context is made on first use; when that fails, it stays empty and MakeCurrent answers false.
class FramebufferGLContext final : public CGLContext {
public:
    FramebufferGLContext();
    FramebufferGLContext(const FramebufferGLContext&) = delete;
    FramebufferGLContext& operator=(const FramebufferGLContext&) = delete;
    ~FramebufferGLContext() override;

    // The size in device pixels of the framebuffer the next MakeCurrent binds.
    void SetSize(QSize size) { m_size = size; }

    // Makes the context (the first time) current with a framebuffer of the set size bound;
    // false when the size is empty or no context or framebuffer can be made.
    bool MakeCurrent() override;
    // Frees the framebuffer and the context; the next MakeCurrent makes them anew.
    void Release() override;
    // Waits for drawing to finish.
    void SwapBuffers() override;
    int ClientWidth() const override { return m_size.width(); }
    int ClientHeight() const override { return m_size.height(); }

    // The bound framebuffer's pixels, top row first, opaque; the context must be current.
    QImage ReadImage() const;
    // Makes no context current, keeping everything for the next MakeCurrent.
    void DoneCurrent();

private:
    bool MakeContext();

    QSize m_size;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    // Set once making the context failed: every later call gives up at once.
    bool m_failed = false;
};

} // namespace t7
