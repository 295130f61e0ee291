// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/dialogs/ObjectDlgBase.h"

#include <memory>

namespace t7 {

// The modal "Object" dialog: a placed object's type, location, remap, rotation, pitch and roll.
class CObjectDlg : public ObjectDlgBase {
    Q_OBJECT
public:
    explicit CObjectDlg(const CZantStyle& style, QWidget* parent = nullptr);
    ~CObjectDlg() override;

protected:
    int TypeCount() const override;
    const CDibImage32* TypeImage(int index) const override;
    void ShowExtraFields(const ObjectFields& fields) override;
    bool ReadExtraFields(ObjectFields& fields) override;

private:
    struct Form;
    std::unique_ptr<Form> m_ui;
};

} // namespace t7
