// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CTextureListBox.h"

#include "shell/dialogs/DibImageConversion.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>

namespace t7 {

class CTextureListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(const std::vector<std::unique_ptr<CDibImage32>>& images, int count) {
        beginResetModel();
        const size_t n = size_t(std::clamp<int64_t>(count, 0, int64_t(images.size())));
        m_images.clear();
        m_itemSize = QSize(1, 1);
        for (size_t i = 0; i < n; ++i) {
            const CDibImage32* image = images[i].get();
            if (image && image->IsEmpty())
                image = nullptr;
            m_images.push_back(image);
            if (image)
                m_itemSize = m_itemSize.expandedTo(QSize(image->Width(), image->Height()));
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_images.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole && index.isValid() && index.row() < rowCount())
            return TileText(index.row());
        return {};
    }

    const CDibImage32* Image(int row) const {
        return row >= 0 && size_t(row) < m_images.size() ? m_images[size_t(row)] : nullptr;
    }
    QSize ItemSize() const { return m_itemSize; }

private:
    std::vector<const CDibImage32*> m_images;
    QSize m_itemSize{1, 1};
};

class CTextureListBox::Delegate : public QStyledItemDelegate {
public:
    Delegate(const Model& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return m_model.ItemSize();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const CDibImage32* image = m_model.Image(index.row());
        if (image) {
            const int x = r.left() + r.width() / 2 - image->Width() / 2;
            const int y = r.top() + r.height() / 2 - image->Height() / 2;
            painter->drawImage(x, y, ToQImage(*image));
        }
        const bool framed = !image || (option.state & QStyle::State_Selected) ||
                            (option.state & QStyle::State_HasFocus);
        if (!framed)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        DottedOutline(*painter, r);
        const QRect inner = r.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset);
        if (inner.isValid())
            DottedOutline(*painter, inner);
        painter->restore();
    }

private:
    // A one-pixel outline whose pixels alternate between the frame colour and the white
    // background, both combined with what lies beneath by the painter's raster operation.
    static void DottedOutline(QPainter& painter, const QRect& r) {
        QPolygon dots;
        QPolygon gaps;
        int k = 0;
        auto plot = [&](int x, int y) { (k++ % 2 == 0 ? dots : gaps) << QPoint(x, y); };
        if (r.width() == 1 || r.height() == 1) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    plot(x, y);
        } else {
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
    m_model = new Model(this);
    setModel(m_model);
    setItemDelegate(new Delegate(*m_model, this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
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

int CTextureListBox::Selected() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CTextureListBox::Select(int index) {
    if (index < 0 || index >= Count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex item = m_model->index(index);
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
