// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CObjectDlg.h"

#include "core/style/CZantStyle.h"

#include "ui_CObjectDlg.h"

#include <algorithm>

namespace t7 {

// Feeds the object images of the style to ObjectDlgBase, as its type list, and adds two fields of
// its own, pitch and roll, through ShowExtraFields and ReadExtraFields.
struct CObjectDlg::Form : ::Ui::CObjectDlg {};

CObjectDlg::CObjectDlg(const CZantStyle& style, QWidget* parent)
    : ObjectDlgBase(style, parent), m_ui(std::make_unique<Form>()) {
    m_ui->setupUi(this);
    Attach({m_ui->picture, m_ui->typeNumber, m_ui->previous, m_ui->next, m_ui->x, m_ui->y, m_ui->z,
            m_ui->remap, m_ui->rotation, m_ui->cube});
}

CObjectDlg::~CObjectDlg() = default;

int CObjectDlg::TypeCount() const {
    // The smaller of the stated count and the number of images bounds the index that TypeImage
    // accepts.
    return std::min<int>(Style().objectCount, int(Style().objectImages.size()));
}

const CDibImage32* CObjectDlg::TypeImage(int index) const {
    if (index < 0 || index >= TypeCount())
        return nullptr;
    return Style().objectImages[size_t(index)].get();
}

void CObjectDlg::ShowExtraFields(const ObjectFields& fields) {
    m_ui->pitch->setText(QString::number(fields.pitch));
    m_ui->roll->setText(QString::number(fields.roll));
}

bool CObjectDlg::ReadExtraFields(ObjectFields& fields) {
    // Reading stops at the first field that fails: after a bad pitch, roll is not read.
    return ReadInteger(m_ui->pitch, fields.pitch) && ReadInteger(m_ui->roll, fields.roll);
}

} // namespace t7
