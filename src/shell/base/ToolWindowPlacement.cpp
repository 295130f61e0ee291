// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/ToolWindowPlacement.h"

#include "shell/base/AppSettings.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace t7 {

ToolWindowPlacement::ToolWindowPlacement(QWidget& window, QString name, FirstPlace first)
    : m_window(window), m_name(std::move(name)), m_first(first) {
    m_window.installEventFilter(this);
}

QWidget* ToolWindowPlacement::OwnerWindow() const {
    return m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
}

void ToolWindowPlacement::Restore() {
    const auto state = AppSettings::ReadWindowState(m_name);
    m_placed = state.has_value();
    if (state) {
        AppSettings::PlaceWindow(&m_window, *state);
        if (state->visible != 0)
            ShowAfterOwner();
    }
    m_defaultPos = m_window.pos();
}

bool ToolWindowPlacement::ShownAtStart(const QString& name) {
    const auto state = AppSettings::ReadWindowState(name);
    return state && state->visible != 0;
}

void ToolWindowPlacement::ShowAfterOwner() {
    QWidget* owner = OwnerWindow();
    if (!owner) {
        ShowNow();
        return;
    }
    m_waitingForOwner = true;
    m_ownerWidget = owner;
    owner->installEventFilter(this);
    if (owner->isVisible() && owner->windowHandle()) {
        if (owner->windowHandle()->isExposed()) {
            ShowNow();
            return;
        }
        m_ownerWindow = owner->windowHandle();
        m_ownerWindow->installEventFilter(this);
    }
}

void ToolWindowPlacement::StopWaiting() {
    if (m_ownerWidget)
        m_ownerWidget->removeEventFilter(this);
    if (m_ownerWindow)
        m_ownerWindow->removeEventFilter(this);
    m_ownerWidget = nullptr;
    m_ownerWindow = nullptr;
    m_waitingForOwner = false;
}

void ToolWindowPlacement::ShowNow() {
    StopWaiting();
    m_window.show();
}

void ToolWindowPlacement::PlaceFirstTime() {
    m_placed = true;
    const QWidget* owner = OwnerWindow();
    if (!owner || !owner->isVisible())
        return;
    // Inside the owner's client area, clear of its menu bar and toolbars, with a margin.
    constexpr int Margin = 24;
    const QRect client(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QSize size = m_window.frameGeometry().size();
    const int top = client.top() + owner->height() / 5;
    QPoint place;
    switch (m_first) {
    case FirstPlace::TopRight:
        place = QPoint(client.right() - Margin - size.width(), top);
        break;
    case FirstPlace::BottomRight:
        place = QPoint(client.right() - Margin - size.width(),
                       client.bottom() - 2 * Margin - size.height());
        break;
    case FirstPlace::TopLeft:
        place = QPoint(client.left() + Margin, top);
        break;
    case FirstPlace::BottomLeft:
        place = QPoint(client.left() + Margin, client.bottom() - 2 * Margin - size.height());
        break;
    case FirstPlace::TopCentre:
        place = QPoint(client.left() + (client.width() - size.width()) / 2, top);
        break;
    }
    m_window.move(place);
}

ToolWindowPlacement::~ToolWindowPlacement() {
    // A window not shown in this run, one still waiting for its owner among them, keeps the
    // placement it had: it has not been anywhere else.
    if (!m_savedAtQuit && m_shownThisRun)
        AppSettings::SaveWindowState(&m_window, m_name);
    StopWaiting();
}

bool ToolWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (m_waitingForOwner && watched == m_ownerWidget && watched != &m_window) {
        // The owner's native window exists from its Show on; it is on screen once exposed.
        if (event->type() == QEvent::Show && !m_ownerWindow) {
            if (QWindow* handle = m_ownerWidget->windowHandle()) {
                m_ownerWindow = handle;
                handle->installEventFilter(this);
            } else {
                ShowNow();
            }
        }
        return false;
    }
    if (m_waitingForOwner && watched == m_ownerWindow) {
        if (event->type() == QEvent::Expose && m_ownerWindow->isExposed())
            ShowNow();
        return false;
    }
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Show) {
        m_savedAtQuit = false;
        m_shownThisRun = true;
        StopWaiting();
        // Kept above the owner's window by the window manager, however the two were made.
        const QWidget* owner = OwnerWindow();
        if (owner && owner != &m_window && m_window.windowHandle() && owner->windowHandle())
            m_window.windowHandle()->setTransientParent(owner->windowHandle());
        // Unless the program has moved it meanwhile.
        if (!m_placed && m_window.pos() == m_defaultPos)
            PlaceFirstTime();
    } else if (event->type() == QEvent::Close && !event->spontaneous()) {
        // Closed by the program rather than its close box, after the owning main window has
        // gone: the application is closing all its windows. Save now, while it is still shown.
        const QWidget* owner = OwnerWindow();
        if (m_shownThisRun && (!owner || !owner->isVisible())) {
            AppSettings::SaveWindowState(&m_window, m_name);
            m_savedAtQuit = true;
        }
    }
    return false;
}

} // namespace t7
