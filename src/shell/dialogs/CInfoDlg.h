// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace t7 {

// The modal "Information" window that explains a feature, with a box to ask never to see that
// text again; ShowInformation decides whether to show it and stores the choice.
class CInfoDlg : public QDialog {
    Q_OBJECT
public:
    CInfoDlg(const QString& body, QWidget* parent = nullptr);
    ~CInfoDlg() override;

    bool DontShowAgain() const;

    // Offers information text textId (see InfoTexts) unless the user has suppressed it: the key
    // before the text's first colon names its entry in section "NoShowInfo". Only OK with the
    // box ticked stores "Y" there. An unknown id or a text without a colon is reported as an
    // internal error.
    static void ShowInformation(int textId, QWidget* parent);
    // The same for a given "KEY:body" text (null: the text could not be found).
    static void ShowText(int textId, const char* text, QWidget* parent);

private:
    QLabel* m_body = nullptr;
    QCheckBox* m_dontShowAgain = nullptr;
};

} // namespace t7
