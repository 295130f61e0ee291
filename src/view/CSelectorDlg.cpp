/*
 * Builds a fixed-size tool dialog parented to the view, setting its size before the saved
 * placement is restored.
 */
#include "view/CSelectorDlg.h"

#include "view/CT7WinView.h"

namespace t7 {

CSelectorDlg::CSelectorDlg(CT7WinView& view)
    : QDialog(&view, Qt::Tool), m_view(view), m_placement(*this, QStringLiteral("Selector")) {
    setObjectName(QStringLiteral("Selector"));
    setWindowTitle(QStringLiteral("Selector"));
    setFixedSize(310, 100);
    m_placement.Restore();
}

} // namespace t7
