// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/SelectorRules.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QGridLayout;
class QIcon;
class QKeyEvent;
class QPushButton;

namespace t7 {

class SelectionHolder;
class SelectorSpinBox;

// The Selector tool window, which shows and edits the six numbers of the selection and asks for
// the map view to jump to either end of it.
class CSelectorDlg : public QDialog {
    Q_OBJECT
public:
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Selector";

    // A hidden modeless window owned by owner (the main window), at the place saved under
    // "Selector" (shown if it was visible then), showing selection and following its changes;
    // saves its placement there when it goes. selection must outlive the window.
    CSelectorDlg(SelectionHolder& selection, QWidget* owner);

    // Shows the current selection. Does nothing while this window is handing a change of its
    // own to the selection.
    void Refresh();

    // The jump buttons' texts, shown as their tooltips.
    static constexpr const char* JumpStartText =
        QT_TRANSLATE_NOOP("t7::CSelectorDlg", "Jump to the start of the selection.");
    static constexpr const char* JumpEndText =
        QT_TRANSLATE_NOOP("t7::CSelectorDlg", "Jump to the end of the selection.");

signals:
    // A jump button was pressed: the map view should centre on map column x, row y.
    void JumpRequested(int x, int y);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The label and the three fields of row.
    void AddFields(QGridLayout& grid, SelectorRules::Row row);
    // The button that asks for a jump to the row's end of the selection.
    void AddJumpButton(QGridLayout& grid, SelectorRules::Row row, const QIcon& arrow);
    // A field's value changed to value, by an accepted step or by typing; the selection shows
    // it, a typed start beyond its end (end before its start) moving the other end along.
    void FieldChanged(SelectorRules::Row row, int axis, int value);

    QPushButton* m_jumpStart = nullptr;
    QPushButton* m_jumpEnd = nullptr;
    // Start x, y, z, then end x, y, z.
    std::array<SelectorSpinBox*, 6> m_fields{};
    int32_t m_refreshing = 0;
    SelectionHolder& m_selection;
    ToolWindowPlacement m_placement;
};

} // namespace t7
