// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CTextureListBox.h"

#include "shell/dialogs/DibImageConversion.h"

#include <QAbstractListModel>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>

namespace t7 {

// Shows tiles in a list view that wraps into columns, either as a picker with cells as large as
// the largest image or as a palette with small numbered cells. SetImages has the model collect
// pointers to the images and work out one common cell size; the delegate then asks the model for
// image, number and size as it paints. The outside speaks in tile numbers and the view in rows,
// and the model's Tile and Row convert between them. The images are not copied, so they must
// outlive their use here. SetPaletteLook belongs before SetImages, which applies the look to the
// rows.
class CTextureListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(const std::vector<std::unique_ptr<CDibImage32>>& images, int count) {
        // The reset calls bracket the whole change, so that attached views drop their old indexes
        // and selection.
        beginResetModel();
        // The count is held between 0 and the number of images: -3 becomes 0, and 50 with 40
        // images becomes 40.
        const size_t n = size_t(std::clamp<int64_t>(count, 0, int64_t(images.size())));
        m_images.clear();
        m_itemSize = QSize(1, 1);
        // Images before m_first are left out, so with m_first at 1 row 0 shows tile 1.
        for (size_t i = size_t(m_first); i < n; ++i) {
            const CDibImage32* image = images[i].get();
            // An empty image keeps its row as a null pointer; dropping it would shift the numbers
            // of the tiles after it.
            if (image && image->IsEmpty())
                image = nullptr;
            m_images.push_back(image);
            if (image)
                m_itemSize = m_itemSize.expandedTo(QSize(image->Width(), image->Height()));
        }
        // A palette's fixed side replaces the size gathered from the images.
        if (m_side > 0)
            m_itemSize = QSize(m_side, m_side);
        endResetModel();
    }
    // This only stores the values. Rows and cell size follow at the next Reset, while Tile and Row
    // use the new first number at once.
    void SetLook(int first, int side) {
        m_first = first;
        m_side = side;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The list is flat: an item has no children, so a valid parent gets 0.
        return parent.isValid() ? 0 : int(m_images.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole && index.isValid() && index.row() < rowCount())
            return TileText(Tile(index.row()));
        return {};
    }

    // Null stands both for a row out of range and for a tile without a picture.
    const CDibImage32* Image(int row) const {
        return row >= 0 && size_t(row) < m_images.size() ? m_images[size_t(row)] : nullptr;
    }
    QSize ItemSize() const { return m_itemSize; }
    // The tile number of an item and the item of a tile number.
    int Tile(int row) const { return row + m_first; }
    int Row(int tile) const { return tile - m_first; }
    // The side of a palette's cell; 0 for the picker's cells as large as the largest image.
    int Side() const { return m_side; }

private:
    std::vector<const CDibImage32*> m_images;
    QSize m_itemSize{1, 1};
    int m_first = 0;
    int m_side = 0;
};

class CTextureListBox::Delegate : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the model; both are children of the same list.
    Delegate(const Model& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return m_model.ItemSize();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const CDibImage32* image = m_model.Image(index.row());
        if (image && m_model.Side() > 0) {
            // A palette's cell: the picture shrunk into it, and its number in a corner.
            const QImage picture = ToQImage(*image);
            // Bounding by the picture's own size keeps small tiles from being enlarged. In a cell
            // of 34 x 34, a 64 x 32 picture is bounded to 32 x 32 and fitted as 32 x 16, while a
            // 16 x 16 one keeps its size.
            const QSize size = picture.size().boundedTo(r.size() - QSize(2, 2));
            const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
            const QRect place(r.left() + (r.width() - fitted.width()) / 2,
                              r.top() + (r.height() - fitted.height()) / 2, fitted.width(),
                              fitted.height());
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(place, picture);
            painter->restore();
            NumberCorner(*painter, place, m_model.Tile(index.row()));
        } else if (image) {
            const int x = r.left() + r.width() / 2 - image->Width() / 2;
            const int y = r.top() + r.height() / 2 - image->Height() / 2;
            painter->drawImage(x, y, ToQImage(*image));
        }
        // A cell without an image is framed as well, so that it remains visible as a place in the
        // grid.
        const bool framed = !image || (option.state & QStyle::State_Selected) ||
                            (option.state & QStyle::State_HasFocus);
        if (!framed)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Exclusive or makes the outline depend on the pixels beneath it. A pixel drawn twice
        // would return to its old colour, so DottedOutline must visit each one once. The restore
        // below brings back the normal mode for the next cell.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        DottedOutline(*painter, r);
        const QRect inner = r.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset);
        // A cell too small for the inset has no inner rectangle and gets the outer outline alone.
        if (inner.isValid())
            DottedOutline(*painter, inner);
        painter->restore();
    }

