// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/ToolWindowMnemonics.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

namespace t7 {

ToolWindowMnemonics::ToolWindowMnemonics(QWidget& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

QWidget* ToolWindowMnemonics::Carrier(QWidget& window, const QKeySequence& key) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible() || !widget->isEnabled())
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QWidget* buddy = label->buddy();
            if (!buddy || !buddy->isVisible() || !buddy->isEnabled())
                continue;
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            text = box->title();
        } else {
            continue;
        }
        if (!text.isEmpty() && QKeySequence::mnemonic(text) == key)
            return widget;
    }
    return nullptr;
}

void ToolWindowMnemonics::Activate(QWidget& carrier) {
    QWidget* target = &carrier;
    if (const auto* label = qobject_cast<const QLabel*>(&carrier))
        target = label->buddy();
    // A group box that is not checkable hands the focus on to the field in it that had it last,
    // or else to its first.
    target->setFocus(Qt::ShortcutFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->animateClick();
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool ToolWindowMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QKeyCombination combination(modifiers, Qt::Key(key->key()));
    if (event->type() == QEvent::KeyPress) {
        // The press that follows a shortcut override taken here has done its work already.
        if (m_taken != combination)
            return false;
        m_taken.reset();
        return true;
    }
    if (modifiers != Qt::AltModifier)
        return false;
    QWidget* carrier = Carrier(m_window, QKeySequence(combination));
    if (!carrier)
        return false;
    // Accepting the override keeps the shortcut map, and with it the main window's menus, out.
    key->accept();
    m_taken = combination;
    Activate(*carrier);
    return true;
}

} // namespace t7
