// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

namespace t7 {

// The borderless title-picture window shown over the main window at start-up until a timer,
// a key press or a mouse button press removes it. At most one exists at a time.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    // Whether ShowSplashScreen shows anything; off until enabled.
    static void EnableSplashScreen(bool enable);
    // Shows the splash centred over owner (the screen when null) for 750 ms, unless splashes are
    // disabled or one is already showing.
    static void ShowSplashScreen(QWidget* owner);
    // To be asked about every event before it is delivered: while a splash shows, the first key
    // press or mouse button press removes it and is swallowed (returns true).
    static bool PreTranslateMessage(QObject* receiver, QEvent* event);
    // The splash now showing, or null.
    static CSplashWnd* Current();

    static constexpr int ShowMilliseconds = 750;

    ~CSplashWnd() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWnd(QWidget* owner, const QImage& picture);
    void CentreOverOwner();
    static void HideSplashScreen();

    QImage m_picture;
    QWidget* m_owner = nullptr;
};

} // namespace t7
