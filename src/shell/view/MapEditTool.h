// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/view/MouseTool.h"

#include <QPoint>

#include <memory>

class QRubberBand;

namespace t7 {

class CT7WinDoc;
class MapViewport;

// The map view's map edit mode: a left-button drag selects the box of cubes between the faces
// under its two corners, a right click chooses a new tile for the face under the pointer.
class MapEditTool final : public MouseTool {
public:
    // doc and viewport must outlive the tool.
    MapEditTool(CT7WinDoc& doc, MapViewport& viewport);
    ~MapEditTool() override;

    bool MousePress(QMouseEvent* event) override;
    bool MouseMove(QMouseEvent* event) override;
    bool MouseRelease(QMouseEvent* event) override;

    // The box shown over the view while the left button drags out a selection.
    QRubberBand* SelectionBand() const { return m_band.get(); }

private:
    // Left-button release of a drag: the box between the two corners.
    void FinishDrag(QPoint release);
    // Right-button release: a new tile for the face under point.
    void ChangeFaceTexture(QPoint point);

    CT7WinDoc& m_doc;
    MapViewport& m_viewport;
    // A window of its own (a child widget would not show over the native window; a rubber band
    // with a parent is always a child), placed in screen coordinates; shown only during a drag.
    std::unique_ptr<QRubberBand> m_band;
    bool m_buttonDown = false; // a left-button drag is in progress
    QPoint m_lastPoint;        // where that drag started, view coordinates
};

} // namespace t7
