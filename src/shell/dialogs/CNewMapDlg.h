// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace t7 {

class CZantStyle;

// The modal "New Map" dialog: floor level, the floor's lid tile and the block type above it.
class CNewMapDlg : public QDialog {
    Q_OBJECT
public:
    CNewMapDlg(const CZantStyle& style, QWidget* parent = nullptr);
    ~CNewMapDlg() override;

    // Values moved into the controls when the dialog opens and read back on a valid OK; closing
    // it any other way leaves them as they were.
    int blocks = -1;    // block type 0 "Air" .. 5 "Building"
    int floorLevel = 0; // 1..5
    int tile = 0;       // lid tile number, any integer

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;

private:
    void OnBrowse();
    // Shows message, puts the focus on field and selects its text.
    void RejectField(QLineEdit* field, const QString& message);

    struct Controls;
    std::unique_ptr<Controls> m_c;
    const CZantStyle& m_style;
};

} // namespace t7
