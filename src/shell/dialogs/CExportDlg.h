// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace t7 {

// The modal "Export" dialog: whether to export "the whole map" or "the selection", and whether
// the objects and cars go with it.
class CExportDlg : public QDialog {
    Q_OBJECT
public:
    // Opens on the whole map with the objects and cars; without a selection to export (one that
    // holds no cube of the map) "the selection" cannot be chosen.
    explicit CExportDlg(bool selectionPossible, QWidget* parent = nullptr);
    ~CExportDlg() override;

    bool WholeMap() const;
    void SetWholeMap(bool whole);
    bool Objects() const;
    void SetObjects(bool objects);

private:
    struct Controls;
    std::unique_ptr<Controls> m_c;
};

} // namespace t7
