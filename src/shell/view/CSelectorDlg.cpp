// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CSelectorDlg.h"

#include "shell/base/ToolWindowMnemonics.h"
#include "shell/document/SelectionHolder.h"
#include "shell/view/SelectorSpinBox.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace t7 {
namespace {

constexpr QSize ArrowSize(8, 12);
constexpr const char* AxisNames[3] = {"X", "Y", "Z"};

// The jump buttons' picture: a red arrow pointing right on a clear ground, so that the button
// face shows through.
QIcon ArrowIcon() {
    QImage image(ArrowSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb red = qRgb(0xd0, 0x00, 0x00);
    // The head: rows 1..10 widen to the tip at column 7 and narrow again.
    for (int y = 1; y <= 10; ++y) {
        // The smaller distance to either end of the head gives its width: row 3 has half 2 and
        // fills columns 3 to 5, while rows 5 and 6 have half 4 and reach column 7.
        const int half = std::min(y - 1, 10 - y);
        for (int x = 3; x <= 3 + half; ++x)
            image.setPixel(x, y, red);
    }
    // The shaft.
    for (int y = 4; y <= 7; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, red);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

CSelectorDlg::CSelectorDlg(SelectionHolder& selection, QWidget* owner)
    : QDialog(owner, Qt::Tool), m_selection(selection),
      m_placement(*this, QString::fromLatin1(PlacementName),
                  ToolWindowPlacement::FirstPlace::BottomRight) {
    setObjectName(QStringLiteral("Selector"));
    setWindowTitle(tr("Selector"));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int axis = 0; axis < 3; ++axis)
        grid->addWidget(new QLabel(QString::fromLatin1(AxisNames[axis]), this), 0, axis + 1,
                        Qt::AlignHCenter | Qt::AlignBottom);
    const QIcon arrow = ArrowIcon();
    for (const SelectorRules::Row row : {SelectorRules::Row::Start, SelectorRules::Row::End}) {
        AddFields(*grid, row);
        AddJumpButton(*grid, row, arrow);
    }
    new ToolWindowMnemonics(*this);

    // Fix the size now, before the placement is restored, rather than when first shown.
    grid->activate();
    Refresh();
    m_placement.Restore();
    connect(&m_selection, &SelectionHolder::Changed, this, &CSelectorDlg::Refresh);
}

void CSelectorDlg::AddFields(QGridLayout& grid, SelectorRules::Row row) {
    const bool start = row == SelectorRules::Row::Start;
    const int gridRow = start ? 1 : 2;
    // The row's label takes the keyboard to the row's X field.
    auto* label = new QLabel(start ? tr("Selection &Start:") : tr("Selection &End:"), this);
    label->setObjectName(QString::fromLatin1(start ? "startLabel" : "endLabel"));
    grid.addWidget(label, gridRow, 0);
    // Every field as wide as one of the three-digit ones, with a little room to spare.
    SelectorSpinBox probe;
    probe.setRange(0, 255);
    const int fieldWidth = probe.sizeHint().width() + 8;
    for (int axis = 0; axis < 3; ++axis) {
        auto* field = new SelectorSpinBox(this);
        field->setObjectName(QString::fromLatin1(start ? "start" : "end") +
                             QString::fromLatin1(AxisNames[axis]));
        field->setAlignment(Qt::AlignRight);
        field->setMinimumWidth(fieldWidth);
        field->setSpecialValueText(QStringLiteral("000"));
        field->SetCheck([this, row, axis](int proposed) {
            return SelectorRules::Accepts(m_selection.Get(), row, axis, proposed);
        });
        connect(field, &QSpinBox::valueChanged, this,
                [this, row, axis](int value) { FieldChanged(row, axis, value); });
        grid.addWidget(field, gridRow, axis + 1);
        if (axis == 0)
            label->setBuddy(field);
        m_fields[size_t((start ? 0 : 3) + axis)] = field;
    }
}

void CSelectorDlg::AddJumpButton(QGridLayout& grid, SelectorRules::Row row, const QIcon& arrow) {
    const bool start = row == SelectorRules::Row::Start;
    auto* jump = new QPushButton(this);
    const QString text = tr(start ? JumpStartText : JumpEndText);
    jump->setObjectName(QString::fromLatin1(start ? "jumpStart" : "jumpEnd"));
    jump->setToolTip(text);
    jump->setAccessibleName(text);
    jump->setIcon(arrow);
    jump->setIconSize(ArrowSize);
    // Enter hides the window rather than pressing the focused button.
    jump->setAutoDefault(false);
    jump->setFixedSize(m_fields[0]->sizeHint().height(), m_fields[0]->sizeHint().height());
    connect(jump, &QPushButton::clicked, this, [this, start] {
        const Selection& s = m_selection.Get();
        if (start)
            emit JumpRequested(s.x0, s.y0);
        else
            emit JumpRequested(s.x1, s.y1);
    });
    grid.addWidget(jump, start ? 1 : 2, 4);
    (start ? m_jumpStart : m_jumpEnd) = jump;
}

void CSelectorDlg::Refresh() {
    if (m_refreshing)
        return;
    m_refreshing = 1;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const auto row = i < 3 ? SelectorRules::Row::Start : SelectorRules::Row::End;
        const int axis = int(i % 3);
        SelectorSpinBox* field = m_fields[i];
        field->setSpecialValueText(QString());
        field->setRange(0, SelectorRules::Maximum(axis));
        field->setValue(SelectorRules::Coordinate(m_selection.Get(), row, axis));
        // The arrows a field offers depend on the other fields too.
        field->update();
    }
    m_refreshing = 0;
}

void CSelectorDlg::FieldChanged(SelectorRules::Row row, int axis, int value) {
    if (m_refreshing)
        return;
    const Selection& selection = m_selection.Get();
    if (value == SelectorRules::Coordinate(selection, row, axis))
        return;
    // A step has been checked already; a typed number may take the other end along.
    const std::optional<Selection> typed = SelectorRules::Typed(selection, row, axis, value);
    if (!typed) {
        Refresh();
        return;
    }
    m_selection.Set(*typed);
}

void CSelectorDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out so that both Enter keys
    // work. With Shift, Ctrl or Alt held the key goes on to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace t7
