// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowManagerFrames.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

// The X11 headers define macros that clash with Qt's names, so they come last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace t7::test {

namespace {

Display* XDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The synthetic ConfigureNotify a window manager sends a client it has moved or framed: the
// client area's place on the root window.
void TellClient(Display* display, Window client, int x, int y, unsigned w, unsigned h) {
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.event = client;
    event.xconfigure.window = client;
    event.xconfigure.x = x;
    event.xconfigure.y = y;
    event.xconfigure.width = int(w);
    event.xconfigure.height = int(h);
    XSendEvent(display, client, False, StructureNotifyMask, &event);
    XSync(display, False);
}

} // namespace

WindowManagerFrames::WindowManagerFrames() = default;

WindowManagerFrames::~WindowManagerFrames() {
    Display* display = XDisplay();
    if (!display)
        return;
    for (unsigned long frame : m_frames) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, frame, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                int x = 0, y = 0;
                Window child = 0;
                XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
                XReparentWindow(display, children[i], root, x, y);
            }
            if (children)
                XFree(children);
        }
        XDestroyWindow(display, frame);
    }
    XSync(display, False);
}

bool WindowManagerFrames::Available() const {
    return XDisplay() != nullptr;
}

bool WindowManagerFrames::Frame(QWidget& window) {
    Display* display = XDisplay();
    if (!display || !window.isWindow() || !window.isVisible())
        return false;
    const Window client = Window(window.winId());
    XSync(display, False);
    Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, client, &root, &x, &y, &w, &h, &border, &depth))
        return false;
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display, client, &hints, &supplied);
    const int gravity = (hints.flags & PWinGravity) ? hints.win_gravity : NorthWestGravity;
    // Static gravity keeps the client area where it is; north-west puts the frame's corner at
    // the place asked for.
    const int frameX = gravity == StaticGravity ? x - Border : x;
    const int frameY = gravity == StaticGravity ? y - TitleBar : y;
    const Window frame = XCreateSimpleWindow(display, root, frameX, frameY, w + 2 * Border,
                                             h + TitleBar + Border, 0, 0, 0);
    m_frames.push_back(frame);
    XReparentWindow(display, client, frame, Border, TitleBar);
    XMapWindow(display, frame);
    XSync(display, False);
    // Qt takes a frame into account when the window moves: tell it one pixel off first, then
    // where it really is (Qt folds notices that arrive together).
    TellClient(display, client, frameX + Border + 1, frameY + TitleBar, w, h);
    QTest::qWait(30);
    const QPoint placed(frameX + Border, frameY + TitleBar);
    TellClient(display, client, placed.x(), placed.y(), w, h);
    return QTest::qWaitFor(
        [&] {
            return window.geometry().topLeft() == placed &&
                   window.frameGeometry().topLeft() == QPoint(frameX, frameY);
        },
        1000);
}

} // namespace t7::test
