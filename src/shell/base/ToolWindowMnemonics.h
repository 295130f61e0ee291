// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QObject>

#include <optional>

class QKeySequence;
class QWidget;

namespace t7 {

// Gives a tool window's own mnemonics precedence over its owner's. Qt lets the shortcuts of the
// main window work while one of its tool windows is active, the menu titles' Alt keys among them,
// so a letter that both use would take turns between the tool window's control and a menu. Here
// Alt and a letter of the tool window's own go to its control; other letters still reach the
// main window's menus.
class ToolWindowMnemonics : public QObject {
public:
    // The property, true on a button that carries no mnemonic because its window has no letter
    // left for it (the Cube Edit face strip); it is reached with Tab instead.
    static constexpr const char* WithoutMnemonic = "withoutMnemonic";

    // Watches window and every widget in it (all made before this object is); owned by window.
    explicit ToolWindowMnemonics(QWidget& window);

    // The visible, enabled label (with a buddy), button or group box of window whose mnemonic is
    // key, or null.
    static QWidget* Carrier(QWidget& window, const QKeySequence& key);
    // Does what the carrier's own shortcut does: a label gives its buddy the focus (and presses it
    // when it is a button), a button takes the focus and is pressed, a group box passes the focus
    // to a field in it.
    static void Activate(QWidget& carrier);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    // The key press that follows a mnemonic taken here and is dropped, if any.
    std::optional<QKeyCombination> m_taken;
};

} // namespace t7
