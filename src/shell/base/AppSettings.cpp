// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/AppSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <vector>

namespace t7 {

namespace {

QString WindowStatesKey(const QString& name) {
    return QStringLiteral("WindowStates/") + name;
}

// The corner of window's client area in screen coordinates.
QPoint ClientScreenPos(const QWidget* window) {
    if (window->isWindow() || !window->parentWidget())
        return window->geometry().topLeft();
    return window->parentWidget()->mapToGlobal(window->pos());
}

// The height of window's title bar: its frame's, once the window manager has framed it, else
// the style's measure of one.
int TitleBarHeight(const QWidget* window) {
    const int framed = window->geometry().top() - window->frameGeometry().top();
    if (window->isWindow() && framed > 0)
        return framed;
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

} // namespace

std::unique_ptr<QSettings> AppSettings::Open() {
    return std::make_unique<QSettings>(QStringLiteral("Tarnwell"), QStringLiteral("T7Win"));
}

void AppSettings::SaveWindowState(const QWidget* window, const QString& name) {
    SaveWindowState(window, name, window->isVisible());
}

void AppSettings::SaveWindowState(const QWidget* window, const QString& name, bool visible) {
    const QPoint pos = ClientScreenPos(window);
    WindowState state;
    state.left = pos.x();
    state.top = pos.y();
    state.right = pos.x() + window->width();
    state.bottom = pos.y() + window->height();
    state.visible = visible ? 1 : 0;
    Open()->setValue(WindowStatesKey(name), QString::fromStdString(state.Format()));
}

std::optional<WindowState> AppSettings::ReadWindowState(const QString& name) {
    const QString text = Open()->value(WindowStatesKey(name), QString()).toString();
    if (text.isEmpty())
        return std::nullopt;
    return WindowState::Parse(text.toStdString());
}

void AppSettings::PlaceWindow(QWidget* window, const WindowState& state) {
    const QSize size = window->minimumSize() != window->maximumSize()
                           ? QSize(state.right - state.left, state.bottom - state.top)
                                 .expandedTo(window->minimumSize())
                                 .boundedTo(window->maximumSize())
                           : window->size();
    // Where the user can take hold of its title bar on one of today's screens.
    std::vector<WindowState::Area> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back(
            {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    }
    WindowState sized = state;
    sized.right = state.left + size.width();
    sized.bottom = state.top + size.height();
    const WindowState reachable = sized.ReachableOn(screens, TitleBarHeight(window));
    const QPoint corner(reachable.left, reachable.top);
    // setGeometry, unlike move, places the client area for a top-level window whether or not
    // its frame is known yet.
    if (window->isWindow() || !window->parentWidget())
        window->setGeometry(QRect(corner, size));
    else
        window->setGeometry(QRect(window->parentWidget()->mapFromGlobal(corner), size));
}

bool AppSettings::RestoreWindowState(QWidget* window, const QString& name) {
    const auto state = ReadWindowState(name);
    if (!state)
        return false;
    PlaceWindow(window, *state);
    if (state->visible != 0)
        window->show();
    return true;
}

} // namespace t7
