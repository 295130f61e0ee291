#pragma once

#include "view/ToolWindowPlacement.h"

#include <QDialog>

namespace t7 {

class CT7WinView;

// The Selector tool window, which shows and edits the six numbers of the view's selection.
class CSelectorDlg : public QDialog {
    Q_OBJECT
public:
    // A hidden modeless window owned by view, at the place saved under
    // "Selector" (shown if it was visible then); saves its placement there when it goes.
    explicit CSelectorDlg(CT7WinView& view);

    // Shows the view's current selection.
    void Refresh() {}

private:
    CT7WinView& m_view;
    ToolWindowPlacement m_placement;
};

} // namespace t7
