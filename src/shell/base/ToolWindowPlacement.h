// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;
class QWindow;

namespace t7 {

// Keeps a tool window's placement in the settings store under a fixed name: restored when the
// window is made (moved on screen when its title bar would be out of reach), saved when it goes
// if it was shown in the run, with the visibility the user left it in even though the
// application closes every window itself on quitting. A window that was visible comes back only
// once its owner's window is on screen, and always stays above that window.
class ToolWindowPlacement : public QObject {
    Q_OBJECT
public:
    // Where a window with no saved placement first appears, inside its owner's window, so that
    // it never covers the owner's menu bar.
    enum class FirstPlace { TopRight, BottomRight, TopLeft, BottomLeft, TopCentre };

    // window must outlive this object; make the object a member of the window.
    ToolWindowPlacement(QWidget& window, QString name, FirstPlace first = FirstPlace::TopRight);

    // Moves the window to its saved place; if it was visible then, shows it as soon as its
    // owner's window is on screen. Call once the window has its own size. Without a saved
    // placement the window is put at its first place when it is first shown.
    void Restore();
    // Whether a window whose placement is saved under name comes back visible at start-up.
    static bool ShownAtStart(const QString& name);
    // Whether the window waits for its owner's window to come on screen before it shows.
    bool WaitsForOwner() const { return m_waitingForOwner; }
    // Saves the placement, unless it was saved as the application closed the window or the
    // window was never shown.
    ~ToolWindowPlacement() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceFirstTime();
    // The top-level window the tool window belongs to, or null.
    QWidget* OwnerWindow() const;
    // Watches the owner for the moment it is on screen, then shows the window.
    void ShowAfterOwner();
    void ShowNow();
    void StopWaiting();

    QWidget& m_window;
    QString m_name;
    FirstPlace m_first;
    bool m_placed = false; // restored, or put at its first place
    QPoint m_defaultPos;   // where the window stood when nothing was restored
    bool m_savedAtQuit = false;
    bool m_shownThisRun = false; // a window never shown keeps the placement it had
    bool m_waitingForOwner = false;
    QPointer<QWidget> m_ownerWidget; // watched for its Show while waiting
    QPointer<QWindow> m_ownerWindow; // watched for its first exposure while waiting
};

} // namespace t7
