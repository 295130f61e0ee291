// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/MapGLWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>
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
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate), m_host(&host), m_drawing(std::move(drawing)) {
    host.installEventFilter(this);
}

MapGLWindow::~MapGLWindow() {
    Detach();
}

void MapGLWindow::Detach() {
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = nullptr;
    m_drawing = {};
}

void MapGLWindow::ScheduleFrame() {
    // Marks the window for painting. The platform's update request that also asks for comes
    // only after an idle timer (5 ms on X11), so the request is posted as widgets post theirs:
    // behind the input waiting now. Whichever arrives second is dropped in event().
    update();
    m_frameWanted = true;
    if (m_framePosted || !isExposed())
        return;
    m_framePosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void MapGLWindow::initializeGL() {
    if (m_drawing.initialize)
        m_drawing.initialize();
}

void MapGLWindow::resizeGL(int width, int height) {
    if (m_drawing.resize)
        m_drawing.resize(width, height);
}

void MapGLWindow::paintGL() {
    m_frameWanted = false;
    if (m_drawing.paint)
        m_drawing.paint();
    emit FramePainted();
}

bool MapGLWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        // The platform's own request for a frame the posted one has painted already would
        // paint the same picture a second time.
        const bool posted = m_framePosted;
        m_framePosted = false;
        if (!posted && !m_frameWanted)
            return true;
    }
    if (!m_host || !IsInput(event->type()))
        return QOpenGLWindow::event(event);
    // A copy: the host's handlers may keep or change what they are sent.
    const std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(m_host, copy.get());
    event->setAccepted(copy->isAccepted());
    return true;
}

bool MapGLWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::CursorChange)
        FollowCursor();
    return QOpenGLWindow::eventFilter(watched, event);
}

void MapGLWindow::FollowCursor() {
    if (m_host->testAttribute(Qt::WA_SetCursor))
        setCursor(m_host->cursor());
    else
        unsetCursor();
}

} // namespace t7
