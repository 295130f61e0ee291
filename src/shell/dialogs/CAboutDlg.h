#pragma once

#include "core/document/Version.h"

#include <QDialog>

namespace t7 {

// The modal About box: the title picture, the program's name and version, credits and thanks.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    static constexpr const char* VersionText = t7::VersionText;
};

} // namespace t7
