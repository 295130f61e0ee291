// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/MapEditTool.h"

#include "core/edit/FaceTextureEdit.h"
#include "core/edit/FaceTile.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/MapViewport.h"

#include <QMouseEvent>
#include <QRect>
#include <QRegion>
#include <QRubberBand>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace t7 {

namespace {

// The rectangle with corners a and b, whichever way round they are.
QRect Between(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

} // namespace

MapEditTool::MapEditTool(CT7WinDoc& doc, MapViewport& viewport)
    : m_doc(doc), m_viewport(viewport),
      m_band(std::make_unique<QRubberBand>(QRubberBand::Rectangle)) {
    m_band->hide();
}

MapEditTool::~MapEditTool() = default;

bool MapEditTool::MousePress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    // Qt's implicit grab keeps the pointer ours until the release, even outside the view.
    m_lastPoint = event->position().toPoint();
    m_buttonDown = true;
    return true;
}

bool MapEditTool::MouseMove(QMouseEvent* event) {
    if (!m_buttonDown)
        return false;
    const QRect box = Between(m_lastPoint, event->position().toPoint());
    m_band->setGeometry(QRect(m_viewport.Host().mapToGlobal(box.topLeft()), box.size()));
    // Only the frame: a window of its own cannot let the map show through its inside.
    const QRect inside(QPoint(0, 0), box.size());
    m_band->setMask(QRegion(inside) - QRegion(inside.adjusted(2, 2, -2, -2)));
    m_band->show();
    return true;
}

bool MapEditTool::MouseRelease(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_buttonDown)
        FinishDrag(point);
    else if (event->button() == Qt::RightButton)
        ChangeFaceTexture(point);
    else
        return false;
    return true;
}

void MapEditTool::FinishDrag(QPoint release) {
    m_buttonDown = false;
    m_band->hide();

    const QRect box = Between(m_lastPoint, release);
    const std::optional<CubeHit> first = m_viewport.PickCube(box.topLeft());
    const std::optional<CubeHit> last =
        first ? m_viewport.PickCube(box.bottomRight()) : std::nullopt;
    if (!last)
        return;
    // x and y stay as picked: in a turned view the box can come out empty.
    m_doc.selection.Set({first->x, first->y, std::min(first->z, last->z), last->x, last->y,
                         std::max(first->z, last->z)});
}

void MapEditTool::ChangeFaceTexture(QPoint point) {
    const std::optional<CubeHit> hit = m_viewport.PickCube(point);
    if (!hit)
        return;
    const Block picked = m_doc.map.grid.At(hit->x, hit->y, hit->z);
    const uint8_t* tile = FaceTile::Byte(picked, hit->face);
    if (!tile)
        return;
    const CZantStyle& style = m_doc.style;
    const bool lid = FaceTile::UsesLidTiles(hit->face);
    const auto& images = lid ? style.lidTiles : style.sideTiles;
    const int count =
        std::clamp(int(lid ? style.lidTileCount : style.sideTileCount), 0, int(images.size()));
    const std::optional<int> chosen = m_doc.Ui().PickTexture(
        images, count, *tile, lid ? WindowUi::TileSet::Lid : WindowUi::TileSet::Side,
        m_viewport.Host().window());
    if (!chosen)
        return;
    // The dialog ran its own event loop, in which the map may have been replaced: the edit
    // starts from the block as it is now.
    m_doc.Document().Apply(FaceTextureEdit(m_doc.map.grid, *hit, *chosen),
                           QT_TRANSLATE_NOOP("t7::EditHistory", "Texture Change"));
}

} // namespace t7
