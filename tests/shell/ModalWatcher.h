// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace t7 {

// Runs an action on each modal window of type T that becomes the active modal widget while the
// watcher lives, once per window; lets a test drive a dialog that runs its own event loop.
template <class T> class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(T*)> action) : m_action(std::move(action)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    int Seen() const { return m_seen; }

private:
    void Poll() {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || window == m_last || !window->isVisible())
            return;
        m_last = window;
        ++m_seen;
        m_action(window);
    }

    QTimer m_timer;
    std::function<void(T*)> m_action;
    QPointer<T> m_last;
    int m_seen = 0;
};

} // namespace t7
