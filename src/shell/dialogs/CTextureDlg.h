// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage32.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;

namespace t7 {

class CTextureListBox;

// The modal tile picker: every image of one tile set in a resizable, horizontally scrolling grid,
// the selected tile's number under it; returns the index of the chosen image.
class CTextureDlg : public QDialog {
    Q_OBJECT
public:
    // images: the tile set (not owned; must outlive the dialog); count: how many of them to show;
    // title: what is picked, LidTitle() or SideTitle().
    CTextureDlg(const std::vector<std::unique_ptr<CDibImage32>>& images, int count,
                const QString& title, QWidget* parent = nullptr);
    ~CTextureDlg() override;

    static QString LidTitle() { return tr("Lid Tile"); }
    static QString SideTitle() { return tr("Side Tile"); }

    // Set before exec() to the current tile (-1: none); after OK the chosen index, -1 if none.
    int selection = -1;

    CTextureListBox* ListBox() const { return m_list; }
    // The selected tile's number, left of OK; empty while nothing is selected.
    QLabel* TileNumber() const { return m_tileNumber; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    // The label's text for the selection: "Tile 12", the bare number where the room is short,
    // nothing where not even that fits.
    void ShowTileNumber();

    CTextureListBox* m_list = nullptr;
    QLabel* m_tileNumber = nullptr;
};

} // namespace t7