private:
    // The tile number on a dark plate in the bottom right corner of place, legible on any tile.
    static void NumberCorner(QPainter& painter, const QRect& place, int tile) {
        painter.save();
        QFont font = painter.font();
        // A quarter of the picture's height, but at least 8 pixels: 64 gives 16, 20 gives 8.
        font.setPixelSize(std::max(8, place.height() / 4));
        painter.setFont(font);
        const QString text = QString::number(tile);
        // The text's bounds are widened by 2 pixels on either side and then moved into the corner.
        QRect plate = painter.fontMetrics().boundingRect(text).adjusted(-2, 0, 2, 0);
        plate.moveBottomRight(place.bottomRight());
        painter.fillRect(plate, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(plate, Qt::AlignCenter, text);
        painter.restore();
    }

    // A one-pixel outline whose pixels alternate between the frame colour and the white
    // background, both combined with what lies beneath by the painter's raster operation.
    static void DottedOutline(QPainter& painter, const QRect& r) {
        QPolygon dots;
        QPolygon gaps;
        int k = 0;
        auto plot = [&](int x, int y) { (k++ % 2 == 0 ? dots : gaps) << QPoint(x, y); };
        // A rectangle one pixel wide or high is plotted straight through, because the walk around
        // the edge would come back over the same pixels.
        if (r.width() == 1 || r.height() == 1) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    plot(x, y);
        } else {
            // The walk goes clockwise, and each side leaves out the corners already plotted: a 4 x
            // 3 rectangle gives 4 + 2 + 3 + 1 = 10 points. The counter runs on around the corners,
            // so dots and gaps keep alternating.
            for (int x = r.left(); x <= r.right(); ++x)
                plot(x, r.top());
            for (int y = r.top() + 1; y <= r.bottom(); ++y)
                plot(r.right(), y);
            for (int x = r.right() - 1; x >= r.left(); --x)
                plot(x, r.bottom());
            for (int y = r.bottom() - 1; y > r.top(); --y)
                plot(r.left(), y);
        }
        painter.setPen(QPen(QColor::fromRgb(FrameColour), 1));
        painter.drawPoints(dots);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawPoints(gaps);
    }

    const Model& m_model;
};

CTextureListBox::CTextureListBox(QWidget* parent) : QListView(parent) {
    // Model and delegate have the list as their parent, which deletes them.
    m_model = new Model(this);
    setModel(m_model);
    setItemDelegate(new Delegate(*m_model, this));
    setViewMode(QListView::ListMode);
    // Filling from top to bottom with wrapping makes columns, so further tiles lie to the right
    // and only the horizontal scroll bar is needed.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // The view may take one item's size for all, which holds because sizeHint gives the same size
    // for each.
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CTextureListBox::~CTextureListBox() = default;

void CTextureListBox::SetImages(const std::vector<std::unique_ptr<CDibImage32>>& images,
                                int count) {
    m_model->Reset(images, count);
}

int CTextureListBox::Count() const {
    return m_model->rowCount();
}

QSize CTextureListBox::ItemSize() const {
    return m_model->ItemSize();
}

void CTextureListBox::SetPaletteLook(int side) {
    // A palette starts at tile 1. The side is at least 1 because 0 in the model means the picker's
    // look.
    m_model->SetLook(1, std::max(side, 1));
}

int CTextureListBox::Selected() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : m_model->Tile(selected.first().row());
}

void CTextureListBox::Select(int index) {
    // Tile 0 in a palette gives row -1 and so clears the selection, as does -1 in the picker.
    const int row = m_model->Row(index);
    if (row < 0 || row >= Count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex item = m_model->index(row);
    // The current item moves along with the selection, so the arrow keys go on from there.
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    scrollTo(item);
}

QString CTextureListBox::TileText(int index) {
    return tr("Tile %1").arg(index);
}

QImage CTextureListBox::ToQImage(const CDibImage32& image) {
    return DibImageConversion::Opaque(image);
}

} // namespace t7
