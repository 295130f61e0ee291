#pragma once

#include <QDialog>

namespace t7 {

// The modal About box: the title picture, the program's name and version, credits and thanks.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    static constexpr const char* VersionText = "0.95 (Beta)";
};

} // namespace t7
