// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CCarDlg.h"

#include "core/style/CZantStyle.h"

#include "ui_CCarDlg.h"

#include <algorithm>

namespace t7 {

// Feeds the car images of the style to ObjectDlgBase, which gets the form's widgets through Attach
// and the models through TypeCount and TypeImage.
struct CCarDlg::Form : ::Ui::CCarDlg {};

CCarDlg::CCarDlg(const CZantStyle& style, QWidget* parent)
    : ObjectDlgBase(style, parent), m_ui(std::make_unique<Form>()) {
    m_ui->setupUi(this);
    Attach({m_ui->picture, m_ui->typeNumber, m_ui->previous, m_ui->next, m_ui->x, m_ui->y, m_ui->z,
            m_ui->remap, m_ui->rotation, m_ui->cube});
}

CCarDlg::~CCarDlg() = default;

int CCarDlg::TypeCount() const {
    // The smaller number wins: 10 cars with 8 images count as 8, which keeps TypeImage within the
    // vector.
    return std::min<int>(Style().carCount, int(Style().carImages.size()));
}

const CDibImage32* CCarDlg::TypeImage(int index) const {
    if (index < 0 || index >= TypeCount())
        return nullptr;
    return Style().carImages[size_t(index)].get();
}

} // namespace t7
