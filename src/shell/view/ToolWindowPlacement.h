#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace t7 {

// Keeps a tool window's placement in the settings store under a fixed name: restored when the
// window is made, saved when it goes, with the visibility the user left it in even though the
// application closes every window itself on quitting.
class ToolWindowPlacement : public QObject {
    Q_OBJECT
public:
    // Where a window with no saved placement first appears, inside its owner's window, so that
    // it never covers the owner's menu bar.
    enum class FirstPlace { TopRight, BottomRight, TopLeft };

    // window must outlive this object; make the object a member of the window.
    ToolWindowPlacement(QWidget& window, QString name, FirstPlace first = FirstPlace::TopRight);

    // Moves the window to its saved place and shows it if it was visible then. Call once the
    // window has its own size. Without a saved placement the window is put at its first place
    // when it is first shown.
    void Restore();
    // Saves the placement, unless it was saved as the application closed the window.
    ~ToolWindowPlacement() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QString m_name;
    void PlaceFirstTime();

    FirstPlace m_first;
    bool m_placed = false; // restored, or put at its first place
    QPoint m_defaultPos;   // where the window stood when nothing was restored
    bool m_savedAtQuit = false;
};

} // namespace t7
