// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/ObjectDlgBase.h"

#include "core/edit/ObjectList.h"
#include "core/edit/RotationText.h"
#include "core/style/CDibImage32.h"
#include "shell/base/Translations.h"
#include "shell/dialogs/DibImageConversion.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <optional>

#include <cstring>

namespace t7 {

namespace {

// A whole-field decimal integer, blanks around it allowed.
std::optional<int32_t> IntegerIn(const QLineEdit& field) {
    // The whole text must be a number that fits an int: " 12 " gives 12 and "-5" gives -5, while
    // an empty field, "12a" and "3000000000" give nothing.
    bool ok = false;
    const int value = field.text().trimmed().toInt(&ok, 10);
    return ok ? std::optional<int32_t>(value) : std::nullopt;
}

QString DegreesText(double degrees) {
    return QString::fromStdString(RotationText::Format(degrees));
}

// The width field needs to show text whole, with its frame and margins and a little room for the
// cursor.
int WidthForText(const QLineEdit& field, const QString& text) {
    constexpr int InnerMargin = 2; // QLineEdit's own, on each side inside the frame
    constexpr int CursorRoom = 4;
    const QMargins margins = field.textMargins();
    // Text 60 pixels wide in a field without text margins needs 60 + 4 + 4 = 68 pixels; the style
    // adds its frame to that below.
    const QSize contents(field.fontMetrics().horizontalAdvance(text) + 2 * InnerMargin +
                             margins.left() + margins.right() + CursorRoom,
                         field.fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &field).width();
}

} // namespace

// The style is kept by reference and must outlive the dialog. The controls are still null here, so
// Attach has to run before the dialog is shown.
ObjectDlgBase::ObjectDlgBase(const CZantStyle& style, QWidget* parent)
    : QDialog(parent), m_style(style) {}

ObjectDlgBase::~ObjectDlgBase() = default;

void ObjectDlgBase::Attach(const Controls& controls) {
    m_c = controls;
    // Taken before ShowType first overwrites the label, since this text is the pattern whose [XXX]
    // gives way to the type number.
    m_typeText = m_c.typeNumber->text();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Widens the field where the widest rotation text needs it, but does not go below the minimum
    // width it already has.
    m_c.rotation->setFixedWidth(
        std::max(m_c.rotation->minimumWidth(),
                 WidthForText(*m_c.rotation, QString::fromLatin1(RotationText::WidestText))));
    connect(m_c.previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_c.next, &QPushButton::clicked, this, [this] { Step(1); });
    // Wide enough for every cube of the map, so that typing does not resize the dialog.
    m_c.cube->setMinimumWidth(m_c.cube->fontMetrics().horizontalAdvance(
        Translated(ObjectList::CubeText(255 * 64, 255 * 64, 5 * 64 - 1))));
    for (QLineEdit* field : {m_c.x, m_c.y, m_c.z})
        connect(field, &QLineEdit::textChanged, this, &ObjectDlgBase::ShowCube);
}

void ObjectDlgBase::ShowCube() {
    // setText emits textChanged too, so filling the fields in showEvent also brings the cube up to
    // date.
    const std::optional<int32_t> x = IntegerIn(*m_c.x), y = IntegerIn(*m_c.y),
                                 z = IntegerIn(*m_c.z);
    if (x && y && z)
        m_c.cube->setText(Translated(ObjectList::CubeText(*x, *y, *z)));
    else
        m_c.cube->clear();
}

void ObjectDlgBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Filling the fields again then would throw away what the user has typed.
    if (event->spontaneous())
        return;
    m_type = values.type;
    ShowType();
    m_c.x->setText(QString::number(values.x));
    m_c.y->setText(QString::number(values.y));
    m_c.z->setText(QString::number(values.z));
    m_c.remap->setText(QString::number(values.remap));
    // accept compares the field with this text to tell whether the user edited the angle.
    m_shownRotation = DegreesText(values.rotation);
    m_c.rotation->setText(m_shownRotation);
    // Puts the start of the text in view if it is longer than the field.
    m_c.rotation->setCursorPosition(0);
    ShowExtraFields(values);
    m_c.x->setFocus();
    m_c.x->selectAll();
}

