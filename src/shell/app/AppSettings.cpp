/*
 * Keeps a window's position, size and visibility as one text value in the application's settings
 * and puts them back later. Positions are stored in screen coordinates, so a child window's are
 * converted through its parent both ways.
 */
#include "shell/app/AppSettings.h"

#include "core/document/WindowState.h"

#include <QSettings>
#include <QWidget>

namespace t7 {

namespace {

QString WindowStatesKey(const QString& name) {
    return QStringLiteral("WindowStates/") + name;
}

// The window's top-left corner in screen coordinates (the frame's corner for a top-level window).
QPoint ScreenPos(const QWidget* window) {
    if (window->isWindow() || !window->parentWidget())
        return window->pos();
    return window->parentWidget()->mapToGlobal(window->pos());
}

void MoveToScreenPos(QWidget* window, QPoint screenPos) {
    // move() takes parent coordinates for a child window, so this must mirror ScreenPos.
    if (window->isWindow() || !window->parentWidget())
        window->move(screenPos);
    else
        window->move(window->parentWidget()->mapFromGlobal(screenPos));
}

} // namespace

std::unique_ptr<QSettings> AppSettings::Open() {
    return std::make_unique<QSettings>(QStringLiteral("Tarnwell"), QStringLiteral("T7Win"));
}

void AppSettings::SaveWindowState(const QWidget* window, const QString& name) {
    const QPoint pos = ScreenPos(window);
    WindowState state;
    state.left = pos.x();
    state.top = pos.y();
    // Left 100 and width 300 give right 400; restoring subtracts them again. Width and height
    // exclude the frame, as resize() expects.
    state.right = pos.x() + window->width();
    state.bottom = pos.y() + window->height();
    state.visible = window->isVisible() ? 1 : 0;
    Open()->setValue(WindowStatesKey(name), QString::fromStdString(state.Format()));
}

bool AppSettings::RestoreWindowState(QWidget* window, const QString& name) {
    const QString text = Open()->value(WindowStatesKey(name), QString()).toString();
    // With no stored or parsable text, the window stays untouched.
    if (text.isEmpty())
        return false;
    const auto state = WindowState::Parse(text.toStdString());
    if (!state)
        return false;
    MoveToScreenPos(window, QPoint(state->left, state->top));
    // Equal minimum and maximum sizes mean a fixed-size window, which is only moved.
    if (window->minimumSize() != window->maximumSize())
        window->resize(state->right - state->left, state->bottom - state->top);
    // A stored hidden state does not hide a window already showing.
    if (state->visible != 0)
        window->show();
    return true;
}

} // namespace t7
