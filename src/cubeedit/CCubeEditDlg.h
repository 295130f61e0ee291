#pragma once

#include "view/ToolWindowPlacement.h"

#include <QDialog>

namespace t7 {

class CT7WinDoc;
class CT7WinView;

// The Cube Edit tool window, in which the properties of every selected cube are edited at once.
class CCubeEditDlg : public QDialog {
    Q_OBJECT
public:
    // A hidden modeless window owned by view, at the place saved under
    // "Cube Edit" (shown if it was visible then); saves its placement there when it goes.
    CCubeEditDlg(CT7WinDoc& doc, CT7WinView& view);

    // Loads the controls from the view's current selection.
    void Refresh() {}

private:
    CT7WinDoc& m_doc;
    CT7WinView& m_view;
    ToolWindowPlacement m_placement;
};

} // namespace t7
