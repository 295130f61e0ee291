// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/TileFinder.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace t7 {

class CT7WinDoc;

// The modeless "Find and Replace Tiles" window: Find Next selects the next cube that uses a
// tile on the chosen faces, in the selection or in the whole map, and Replace All replaces the
// tile by another there as one edit.
class CFindTilesDlg : public QDialog {
    Q_OBJECT
public:
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Find and Replace Tiles";
    static constexpr const char* StepName = QT_TRANSLATE_NOOP("t7::EditHistory", "Replace Tiles");

    // A hidden window owned by owner (the main window), at the place saved under "Find and
    // Replace Tiles"; doc must outlive it.
    CFindTilesDlg(CT7WinDoc& doc, QWidget* owner);
    ~CFindTilesDlg() override;

    // Find Next: selects the next cube and asks the view to show it; says so when the tile is
    // used nowhere in the scope. False then.
    bool FindNext();
    // Replace All as one edit, then says how many faces changed; false when none did.
    bool ReplaceAll();

    // What the window said last, under its buttons.
    QLabel* Message() const { return m_message; }

signals:
    // The map view should centre on map column x, row y.
    void JumpRequested(int x, int y);

private:
    TileFaces Faces() const;
    bool InSelection() const;
    void Say(const QString& text);

    CT7WinDoc& m_doc;
    QSpinBox* m_find = nullptr;
    QSpinBox* m_replace = nullptr;
    QRadioButton* m_lids = nullptr;
    QRadioButton* m_sides = nullptr;
    QRadioButton* m_both = nullptr;
    QRadioButton* m_inSelection = nullptr;
    QRadioButton* m_inMap = nullptr;
    QLabel* m_message = nullptr;
    TileFinder m_finder;
    ToolWindowPlacement m_placement;
};

} // namespace t7
