// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/FramebufferGLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>

namespace t7 {

FramebufferGLContext::FramebufferGLContext() = default;

FramebufferGLContext::~FramebufferGLContext() {
    Release();
}

bool FramebufferGLContext::MakeContext() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!surface->isValid() || !context->create() || !context->makeCurrent(surface.get()))
        return false;
    m_surface = std::move(surface);
    m_context = std::move(context);
    ApplyInitialState();
    return true;
}

bool FramebufferGLContext::MakeCurrent() {
    if (m_failed || m_size.isEmpty())
        return false;
    if (!m_context) {
        if (!MakeContext()) {
            m_failed = true;
            return false;
        }
    } else if (!m_context->makeCurrent(m_surface.get())) {
        return false;
    }
    if (!m_target || m_target->size() != m_size) {
        m_target.reset();
        // Depth and stencil in one buffer, as a GL widget's own framebuffer has.
        auto target = std::make_unique<QOpenGLFramebufferObject>(
            m_size, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!target->isValid())
            return false;
        m_target = std::move(target);
    }
    return m_target->bind();
}

void FramebufferGLContext::Release() {
    if (!m_context)
        return;
    // The framebuffer's objects belong to the context: they are freed at once while it is
    // current, and otherwise when the context goes.
    m_context->makeCurrent(m_surface.get());
    m_target.reset();
    m_context->doneCurrent();
    m_context.reset();
    m_surface.reset();
}

void FramebufferGLContext::SwapBuffers() {
    glFinish();
}

QImage FramebufferGLContext::ReadImage() const {
    QImage rows(m_size, QImage::Format_RGB888);
    if (rows.isNull())
        return {};
    // Rows of three bytes a pixel padded to four bytes, as the image lays them out.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_size.width(), m_size.height(), GL_RGB, GL_UNSIGNED_BYTE, rows.bits());
    // GL's row 0 is the bottom one.
    return rows.mirrored().convertToFormat(QImage::Format_RGB32);
}

void FramebufferGLContext::DoneCurrent() {
    if (m_context)
        m_context->doneCurrent();
}

} // namespace t7
