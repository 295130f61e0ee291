// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CNewMapDlg.h"

#include "core/style/CZantStyle.h"
#include "shell/dialogs/CTextureDlg.h"

#include "ui_CNewMapDlg.h"

#include <QMessageBox>
#include <QShowEvent>

#include <climits>
#include <cstdlib>

namespace t7 {

namespace {

// A whole field of decimal text: optional blanks around an optional sign and digits that fit
// an int.
bool ParseInteger(const QString& text, int& value) {
    // value is written only on success, so a refused text such as "12a" leaves the caller's number
    // alone.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// The leading integer of text as strtol reads it (leading blanks and a sign allowed), 0 when
// there is none; clamped to the int range.
int LeadingInteger(const QString& text) {
    // The bytes need a name of their own because strtol reads through a pointer into them. It
    // stops at the first character that does not fit: "12abc" gives 12.
    const QByteArray bytes = text.toUtf8();
    const long v = std::strtol(bytes.constData(), nullptr, 10);
    // These tests matter where long is wider than int; where both are equally wide, strtol has
    // already clamped the number itself.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

} // namespace

// Holds the generated form, so that the header can do with a forward declaration.
struct CNewMapDlg::Controls {
    Ui::CNewMapDlg ui;
};

// The style is kept by reference for OnBrowse and must outlive the dialog.
CNewMapDlg::CNewMapDlg(const CZantStyle& style, QWidget* parent)
    : QDialog(parent), m_c(std::make_unique<Controls>()), m_style(style) {
    m_c->ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_c->ui.browse, &QPushButton::clicked, this, &CNewMapDlg::OnBrowse);
}

CNewMapDlg::~CNewMapDlg() = default;

void CNewMapDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window
    // returns; refilling the fields then would wipe out what the user has typed.
    if (event->spontaneous())
        return;
    // A block type outside the list leaves the box with no entry chosen.
    m_c->ui.blocks->setCurrentIndex(blocks >= 0 && blocks < m_c->ui.blocks->count() ? blocks : -1);
    m_c->ui.floorLevel->setText(QString::number(floorLevel));
    m_c->ui.tile->setText(QString::number(tile));
    m_c->ui.tile->setFocus();
    m_c->ui.tile->selectAll();
}

void CNewMapDlg::accept() {
    const int newBlocks = m_c->ui.blocks->currentIndex();
    int newFloor = 0;
    if (!ParseInteger(m_c->ui.floorLevel->text(), newFloor)) {
        RejectField(m_c->ui.floorLevel, tr("Please enter an integer."));
        // Returning without calling QDialog::accept keeps the dialog open for another try.
        return;
    }
    if (newFloor < 1 || newFloor > 5) {
        RejectField(m_c->ui.floorLevel, tr("Please enter an integer between 1 and 5."));
        return;
    }
    int newTile = 0;
    if (!ParseInteger(m_c->ui.tile->text(), newTile)) {
        RejectField(m_c->ui.tile, tr("Please enter an integer."));
        return;
    }
    // The public values change only once both fields have passed, so a refused OK leaves all three
    // as they were.
    blocks = newBlocks;
    floorLevel = newFloor;
    tile = newTile;
    QDialog::accept();
}

void CNewMapDlg::RejectField(QLineEdit* field, const QString& message) {
    QMessageBox::warning(this, QStringLiteral("T7Win"), message);
    field->setFocus();
    field->selectAll();
}

void CNewMapDlg::OnBrowse() {
    CTextureDlg picker(m_style.lidTiles, m_style.lidTileCount, CTextureDlg::LidTitle(), this);
    // The lenient reading lets the picker open on a half-typed field: "12x" starts it at tile 12,
    // an empty field at tile 0.
    picker.selection = LeadingInteger(m_c->ui.tile->text());
    if (picker.exec() == QDialog::Accepted)
        m_c->ui.tile->setText(QString::number(picker.selection));
}

} // namespace t7
