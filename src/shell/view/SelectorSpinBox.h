// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

#include <functional>

namespace t7 {

// A spin box that changes its value only to values a check accepts, one step at a time.
class SelectorSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SelectorSpinBox(QWidget* parent = nullptr);

    // accepts tells, without side effects, whether the box may take a proposed value; an arrow,
    // key or wheel step proposes the value plus or minus one, whatever its size. A typed number
    // is not checked here: it arrives through valueChanged when editing ends.
    void SetCheck(std::function<bool(int proposed)> accepts);

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    bool Allows(int proposed) const;

    std::function<bool(int)> m_accepts;
};

} // namespace t7
