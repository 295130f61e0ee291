#include "shell/dialogs/ObjectDlgBase.h"

#include "core/style/CDibImage32.h"
#include "shell/dialogs/CTextureListBox.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include <cmath>

namespace t7 {

namespace {

// Degrees as exact text: every rotation unit is a multiple of 360/1024, which has a short exact
// decimal form, so reading the text back gives the same unit.
QString DegreesText(double degrees) {
    return QString::number(degrees, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ObjectDlgBase::ObjectDlgBase(const CZantStyle& style, QWidget* parent)
    : QDialog(parent), m_style(style) {}

ObjectDlgBase::~ObjectDlgBase() = default;

void ObjectDlgBase::Attach(const Controls& controls) {
    m_c = controls;
    m_typeText = m_c.typeNumber->text();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_c.previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_c.next, &QPushButton::clicked, this, [this] { Step(1); });
}

void ObjectDlgBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_type = values.type;
    ShowType();
    m_c.x->setText(QString::number(values.x));
    m_c.y->setText(QString::number(values.y));
    m_c.z->setText(QString::number(values.z));
    m_c.remap->setText(QString::number(values.remap));
    m_c.rotation->setText(DegreesText(values.rotation));
    ShowExtraFields(values);
    m_c.x->setFocus();
    m_c.x->selectAll();
}

void ObjectDlgBase::Step(int delta) {
    const int count = TypeCount();
    if (delta < 0 && m_type > 0)
        --m_type;
    else if (delta > 0 && m_type < count - 1)
        ++m_type;
    ShowType();
}

void ObjectDlgBase::ShowType() {
    if (m_type < 0 || m_type >= TypeCount())
        m_type = 0;
    QString text = m_typeText;
    m_c.typeNumber->setText(text.replace(QStringLiteral("[XXX]"), QString::number(m_type)));
    const CDibImage32* image = TypeImage(m_type);
    if (image && !image->IsEmpty())
        m_c.picture->setPixmap(QPixmap::fromImage(CTextureListBox::ToQImage(*image)));
    else
        m_c.picture->setPixmap(QPixmap());
}

bool ObjectDlgBase::ReadInteger(QLineEdit* field, int32_t& value) {
    bool ok = false;
    const int v = field->text().trimmed().toInt(&ok, 10);
    if (!ok) {
        RejectField(field, IntegerMessage());
        return false;
    }
    value = v;
    return true;
}

void ObjectDlgBase::accept() {
    ObjectFields read = values;
    read.type = m_type;
    for (auto [field, value] : {std::pair{m_c.x, &read.x}, std::pair{m_c.y, &read.y},
                                std::pair{m_c.z, &read.z}, std::pair{m_c.remap, &read.remap}})
        if (!ReadInteger(field, *value))
            return;
    bool ok = false;
    const double degrees = m_c.rotation->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(degrees)) {
        RejectField(m_c.rotation, NumberMessage());
        return;
    }
    if (degrees < 0.0 || degrees > 360.0) {
        RejectField(m_c.rotation, RotationMessage());
        return;
    }
    read.rotation = degrees;
    if (!ReadExtraFields(read))
        return;
    values = read;
    QDialog::accept();
}

void ObjectDlgBase::RejectField(QLineEdit* field, const QString& message) {
    QApplication::beep();
    QMessageBox::warning(this, QStringLiteral("T7Win"), message);
    field->setFocus();
    field->selectAll();
}

} // namespace t7
