// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage24.h"
#include "shell/base/ToolWindowPlacement.h"

#include <QColor>
#include <QWidget>

class QMouseEvent;

namespace t7 {

class CT7WinDoc;
class CT7WinView;
struct ViewUpdate;

// The floating mini-map: a tool window whose 256 x 256 client area shows the city from above.
class CMiniMapWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientSide = 256;
    // The name its placement is saved under.
    static constexpr const char* PlacementName = "Mini Map";
    // The outlines over the picture: the region the view draws, and the selection.
    static constexpr QRgb RegionColour = 0xFFFFFFFF;
    static constexpr QRgb SelectionColour = 0xFFFF2020;

    // A hidden tool window owned by owner (the main window), at the place saved under
    // "Mini Map" (shown if it was visible then); saves its placement there when it goes. It
    // follows doc's changes, outlines what each frame of view shows and moves view when
    // clicked; view must outlive it.
    CMiniMapWnd(CT7WinDoc& doc, CT7WinView& view, QWidget* owner);

    // Recomputes the picture from the document's map and style; does not repaint.
    void Rebuild();
    // Brings the picture up to date after change and repaints what changed of it.
    void Follow(const ViewUpdate& change);

    // The picture: pixel (x, y) from the top is stored row 255 - y.
    const CDibImage24& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Centres the view on the map column under point; points outside the picture do nothing.
    void JumpTo(QPointF point);

    CT7WinDoc& m_doc;
    CT7WinView& m_view;
    CDibImage24 m_image;
    ToolWindowPlacement m_placement;
};

} // namespace t7
