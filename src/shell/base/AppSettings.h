// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/WindowState.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace t7 {

// The user's settings store ("Tarnwell" / "T7Win") and the window-placement service the tool
// windows use under their fixed names ("Cube Edit", "Mini Map", "Selector", "Texture Dialog").
// A placement is always the window's client area in screen coordinates, saved and restored
// alike, so that a window manager's frame, known or not yet known, never shifts a window.
class AppSettings {
public:
    // A fresh handle on the store. Tests redirect the store with QSettings::setPath.
    static std::unique_ptr<QSettings> Open();

    // Writes "left,top,right,bottom,visible" of window's client area (screen coordinates;
    // right = left + width, bottom = top + height) to section "WindowStates", entry name.
    static void SaveWindowState(const QWidget* window, const QString& name);
    // The same with the visible flag given instead of read from window.
    static void SaveWindowState(const QWidget* window, const QString& name, bool visible);
    // The entry name of section "WindowStates"; nothing when it is missing or malformed.
    static std::optional<WindowState> ReadWindowState(const QString& name);
    // Puts window's client area at the state's corner, and sizes it too if it is resizable;
    // moves it onto a screen when its title bar would be out of reach there
    // (WindowState::ReachableOn); does not show it.
    static void PlaceWindow(QWidget* window, const WindowState& state);
    // PlaceWindow with the stored entry, then shows window if it was visible; a missing or
    // malformed entry leaves the window as it is. Returns whether a stored placement was applied.
    static bool RestoreWindowState(QWidget* window, const QString& name);
};

} // namespace t7
