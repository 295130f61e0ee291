#include "shell/dialogs/CAutoSlopeDlg.h"

#include "ui_CAutoSlopeDlg.h"

#include <QLayout>

namespace t7 {

struct CAutoSlopeDlg::Controls {
    Ui::CAutoSlopeDlg ui;
};

CAutoSlopeDlg::CAutoSlopeDlg(AutoSlope::Direction direction, AutoSlope::Kind kind, QWidget* parent)
    : QDialog(parent), m_c(std::make_unique<Controls>()) {
    m_c->ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetDirection(direction);
    SetKind(kind);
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
    return AutoSlope::Direction::North;
}

AutoSlope::Kind CAutoSlopeDlg::Kind() const {
    const Ui::CAutoSlopeDlg& ui = m_c->ui;
    if (ui.oneCube->isChecked())
        return AutoSlope::Kind::OneCube;
    if (ui.twoCubes->isChecked())
        return AutoSlope::Kind::TwoCubes;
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
