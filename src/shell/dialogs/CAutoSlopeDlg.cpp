// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CAutoSlopeDlg.h"

#include "ui_CAutoSlopeDlg.h"

#include <QLayout>

namespace t7 {

// Maps two sets of radio buttons to a direction and a kind of ramp, and proposes a kind for as
// long as the user has not picked one. The constructor sets both choices first and connects the
// signals afterwards. From then on a change of direction asks AutoSlope::DefaultKind for the kind
// that suits the stored box, until a click on a kind button sets m_kindChosen and ends the
// proposals.
struct CAutoSlopeDlg::Controls {
    Ui::CAutoSlopeDlg ui;
};

CAutoSlopeDlg::CAutoSlopeDlg(const Selection& box, AutoSlope::Direction direction, QWidget* parent)
    : QDialog(parent), m_c(std::make_unique<Controls>()), m_box(box) {
    Ui::CAutoSlopeDlg& ui = m_c->ui;
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The dialog is held to its layout's size hint, so it also adjusts when the ramp line is shown
    // or hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetDirection(direction);
    SetKind(AutoSlope::DefaultKind(m_box, direction));
    SetRampText(QString());
    for (QRadioButton* button : {ui.north, ui.south, ui.east, ui.west})
        connect(button, &QRadioButton::toggled, this, &CAutoSlopeDlg::OnDirectionToggled);
    // clicked, unlike toggled, is not emitted by setChecked, so the kinds that SetKind proposes do
    // not count as the user's choice.
    for (QRadioButton* button : {ui.oneCube, ui.twoCubes, ui.eightCubes})
        connect(button, &QRadioButton::clicked, this, [this] { m_kindChosen = true; });
}

void CAutoSlopeDlg::SetRampText(const QString& text) {
    m_c->ui.ramp->setText(text);
    m_c->ui.ramp->setVisible(!text.isEmpty());
}

QString CAutoSlopeDlg::RampText() const {
    return m_c->ui.ramp->text();
}

void CAutoSlopeDlg::OnDirectionToggled(bool checked) {
    // The button being switched off reports too, with checked false; only the one switched on may
    // set the kind.
    if (checked && !m_kindChosen)
        SetKind(AutoSlope::DefaultKind(m_box, Direction()));
}

CAutoSlopeDlg::~CAutoSlopeDlg() = default;

AutoSlope::Direction CAutoSlopeDlg::Direction() const {
    const Ui::CAutoSlopeDlg& ui = m_c->ui;
    if (ui.south->isChecked())
        return AutoSlope::Direction::South;
    if (ui.west->isChecked())
        return AutoSlope::Direction::West;
    if (ui.east->isChecked())
        return AutoSlope::Direction::East;
    // North is also the answer when none of the four buttons is checked.
    return AutoSlope::Direction::North;
}

AutoSlope::Kind CAutoSlopeDlg::Kind() const {
    const Ui::CAutoSlopeDlg& ui = m_c->ui;
    if (ui.oneCube->isChecked())
        return AutoSlope::Kind::OneCube;
    if (ui.twoCubes->isChecked())
        return AutoSlope::Kind::TwoCubes;
    // EightCubes is likewise the answer when no kind button is checked.
    return AutoSlope::Kind::EightCubes;
}

void CAutoSlopeDlg::SetDirection(AutoSlope::Direction direction) {
    Ui::CAutoSlopeDlg& ui = m_c->ui;
    switch (direction) {
    case AutoSlope::Direction::North:
        ui.north->setChecked(true);
        break;
    case AutoSlope::Direction::South:
        ui.south->setChecked(true);
        break;
    case AutoSlope::Direction::West:
        ui.west->setChecked(true);
        break;
    case AutoSlope::Direction::East:
        ui.east->setChecked(true);
        break;
    }
}

void CAutoSlopeDlg::SetKind(AutoSlope::Kind kind) {
    Ui::CAutoSlopeDlg& ui = m_c->ui;
    switch (kind) {
    case AutoSlope::Kind::OneCube:
        ui.oneCube->setChecked(true);
        break;
    case AutoSlope::Kind::TwoCubes:
        ui.twoCubes->setChecked(true);
        break;
    case AutoSlope::Kind::EightCubes:
        ui.eightCubes->setChecked(true);
        break;
    }
}

} // namespace t7
