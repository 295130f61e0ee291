// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CExportDlg.h"

#include "ui_CExportDlg.h"

#include <QLayout>

namespace t7 {

// Wraps the export form's buttons in plain bool getters and setters. The constructor disables the
// selection button when there is nothing to export from it, and SetWholeMap respects that state.
struct CExportDlg::Controls {
    Ui::CExportDlg ui;
};

CExportDlg::CExportDlg(bool selectionPossible, QWidget* parent)
    : QDialog(parent), m_c(std::make_unique<Controls>()) {
    m_c->ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_c->ui.selection->setEnabled(selectionPossible);
}

CExportDlg::~CExportDlg() = default;

bool CExportDlg::WholeMap() const {
    return !m_c->ui.selection->isChecked();
}

// Asking for the selection while its button is disabled checks the whole map instead, so WholeMap
// then returns true.
void CExportDlg::SetWholeMap(bool whole) {
    (whole || !m_c->ui.selection->isEnabled() ? m_c->ui.wholeMap : m_c->ui.selection)
        ->setChecked(true);
}

bool CExportDlg::Objects() const {
    return m_c->ui.objects->isChecked();
}

void CExportDlg::SetObjects(bool objects) {
    m_c->ui.objects->setChecked(objects);
}

} // namespace t7
