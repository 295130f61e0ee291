// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/PaintGestures.h"
#include "shell/view/MouseTool.h"

#include <QPoint>
#include <QString>

#include <functional>

namespace t7 {

class CT7WinDoc;
class MapViewport;
struct ViewState;

// The map view's paint mode: the left button paints the current tiles onto the faces it clicks
// or drags over (Shift: the run of lids from the lid painted last), the whole drag one undo
// step; the right button takes the tile of the face under it as the current one.
class PaintTool final : public MouseTool {
public:
    // Between two pointer positions of a drag, the faces under the way between are looked at
    // this many pixels apart, at most MaxLooks of them, so a quick drag leaves no gaps.
    static constexpr int LookSpacing = 6;
    static constexpr int MaxLooks = 16;

    // doc, viewport and view (whose hidden layers are never painted) must outlive the tool;
    // say shows a line on the status bar.
    PaintTool(CT7WinDoc& doc, MapViewport& viewport, const ViewState& view,
              std::function<void(const QString&)> say);

    bool MousePress(QMouseEvent* event) override;
    bool MouseMove(QMouseEvent* event) override;
    bool MouseRelease(QMouseEvent* event) override;
    // A brush with its tip at the hot spot.
    std::optional<QCursor> Pointer() const override;

private:
    // The face under point, if any.
    std::optional<CubeHit> FaceAt(QPoint point);
    // Makes a step of the drag in progress, showing it at once.
    void Step(MapEdit step);
    // The eyedropper at point.
    void Pick(QPoint point);

    CT7WinDoc& m_doc;
    MapViewport& m_viewport;
    const ViewState& m_view;
    std::function<void(const QString&)> m_say;
    PaintGestures m_gestures;
    QPoint m_last; // the pointer's last place during a drag
};

} // namespace t7