void ObjectDlgBase::Step(int delta) {
    const int count = TypeCount();
    // An index past the style's records re-enters the range at the end the user steps from: with
    // 10 types and index 12, back goes to 9 and forward to 0. Within the range the steps stop at
    // either end and do not wrap.
    if (m_type >= count && count > 0)
        m_type = delta < 0 ? count - 1 : 0;
    else if (delta < 0 && m_type > 0)
        --m_type;
    else if (delta > 0 && m_type < count - 1)
        ++m_type;
    ShowType();
}

void ObjectDlgBase::ShowType() {
    // Applies only while the index is still the one the dialog opened with. Step moves it into the
    // style's range when there are records, and the kept model cannot be reached again by
    // stepping.
    if (keptModel >= 0 && m_type == values.type && m_type >= TypeCount()) {
        m_c.typeNumber->setText(
            tr("Model %1 is not in this style; it is kept unchanged.").arg(keptModel));
        m_c.picture->setPixmap(QPixmap());
        return;
    }
    // This changes m_type itself, not just the display, so a later OK stores type 0.
    if (m_type < 0 || m_type >= TypeCount())
        m_type = 0;
    // A copy, because replace edits the string in place and the pattern is needed for the next
    // type.
    QString text = m_typeText;
    m_c.typeNumber->setText(text.replace(QStringLiteral("[XXX]"), QString::number(m_type)));
    // Without a usable image the picture is cleared, or the previous type's would stay beside the
    // new number.
    const CDibImage32* image = TypeImage(m_type);
    if (image && !image->IsEmpty())
        m_c.picture->setPixmap(QPixmap::fromImage(SpriteImage(*image)));
    else
        m_c.picture->setPixmap(QPixmap());
}

// value is written only on success; on failure the user has already been told and the field has
// the focus.
bool ObjectDlgBase::ReadInteger(QLineEdit* field, int32_t& value) {
    const std::optional<int32_t> v = IntegerIn(*field);
    if (!v) {
        RejectField(field, IntegerMessage());
        return false;
    }
    value = *v;
    return true;
}

void ObjectDlgBase::accept() {
    // All reading goes into this copy, so any early return leaves values untouched and the dialog
    // open. It also carries over whatever the controls do not show.
    ObjectFields read = values;
    read.type = m_type;
    for (auto [field, value] : {std::pair{m_c.x, &read.x}, std::pair{m_c.y, &read.y},
                                std::pair{m_c.z, &read.z}, std::pair{m_c.remap, &read.remap}})
        if (!ReadInteger(field, *value))
            return;
    // The field shows the stored angle rounded; left as shown, the angle stays exactly as stored.
    if (m_c.rotation->text().trimmed() != m_shownRotation) {
        const RotationText::Reading reading =
            RotationText::Parse(m_c.rotation->text().toStdString());
        if (reading.problem == RotationText::Problem::NotANumber) {
            RejectField(m_c.rotation, NumberMessage());
            return;
        }
        read.rotation = reading.degrees;
    }
    // Checks the stored angle as well when the field was not edited.
    if (!RotationText::InRange(read.rotation)) {
        RejectField(m_c.rotation, RotationMessage());
        return;
    }
    if (!ReadExtraFields(read))
        return;
    // Stored before QDialog::accept, so that values is complete when the accepted signal goes out
    // and exec returns.
    values = read;
    QDialog::accept();
}

QImage ObjectDlgBase::SpriteImage(const CDibImage32& image) {
    return DibImageConversion::AsDrawn(image);
}

void ObjectDlgBase::RejectField(QLineEdit* field, const QString& message) {
    QApplication::beep();
    QMessageBox::warning(this, QStringLiteral("T7Win"), message);
    // Focus moves after the message box has closed, and the selection lets the next key typed
    // replace the refused text.
    field->setFocus();
    field->selectAll();
}

} // namespace t7
