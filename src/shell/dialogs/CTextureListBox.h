// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage32.h"

#include <QImage>
#include <QListView>
#include <QString>

#include <memory>
#include <vector>

namespace t7 {

// The texture picker's grid of tile pictures: item n shows image n of the set, centred at its own
// size in a cell as large as the largest image; columns wrap top to bottom and scroll sideways.
// The selected and the focused item carry a pair of dotted frames combined by exclusive-or.
// Each item's tooltip gives its tile number. As the Tiles window's palette (SetPaletteLook) the
// items start at tile 1, shrink to a cell of a given side and show their numbers.
class CTextureListBox : public QListView {
    Q_OBJECT
public:
    explicit CTextureListBox(QWidget* parent = nullptr);
    ~CTextureListBox() override;

    // Shows the first count images (null entries are items without a picture). The images are
    // not owned and must outlive the list.
    void SetImages(const std::vector<std::unique_ptr<CDibImage32>>& images, int count);

    // From now on: the items begin at tile 1 (tile 0 is no face), each picture is drawn in a cell
    // of side pixels (smaller pictures keep their size) with its tile number in a corner. Item
    // indexes stay tile numbers: Selected and Select speak of tiles 1 to count - 1.
    void SetPaletteLook(int side);

    // How many items there are.
    int Count() const;
    // Largest image width and height, each at least 1.
    QSize ItemSize() const;
    // The selected item's tile number, -1 when none.
    int Selected() const;
    // Selects the item of tile number index and scrolls it into view; a number without an item
    // selects nothing.
    void Select(int index);

    // What names item index to the user, in its tooltip and under the list: "Tile 12".
    static QString TileText(int index);

    // An opaque copy of image with its rows top first; alpha is dropped, so transparent texels
    // show as their colour bytes (black for the style's tiles).
    static QImage ToQImage(const CDibImage32& image);

    // The frame colour, combined with the pixels beneath by exclusive-or.
    static constexpr QRgb FrameColour = 0xFFFF80FF;
    static constexpr int FrameInset = 4;

private:
    class Model;
    class Delegate;
    Model* m_model = nullptr;
};

} // namespace t7
