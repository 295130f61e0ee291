// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CAboutDlg.h"

#include "shell/dialogs/TitlePicture.h"

#include "ui_CAboutDlg.h"

#include <QPixmap>

namespace t7 {

// Fills the form's widgets once, at construction. The Ui object can be a local because it only
// holds pointers to widgets that the dialog owns.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    Ui::CAboutDlg ui;
    ui.setupUi(this);
    ui.picture->setPixmap(QPixmap::fromImage(TitlePicture::Image()));
    QFont name = ui.product->font();
    name.setBold(true);
    // Scales whatever size the form gave the label, so 8 points become 10.
    name.setPointSizeF(name.pointSizeF() * 1.25);
    ui.product->setFont(name);
    ui.version->setText(QString::fromLatin1(VersionText));
    ui.licence->setText(LicenceText());
    // Keeps the window at the size its contents need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CAboutDlg::~CAboutDlg() = default;

QString CAboutDlg::LicenceText() {
    return tr("Free software under the GNU General Public License, version 3 or later (%1). "
              "It comes with no warranty.")
        .arg(QString::fromLatin1(LicenceId));
}

} // namespace t7
