// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/WindowGLContext.h"

#include "shell/view/MapGLWindow.h"

#include <QOpenGLContext>

#include <cmath>

namespace t7 {

void WindowGLContext::Initialize() {
    ApplyInitialState();
}

bool WindowGLContext::MakeCurrent() {
    if (!m_window.isValid())
        return false;
    QOpenGLContext* context = m_window.context();
    // Already current on the window (painting, or drawing a frame to grab): the framebuffer
    // bound for that stays bound.
    if (QOpenGLContext::currentContext() == context && context->surface() == &m_window)
        return true;
    m_window.makeCurrent();
    return QOpenGLContext::currentContext() == context;
}

void WindowGLContext::Release() {
    if (m_window.context())
        m_window.doneCurrent();
}

void WindowGLContext::SwapBuffers() {}

int WindowGLContext::ClientWidth() const {
    return int(std::lround(m_window.width() * m_window.devicePixelRatio()));
}

int WindowGLContext::ClientHeight() const {
    return int(std::lround(m_window.height() * m_window.devicePixelRatio()));
}

} // namespace t7
