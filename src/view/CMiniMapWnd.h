#pragma once

#include "view/ToolWindowPlacement.h"

#include <QWidget>

namespace t7 {

class CT7WinDoc;

// The floating mini-map: a tool window whose 256 x 256 client area shows the city from above.
class CMiniMapWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientSide = 256;

    // A hidden tool window owned by owner, at the place saved under
    // "Mini Map" (shown if it was visible then); saves its placement there when it goes.
    CMiniMapWnd(CT7WinDoc& doc, QWidget* owner);

    // Recomputes the picture from the document's map and style; does not repaint.
    void Rebuild() {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CT7WinDoc& m_doc;
    ToolWindowPlacement m_placement;
};

} // namespace t7
