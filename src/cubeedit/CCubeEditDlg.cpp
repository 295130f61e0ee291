/*
 * Builds the Cube Edit tool window, restoring its saved placement last, after the name, title and
 * fixed size are set.
 */
#include "cubeedit/CCubeEditDlg.h"

#include "view/CT7WinView.h"

namespace t7 {

CCubeEditDlg::CCubeEditDlg(CT7WinDoc& doc, CT7WinView& view)
    : QDialog(&view, Qt::Tool), m_doc(doc), m_view(view),
      m_placement(*this, QStringLiteral("Cube Edit")) {
    setObjectName(QStringLiteral("CubeEdit"));
    setWindowTitle(QStringLiteral("Cube Edit"));
    setFixedSize(420, 360);
    m_placement.Restore();
}

} // namespace t7
