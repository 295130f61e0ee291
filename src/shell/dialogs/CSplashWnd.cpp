// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CSplashWnd.h"

#include "shell/dialogs/TitlePicture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace t7 {

namespace {

// Keeps at most one start-up picture window on screen, tracked by s_current. EnableSplashScreen
// must come before ShowSplashScreen, which creates the window and paints it at once. The timer
// started in the constructor and the input events passed to PreTranslateMessage both end in
// HideSplashScreen, which clears s_current and removes the window. Meanwhile the window watches
// its owner's events to stay centred over it.
bool s_enabled = false;
// A QPointer turns null by itself when the window is destroyed, for example along with its owner.
QPointer<CSplashWnd> s_current;

} // namespace

void CSplashWnd::EnableSplashScreen(bool enable) {
    s_enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* owner) {
    if (!s_enabled || s_current)
        return;
    const QImage picture = TitlePicture::Image();
    if (picture.isNull())
        return;
    s_current = new CSplashWnd(owner, picture);
    s_current->show();
    s_current->raise();
    // Paints immediately instead of waiting for the event loop, which may not be running yet
    // during start-up.
    s_current->repaint();
}

bool CSplashWnd::PreTranslateMessage(QObject*, QEvent* event) {
    if (!s_current)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claims the key so that no shortcut runs; the key press that follows is swallowed.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        HideSplashScreen();
        return true;
    default:
        return false;
    }
}

CSplashWnd* CSplashWnd::Current() {
    return s_current;
}

CSplashWnd::CSplashWnd(QWidget* owner, const QImage& picture)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(picture),
      m_owner(owner) {
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent covers the whole window, as its size is fixed to the picture's, so no background
    // needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    CentreOverOwner();
    // The owner may still be placed and shown after this; follow it until then.
    if (m_owner)
        m_owner->installEventFilter(this);
    // With this as context, the timer does not fire once the window has been destroyed.
    QTimer::singleShot(ShowMilliseconds, this, &CSplashWnd::HideSplashScreen);
}

CSplashWnd::~CSplashWnd() {
    if (s_current == this)
        s_current = nullptr;
}

void CSplashWnd::HideSplashScreen() {
    CSplashWnd* splash = s_current;
    if (!splash)
        return;
    // Cleared first, so that any event handled during the steps below finds no splash and a second
    // call returns early.
    s_current = nullptr;
    QWidget* owner = splash->m_owner;
    if (owner)
        owner->removeEventFilter(splash);
    splash->hide();
    // Deletion waits for the event loop, because this can run from the splash's own timer or while
    // an event is being delivered.
    splash->deleteLater();
    if (owner)
        owner->window()->repaint();
}

void CSplashWnd::CentreOverOwner() {
    QRect area;
    if (m_owner && m_owner->isVisible())
        area = m_owner->window()->frameGeometry();
    else if (m_owner)
        area = m_owner->window()->geometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    // For an 800 by 600 area at 0,0 and a 400 by 300 picture the centres are (399, 299) and (199,
    // 149), which puts the window at (200, 150).
    move(area.center() - rect().center());
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_owner) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
            CentreOverOwner();
            raise();
        }
    }
    // The event is only observed; the owner still receives it.
    return QWidget::eventFilter(watched, event);
}

} // namespace t7
