// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CInfoDlg.h"

#include "core/document/InfoTexts.h"
#include "shell/base/AppSettings.h"

#include "ui_CInfoDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>

namespace t7 {

namespace {

// Shows an information text unless the settings say that the user no longer wants it.
// ShowInformation fetches the text by its id and passes it to ShowText, which splits it into key
// and body, looks the key up in the settings, runs the dialog and stores the user's wish under the
// same key. A text that is missing or cannot be split ends in an error box instead.
const QString NoShowSection = QStringLiteral("NoShowInfo");

void InternalError(const QString& text, QWidget* parent) {
    QMessageBox::critical(parent, QStringLiteral("T7Win"), text);
}

} // namespace

CInfoDlg::CInfoDlg(const QString& body, QWidget* parent) : QDialog(parent) {
    // The form object may go at the end of the constructor: the widgets are children of the
    // dialog, and the two needed later are kept in members.
    Ui::CInfoDlg ui;
    ui.setupUi(this);
    m_body = ui.body;
    m_dontShowAgain = ui.dontShowAgain;

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ui.icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    m_body->setText(body);
    m_dontShowAgain->setChecked(false);
    ui.ok->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CInfoDlg::~CInfoDlg() = default;

bool CInfoDlg::DontShowAgain() const {
    return m_dontShowAgain->isChecked();
}

void CInfoDlg::ShowInformation(int textId, QWidget* parent) {
    ShowText(textId, InfoTexts::Text(textId), parent);
}

void CInfoDlg::ShowText(int textId, const char* text, QWidget* parent) {
    if (!text) {
        InternalError(tr("Internal Error: Could not load resource, id %1").arg(textId), parent);
        return;
    }
    const auto parts = InfoTexts::Split(text);
    if (!parts) {
        InternalError(tr("Internal Error: String resource id:%1 is corrupt.").arg(textId), parent);
        return;
    }

    // Section and key are joined by a slash, which QSettings reads as a group: key ABC is stored
    // as NoShowInfo/ABC.
    const QString key = NoShowSection + QLatin1Char('/') + QString::fromStdString(parts->key);
    {
        // The block closes the settings before the modal dialog runs; they are opened again only
        // if there is something to store.
        const auto settings = AppSettings::Open();
        const QString stored = settings->value(key, QString()).toString();
        if (!InfoTexts::ShouldShow(stored.toStdString()))
            return;
    }

    CInfoDlg dialog(QCoreApplication::translate(InfoTexts::TranslationContext, parts->body.c_str()),
                    parent);
    if (dialog.exec() == QDialog::Accepted && dialog.DontShowAgain())
        AppSettings::Open()->setValue(key, QString::fromLatin1(InfoTexts::SuppressValue));
}

} // namespace t7
