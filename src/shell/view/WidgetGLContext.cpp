// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/WidgetGLContext.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

#include <cmath>

namespace t7 {

void WidgetGLContext::Initialize() {
    ApplyInitialState();
}

bool WidgetGLContext::MakeCurrent() {
    if (!m_widget.isValid())
        return false;
    m_widget.makeCurrent();
    return QOpenGLContext::currentContext() == m_widget.context();
}

void WidgetGLContext::Release() {
    if (m_widget.context())
        m_widget.doneCurrent();
}

void WidgetGLContext::SwapBuffers() {
    // Nothing to wait for: the widget flushes and presents the frame itself after painting.
}

int WidgetGLContext::ClientWidth() const {
    return int(std::lround(m_widget.width() * m_widget.devicePixelRatioF()));
}

int WidgetGLContext::ClientHeight() const {
    return int(std::lround(m_widget.height() * m_widget.devicePixelRatioF()));
}

} // namespace t7
