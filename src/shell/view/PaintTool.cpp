// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/PaintTool.h"

#include "core/edit/FaceTile.h"
#include "core/edit/ViewState.h"
#include "shell/base/PaletteSvgIconEngine.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/MapViewport.h"

#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace t7 {

// Turns left-button presses and drags into map edits, and a right-button release into a new
// current brush. Each pointer position is picked to a cube face, the gestures make a MapEdit from
// it, and the document applies that edit. During a stroke the edits go in as steps, which the
// release has to close with FinishSteps.
PaintTool::PaintTool(CT7WinDoc& doc, MapViewport& viewport, const ViewState& view,
                     std::function<void(const QString&)> say)
    : m_doc(doc), m_viewport(viewport), m_view(view), m_say(std::move(say)) {}

bool PaintTool::MousePress(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        return true; // the eyedropper picks on release
    if (event->button() != Qt::LeftButton)
        return false;
    m_last = event->position().toPoint();
    const bool line = (event->modifiers() & Qt::ShiftModifier) != 0;
    MapEdit edit = m_gestures.Press(m_doc.map.grid, FaceAt(m_last), line, m_doc.tiles.Brush(),
                                    m_view.layerHidden);
    // Asked only after Press, which decides whether a stroke has begun. Without one no release
    // will call FinishSteps, so the edit is applied whole at once.
    if (m_gestures.Stroking())
        Step(std::move(edit));
    else if (!edit.IsEmpty())
        m_doc.Document().Apply(std::move(edit), PaintGestures::StepName);
    return true;
}

bool PaintTool::MouseMove(QMouseEvent* event) {
    if (!m_gestures.Stroking())
        return false;
    // Qt's implicit grab keeps the moves ours until the release, even outside the view.
    const QPoint to = event->position().toPoint();
    const QPoint way = to - m_last;
    // A way of 30 by 40 pixels is 50 long, and 50 / 6 rounds up to 9 looks. A pointer that has not
    // moved still gets one look; beyond 96 pixels the cap of 16 holds and the looks lie further
    // apart.
    const int looks =
        std::clamp(int(std::ceil(std::hypot(way.x(), way.y()) / LookSpacing)), 1, MaxLooks);
    for (int i = 1; i <= looks; ++i) {
        // Counting from 1 skips m_last, already handled by the event before, and the last look
        // falls exactly on the new position.
        const QPoint at = m_last + way * i / looks;
        if (const std::optional<CubeHit> face = FaceAt(at))
            Step(m_gestures.Move(m_doc.map.grid, *face, m_doc.tiles.Brush(), m_view.layerHidden));
    }
    m_last = to;
    return true;
}

bool PaintTool::MouseRelease(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        Pick(event->position().toPoint());
        return true;
    }
    if (event->button() != Qt::LeftButton || !m_gestures.Stroking())
        return false;
    m_gestures.Release();
    // The views hear of the whole drag once, as one edit.
    m_doc.Document().FinishSteps();
    return true;
}

std::optional<QCursor> PaintTool::Pointer() const {
    constexpr int Side = 32;
    // Made on the first call and kept, because a QPixmap needs the running application.
    static const QPixmap brush =
        PaletteSvgIconEngine::Icon(QStringLiteral(":/icons/brush-pointer.svg"))
            .pixmap(QSize(Side, Side));
    return QCursor(brush, 1, 1);
}

std::optional<CubeHit> PaintTool::FaceAt(QPoint point) {
    return m_viewport.PickCube(point);
}

void PaintTool::Step(MapEdit step) {
    if (step.IsEmpty())
        return;
    // A step tells no view: the map view shows it at once, the others after the drag.
    if (m_doc.Document().ApplyStep(std::move(step), PaintGestures::StepName))
        m_viewport.ScheduleFrame();
}

void PaintTool::Pick(QPoint point) {
    const std::optional<CubeHit> face = FaceAt(point);
    if (!face)
        return;
    // A copy, so a pick that reports nothing leaves the current brush as it was.
    TileBrush brush = m_doc.tiles.Brush();
    const std::optional<UiText> said =
        PaintGestures::Pick(m_doc.map.grid, *face, m_view.layerHidden, brush);
    if (!said)
        return;
    // The face picked decides whether the brush goes to the palette as lids or as sides.
    m_doc.tiles.Take(brush, FaceTile::UsesLidTiles(face->face) ? TilePalette::Kind::Lids
                                                               : TilePalette::Kind::Sides);
    m_say(Translated(*said));
}

} // namespace t7
