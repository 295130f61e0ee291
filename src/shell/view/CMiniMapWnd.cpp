// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CMiniMapWnd.h"

#include "core/document/ViewUpdate.h"
#include "core/edit/DrawnRegion.h"
#include "core/edit/MiniMapImage.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace t7 {

CMiniMapWnd::CMiniMapWnd(CT7WinDoc& doc, CT7WinView& view, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_doc(doc),
      m_view(view), m_placement(*this, QString::fromLatin1(PlacementName)) {
    setObjectName(QStringLiteral("MiniMap"));
    setWindowTitle(tr("Mini Map"));
    setFixedSize(ClientSide, ClientSide);
    // The picture covers the whole client area: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(0, 0);
    m_image.Create(ClientSide, ClientSide);
    Rebuild();
    m_placement.Restore();
    connect(&doc, &CT7WinDoc::ViewsNeedUpdate, this, &CMiniMapWnd::Follow);
    // The outlines show what the view's last frame shows.
    connect(&view.Viewport(), &MapViewport::FrameDrawn, this, [this] {
        if (isVisible())
            update();
    });
}

void CMiniMapWnd::Rebuild() {
    BuildMiniMap(m_doc.map, m_doc.style, m_image);
}

void CMiniMapWnd::Follow(const ViewUpdate& change) {
    if (change.style || change.wholeMap) {
        Rebuild();
        update();
        return;
    }
    // Only the columns of the changed cubes can show another lid.
    const CubeBox& box = change.blocks;
    if (box.IsEmpty())
        return;
    UpdateMiniMap(m_doc.map, m_doc.style, m_image, box.x0, box.y0, box.x1, box.y1);
    update(QRect(QPoint(box.x0, box.y0), QPoint(box.x1, box.y1)));
}

void CMiniMapWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_image.IsEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The stored rows run bottom-up: wrap the block as it is and draw it mirrored.
    const QImage picture(m_image.Bits(), m_image.Width(), m_image.Height(), m_image.Stride(),
                         QImage::Format_BGR888);
    painter.save();
    painter.translate(0, m_image.Height());
    painter.scale(1, -1);
    painter.drawImage(0, 0, picture);
    painter.restore();

    // Where the view is: the region it draws, and the selection.
    const DrawnRegion::Extent drawn = DrawnRegion::InMap(m_view.state);
    if (!drawn.Empty()) {
        painter.setPen(QPen(QColor::fromRgb(RegionColour), 1));
        painter.drawRect(drawn.firstColumn, drawn.firstRow, drawn.endColumn - drawn.firstColumn - 1,
                         drawn.endRow - drawn.firstRow - 1);
    }
    const Selection& s = m_doc.selection.Get();
    if (s.x0 <= s.x1 && s.y0 <= s.y1) {
        painter.setPen(QPen(QColor::fromRgb(SelectionColour), 1));
        // Around the selected columns, so that even one stays visible under its frame.
        painter.drawRect(s.x0 - 1, s.y0 - 1, s.x1 - s.x0 + 2, s.y1 - s.y0 + 2);
    }
}

void CMiniMapWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        JumpTo(event->position());
}

void CMiniMapWnd::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        JumpTo(event->position());
}

void CMiniMapWnd::JumpTo(QPointF point) {
    const int px = int(std::floor(point.x()));
    const int py = int(std::floor(point.y()));
    if (px < 0 || px >= ClientSide || py < 0 || py >= ClientSide)
        return;
    m_view.JumpTo(px, py);
}

} // namespace t7
