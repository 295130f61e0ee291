/*
 * Sets up a fixed-size tool window for the mini-map and paints its client area black.
 */
#include "view/CMiniMapWnd.h"

#include <QPainter>

namespace t7 {

CMiniMapWnd::CMiniMapWnd(CT7WinDoc& doc, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_doc(doc),
      m_placement(*this, QStringLiteral("Mini Map")) {
    setObjectName(QStringLiteral("MiniMap"));
    setWindowTitle(QStringLiteral("Mini Map"));
    setFixedSize(ClientSide, ClientSide);
    move(0, 0);
    // Comes last so that a saved place overrides the default corner set above.
    m_placement.Restore();
}

void CMiniMapWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

} // namespace t7
