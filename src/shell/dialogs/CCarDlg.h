// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/dialogs/ObjectDlgBase.h"

#include <memory>

namespace t7 {

// The modal "Car" dialog: a parked car's model (by car record index), location, remap and
// rotation.
class CCarDlg : public ObjectDlgBase {
    Q_OBJECT
public:
    explicit CCarDlg(const CZantStyle& style, QWidget* parent = nullptr);
    ~CCarDlg() override;

protected:
    int TypeCount() const override;
    const CDibImage32* TypeImage(int index) const override;

private:
    struct Form;
    std::unique_ptr<Form> m_ui;
};

} // namespace t7
