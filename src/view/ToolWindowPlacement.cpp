#include "view/ToolWindowPlacement.h"

#include "app/AppSettings.h"

#include <QEvent>
#include <QWidget>

namespace t7 {

ToolWindowPlacement::ToolWindowPlacement(QWidget& window, QString name)
    : m_window(window), m_name(std::move(name)) {
    m_window.installEventFilter(this);
}

void ToolWindowPlacement::Restore() {
    AppSettings::RestoreWindowState(&m_window, m_name);
}

ToolWindowPlacement::~ToolWindowPlacement() {
    if (!m_savedAtQuit)
        AppSettings::SaveWindowState(&m_window, m_name);
}

bool ToolWindowPlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) {
        m_savedAtQuit = false;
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
