// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/base/ToolWindowPlacement.h"
#include "shell/document/TilePaletteHolder.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace t7 {

class CT7WinDoc;
class CTextureListBox;

// The Tiles tool window: the style's lid tiles or side tiles to paint with, the current one of
// each kind picked out, with the lid rotation and the side flip the paint tools use.
class CTilesWnd : public QDialog {
    Q_OBJECT
public:
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Tiles";
    // The side of a tile's cell, in pixels.
    static constexpr int CellSide = 44;

    // A hidden modeless window owned by owner (the main window), at the place saved under
    // "Tiles" (shown if it was visible then); saves its placement there when it goes. It shows
    // doc's current tiles and follows them and the document's style. doc must outlive it.
    CTilesWnd(CT7WinDoc& doc, QWidget* owner);
    ~CTilesWnd() override;

    CTextureListBox* List() const { return m_list; }

private:
    // Shows the current tiles; the tile list again when the kind shown or the style changed.
    void Refresh(bool styleChanged = false);
    TilePaletteHolder::Kind ShownKind() const;

    CT7WinDoc& m_doc;
    QRadioButton* m_lids = nullptr;
    QRadioButton* m_sides = nullptr;
    CTextureListBox* m_list = nullptr;
    QLabel* m_rotationLabel = nullptr;
    QComboBox* m_rotation = nullptr;
    QCheckBox* m_flip = nullptr;
    QLabel* m_current = nullptr;
    TilePaletteHolder::Kind m_listed = TilePaletteHolder::Kind::Lids;
    int m_listedCount = -1; // images in the list; -1 before the first
    int m_refreshing = 0;
    ToolWindowPlacement m_placement;
};

} // namespace t7
