// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/SelectorSpinBox.h"

namespace t7 {

SelectorSpinBox::SelectorSpinBox(QWidget* parent) : QSpinBox(parent) {
    // A typed number is proposed once, when editing ends, not digit by digit.
    setKeyboardTracking(false);
}

void SelectorSpinBox::SetCheck(std::function<bool(int)> accepts) {
    m_accepts = std::move(accepts);
    update();
}

bool SelectorSpinBox::Allows(int proposed) const {
    return !m_accepts || m_accepts(proposed);
}

void SelectorSpinBox::stepBy(int steps) {
    if (steps == 0)
        return;
    const int step = steps > 0 ? 1 : -1;
    if (Allows(value() + step))
        QSpinBox::stepBy(step);
}

QAbstractSpinBox::StepEnabled SelectorSpinBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (Allows(value() + 1))
        enabled |= StepUpEnabled;
    if (Allows(value() - 1))
        enabled |= StepDownEnabled;
    return enabled;
}

} // namespace t7
