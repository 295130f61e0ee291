// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/MapGLWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPlatformSurfaceEvent>
#include <QThread>
#include <QWidget>

#include <utility>

namespace t7 {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

} // namespace

MapGLWindow::MapGLWindow(QWidget& host, Drawing drawing)
    : m_host(&host), m_drawing(std::move(drawing)) {
    setSurfaceType(QSurface::OpenGLSurface);
    host.installEventFilter(this);
}

MapGLWindow::~MapGLWindow() {
    Detach();
    if (m_context) {
        // Whoever holds resources in the context frees them now, with it current on the window.
        if (handle())
            makeCurrent();
        m_context.reset();
    }
}

void MapGLWindow::Detach() {
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = nullptr;
    m_drawing = {};
}

void MapGLWindow::ScheduleFrame() {
    // The platform's update request comes only after an idle timer (5 ms on X11), so the
    // request is posted as widgets post theirs as well: behind the input waiting now.
    // Whichever arrives second is dropped in event().
    requestUpdate();
    m_frameWanted = true;
    if (m_framePosted || !isExposed())
        return;
    m_framePosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void MapGLWindow::AdoptContext(std::unique_ptr<QOpenGLContext> context) {
    const bool awaited = std::exchange(m_awaitingContext, false);
    if (context && !m_context && context->thread() == thread())
        m_context = std::move(context);
    // The window may have been shown while it waited: the frame it did not paint.
    if (awaited && isExposed())
        ScheduleFrame();
}

bool MapGLWindow::isValid() const {
    return m_context && m_context->isValid();
}

void MapGLWindow::makeCurrent() {
    if (m_context && handle())
        m_context->makeCurrent(this);
}

void MapGLWindow::doneCurrent() {
    if (m_context && QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
}

bool MapGLWindow::EnsureContext() {
    if (!handle())
        return false;
    // A context handed over that cannot draw on this window (made for another screen, say):
    // the window makes its own.
    if (m_context && !m_initialized && !(m_context->isValid() && m_context->makeCurrent(this)))
        m_context.reset();
    if (!m_context) {
        m_context = std::make_unique<QOpenGLContext>();
        m_context->setFormat(requestedFormat());
        m_context->setScreen(screen());
        if (!m_context->create())
            return false;
    }
    if (!m_context->isValid() || !m_context->makeCurrent(this))
        return false;
    if (!m_initialized) {
        m_initialized = true;
        if (m_drawing.initialize)
            m_drawing.initialize();
        if (m_drawing.resize)
            m_drawing.resize(width(), height());
    }
    return true;
}

void MapGLWindow::PaintFrame() {
    if (m_awaitingContext || !isExposed() || !EnsureContext())
        return;
    m_frameWanted = false;
    // Into the window's own framebuffer, whatever a grab bound before.
    QOpenGLFramebufferObject::bindDefault();
    if (m_drawing.paint)
        m_drawing.paint();
    emit FramePainted();
    // The painting may have made another context current (a preview's, say): back to this one.
    if (QOpenGLContext::currentContext() != m_context.get() || m_context->surface() != this)
        makeCurrent();
    m_context->swapBuffers(this);
    emit frameSwapped();
}

void MapGLWindow::exposeEvent(QExposeEvent*) {
    if (isExposed())
        PaintFrame();
}

void MapGLWindow::resizeEvent(QResizeEvent*) {
    // Before the first frame the size is taken when the context is made.
    if (!m_initialized || !isValid())
        return;
    makeCurrent();
    if (m_drawing.resize)
        m_drawing.resize(width(), height());
}

bool MapGLWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest: {
        // The platform's own request for a frame the posted one has painted already would
        // paint the same picture a second time.
        const bool posted = m_framePosted;
        m_framePosted = false;
        if (posted || m_frameWanted)
            PaintFrame();
        return true;
    }
    case QEvent::PlatformSurface:
        // The context outlives the native surface; it must not stay current on one going away.
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            doneCurrent();
        break;
    default:
        break;
    }
    if (!m_host || !IsInput(event->type()))
        return QWindow::event(event);
    // A copy: the host's handlers may keep or change what they are sent.
    const std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(m_host, copy.get());
    event->setAccepted(copy->isAccepted());
    return true;
}

bool MapGLWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::CursorChange)
        FollowCursor();
    return QWindow::eventFilter(watched, event);
}

void MapGLWindow::FollowCursor() {
    if (m_host->testAttribute(Qt::WA_SetCursor))
        setCursor(m_host->cursor());
    else
        unsetCursor();
}

} // namespace t7
