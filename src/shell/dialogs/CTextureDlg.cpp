// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CTextureDlg.h"

#include "shell/base/AppSettings.h"
#include "shell/dialogs/CTextureListBox.h"

#include "ui_CTextureDlg.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace t7 {

namespace {

// Lets the user pick one tile from a CTextureListBox and hands its number back in selection. The
// caller sets selection before exec; the first show passes it to the list, and done reads it back
// on OK. The list, the two buttons and the number label are placed by hand in resizeEvent, and the
// label is refreshed on each resize and each change of selection. Size and position are kept in
// the settings under the name here.
const QString PlacementName = QStringLiteral("Texture Dialog");

// The window's small icon: a three-by-three grid of coloured tiles.
QIcon TileGridIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(0, 0, 16, 16, QColor(40, 40, 48));
    const QColor tiles[9] = {QColor(120, 120, 128), QColor(70, 160, 70),  QColor(60, 110, 210),
                             QColor(200, 70, 60),   QColor(230, 200, 80), QColor(150, 90, 180),
                             QColor(90, 190, 200),  QColor(170, 120, 70), QColor(220, 220, 220)};
    // Tiles of 4 pixels at a step of 5 start at 1, 6 and 11, so the dark ground shows as one-pixel
    // lines between them.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(1 + col * 5, 1 + row * 5, 4, 4, tiles[row * 3 + col]);
    return QIcon(pixmap);
}

} // namespace

CTextureDlg::CTextureDlg(const std::vector<std::unique_ptr<CDibImage32>>& images, int count,
                         const QString& title, QWidget* parent)
    : QDialog(parent) {
    Ui::CTextureDlg ui;
    ui.setupUi(this);
    setWindowTitle(title);
    m_list = ui.list;
    m_list->SetImages(images, count);
    m_tileNumber = new QLabel(this);
    m_tileNumber->setObjectName(QStringLiteral("tileNumber"));
    m_tileNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The selection model belongs to the list's current model, so the connection holds because the
    // list sets its model just once, in its constructor.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTextureDlg::ShowTileNumber);
    setWindowIcon(TileGridIcon());
    // The scroll bar's thickness serves as the unit of all spacing: at 16 pixels the smallest
    // window is 256 x 128.
    const int a = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int b = a;
    setMinimumSize(16 * a, 8 * b);
    // Placed before its window exists, so that the same client rectangle comes back whatever
    // frame the window manager adds.
    if (const auto state = AppSettings::ReadWindowState(PlacementName))
        AppSettings::PlaceWindow(this, *state);
}

CTextureDlg::~CTextureDlg() = default;

void CTextureDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first kind of show, made by the program, may set the selection; a window system
    // event would undo the user's choice.
    if (event->spontaneous())
        return;
    m_list->Select(selection);
    m_list->setFocus();
}

void CTextureDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    auto* ok = findChild<QPushButton*>(QStringLiteral("ok"));
    auto* cancel = findChild<QPushButton*>(QStringLiteral("cancel"));
    if (!ok || !cancel || isMinimized())
        return;
    const int a = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int b = a;
    const int cx = event->size().width();
    const int cy = event->size().height();
    // OK ends one margin left of the middle and Cancel starts one margin right of it.
    const int half = cx / 2;
    ok->move(half - a - ok->width(), cy - b - ok->height());
    cancel->move(half + a, cy - b - cancel->height());
    // Three margins are taken off the height: above the list, below it and under the buttons. With
    // a margin of 16, a 400 x 300 window and a button 24 high, the list is 368 x 228 and ends 16
    // pixels above the button.
    m_list->setGeometry(a, b, std::max(0, cx - 2 * a), std::max(0, cy - cancel->height() - 3 * b));
    // The tile number takes the room left of OK on the buttons' row.
    m_tileNumber->setGeometry(a, ok->y(), std::max(0, ok->x() - 2 * a), ok->height());
    // The label's width has changed, so the text that fits may have too.
    ShowTileNumber();
}

void CTextureDlg::ShowTileNumber() {
    const int index = m_list->Selected();
    QString text;
    if (index >= 0) {
        // The word goes first, then the number, rather than show either cut off.
        const QFontMetrics metrics = m_tileNumber->fontMetrics();
        // The longer text is tried first and the first one that fits is taken.
        for (const QString& candidate : {CTextureListBox::TileText(index), QString::number(index)})
            if (metrics.horizontalAdvance(candidate) <= m_tileNumber->width()) {
                text = candidate;
                break;
            }
    }
    m_tileNumber->setText(text);
}

void CTextureDlg::done(int result) {
    // Any other result leaves selection as the caller set it.
    if (result == QDialog::Accepted)
        selection = m_list->Selected();
    // This runs for every result, so a cancelled dialog remembers its place as well.
    AppSettings::SaveWindowState(this, PlacementName);
    QDialog::done(result);
}

} // namespace t7
