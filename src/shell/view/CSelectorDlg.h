// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/SelectorRules.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QKeyEvent;
class QPushButton;

namespace t7 {

class CT7WinView;
class SelectorSpinBox;

// The Selector tool window, which shows and edits the six numbers of the view's selection.
class CSelectorDlg : public QDialog {
    Q_OBJECT
public:
    // A hidden modeless window owned by view, at the place saved under
    // "Selector" (shown if it was visible then); saves its placement there when it goes.
    explicit CSelectorDlg(CT7WinView& view);

    // Shows the view's current selection. Does nothing while this window is handing a change of
    // its own to the view.
    void Refresh();

    // The jump buttons' texts, shown as their tooltips.
    static constexpr const char* JumpStartText = "Jump to the start of the selection.";
    static constexpr const char* JumpEndText = "Jump to the end of the selection.";

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A field's value changed to value, by an accepted step or by typing; a refused typed value
    // is taken back.
    void FieldChanged(SelectorRules::Row row, int axis, int value);

    QPushButton* m_jumpStart = nullptr;
    QPushButton* m_jumpEnd = nullptr;
    // Start x, y, z, then end x, y, z.
    std::array<SelectorSpinBox*, 6> m_fields{};
    int32_t m_refreshing = 0;
    CT7WinView& m_view;
    ToolWindowPlacement m_placement;
};

} // namespace t7
