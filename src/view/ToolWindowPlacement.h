#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace t7 {

// Keeps a tool window's placement in the settings store under a fixed name: restored when the
// window is made, saved when it goes, with the visibility the user left it in even though the
// application closes every window itself on quitting.
class ToolWindowPlacement : public QObject {
    Q_OBJECT
public:
    // window must outlive this object; make the object a member of the window.
    ToolWindowPlacement(QWidget& window, QString name);

    // Moves the window to its saved place and shows it if it was visible then. Call once the
    // window has its own size and default place.
    void Restore();
    // Saves the placement, unless it was saved as the application closed the window.
    ~ToolWindowPlacement() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QString m_name;
    bool m_savedAtQuit = false;
};

} // namespace t7
