#include "shell/view/ToolWindowPlacement.h"

#include "shell/app/AppSettings.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace t7 {

ToolWindowPlacement::ToolWindowPlacement(QWidget& window, QString name, FirstPlace first)
    : m_window(window), m_name(std::move(name)), m_first(first) {
    m_window.installEventFilter(this);
}

void ToolWindowPlacement::Restore() {
    // Restoring may show the window; it is placed by then.
    m_placed = true;
    m_placed = AppSettings::RestoreWindowState(&m_window, m_name);
    m_defaultPos = m_window.pos();
}

void ToolWindowPlacement::PlaceFirstTime() {
    m_placed = true;
    const QWidget* owner = m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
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
    }
    m_window.move(place);
}

ToolWindowPlacement::~ToolWindowPlacement() {
    if (!m_savedAtQuit)
        AppSettings::SaveWindowState(&m_window, m_name);
}

bool ToolWindowPlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) {
        m_savedAtQuit = false;
        // Unless the program has moved it meanwhile.
        if (!m_placed && m_window.pos() == m_defaultPos)
            PlaceFirstTime();
    } else if (event->type() == QEvent::Close && !event->spontaneous()) {
        // Closed by the program rather than its close box, after the owning main window has
        // gone: the application is closing all its windows. Save now, while it is still shown.
        const QWidget* owner =
            m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible()) {
            AppSettings::SaveWindowState(&m_window, m_name);
            m_savedAtQuit = true;
        }
    }
    return false;
}

} // namespace t7
