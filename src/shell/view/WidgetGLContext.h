// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/CGLContext.h"

class QOpenGLWidget;

namespace t7 {

// The map view's GL context: the context and framebuffer of a QOpenGLWidget, which presents
// each finished frame itself.
class WidgetGLContext final : public CGLContext {
public:
    explicit WidgetGLContext(QOpenGLWidget& widget) : m_widget(widget) {}

    // Sets the state every new context starts with. The widget's context must be current (as it
    // is in initializeGL).
    void Initialize();

    // Makes the widget's context current with its framebuffer bound; false before the widget
    // has a valid context.
    bool MakeCurrent() override;
    // Makes no context current; the context itself belongs to the widget.
    void Release() override;
    // Does nothing: the widget puts the frame on the screen.
    void SwapBuffers() override;
    // Size of the widget in device pixels.
    int ClientWidth() const override;
    int ClientHeight() const override;

private:
    QOpenGLWidget& m_widget;
};

} // namespace t7
