// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/Version.h"

#include <QDialog>

namespace t7 {

// The modal About box: the title picture, the program's name, version and licence, credits and
// thanks.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    static constexpr const char* VersionText = t7::VersionText;
    // The licence line the box shows.
    static QString LicenceText();
};

} // namespace t7
