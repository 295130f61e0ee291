#pragma once

#include <QString>

#include <memory>

class QSettings;
class QWidget;

namespace t7 {

// The user's settings store ("Tarnwell" / "T7Win") and the window-placement service the tool
// windows use under their fixed names ("Cube Edit", "Mini Map", "Selector", "Texture Dialog").
class AppSettings {
public:
    // A fresh handle on the store. Tests redirect the store with QSettings::setPath.
    static std::unique_ptr<QSettings> Open();

    // Writes "left,top,right,bottom,visible" of window (screen coordinates; right = left +
    // width, bottom = top + height) to section "WindowStates", entry name.
    static void SaveWindowState(const QWidget* window, const QString& name);
    // Moves window to the stored place (and sizes it if it is resizable), shows it if it was
    // visible; a missing or malformed entry leaves the window as it is.
    // Returns whether a stored placement was applied.
    static bool RestoreWindowState(QWidget* window, const QString& name);
};

} // namespace t7
