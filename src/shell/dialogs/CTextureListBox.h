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
// Each item's tooltip gives its tile number.
class CTextureListBox : public QListView {
    Q_OBJECT
public:
    explicit CTextureListBox(QWidget* parent = nullptr);
    ~CTextureListBox() override;

    // Shows the first count images (null entries are items without a picture). The images are
    // not owned and must outlive the list.
    void SetImages(const std::vector<std::unique_ptr<CDibImage32>>& images, int count);

    int Count() const;
    // Largest image width and height, each at least 1.
    QSize ItemSize() const;
    // The selected item, -1 when none.
    int Selected() const;
    // Selects item index and scrolls it into view; an index outside the items selects nothing.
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
