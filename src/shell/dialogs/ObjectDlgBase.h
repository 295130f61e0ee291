// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ObjectFields.h"

#include <QDialog>
#include <QString>

class QImage;
class QLabel;
class QLineEdit;
class QPushButton;

namespace t7 {

class CDibImage32;
class CZantStyle;

// What the Car and Object dialogs share: the picture of the style's image for the type index,
// stepping through the types, and moving the location, remap and rotation in and out.
class ObjectDlgBase : public QDialog {
    Q_OBJECT
public:
    ~ObjectDlgBase() override;

    // Moved into the controls when the dialog opens and read back on a valid OK; closing it any
    // other way leaves them as they were. rotation is in degrees.
    ObjectFields values;

    // Reads and checks every field; keeps the dialog open after refusing a field with a message.
    void accept() override;

    // The model number of a car whose model the style lacks (values.type is then past the
    // style's cars), or -1. Such a car keeps its index, and so its model, unless the user steps
    // to one of the style's cars.
    int keptModel = -1;

    // The type index the dialog shows now (0 when the style has no such records).
    int ShownType() const { return m_type; }

    // A sprite as the dialog shows it: rows top first, texels the view would not draw (alpha
    // up to one half) fully transparent, the rest opaque.
    static QImage SpriteImage(const CDibImage32& image);

    static QString IntegerMessage() { return tr("Please enter an integer."); }
    static QString NumberMessage() { return tr("Please enter a number."); }
    static QString RotationMessage() { return tr("Please enter a number between 0 and 360."); }

protected:
    struct Controls {
        QLabel* picture = nullptr;
        QLabel* typeNumber = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        QLineEdit* x = nullptr;
        QLineEdit* y = nullptr;
        QLineEdit* z = nullptr;
        QLineEdit* remap = nullptr;
        QLineEdit* rotation = nullptr;
        QLabel* cube = nullptr; // beside x, y and z: the cube they fall in
    };

    ObjectDlgBase(const CZantStyle& style, QWidget* parent);
    // Called once by the derived dialog after its layout is set up.
    void Attach(const Controls& controls);

    const CZantStyle& Style() const { return m_style; }
    // The number of records the type index runs over, and the image of one of them (null when
    // there is none).
    virtual int TypeCount() const = 0;
    virtual const CDibImage32* TypeImage(int index) const = 0;
    // Fields only the derived dialog has: shown on opening, read and checked on OK (false keeps
    // the dialog open after the field was refused).
    virtual void ShowExtraFields(const ObjectFields&) {}
    virtual bool ReadExtraFields(ObjectFields&) { return true; }

    // Reads a whole-field decimal integer; refuses the field with a message when it is not one.
    bool ReadInteger(QLineEdit* field, int32_t& value);

    void showEvent(QShowEvent* event) override;

private:
    void Step(int delta);
    void ShowType();
    // The cube the typed location falls in; nothing while a field holds no integer.
    void ShowCube();
    void RejectField(QLineEdit* field, const QString& message);

    const CZantStyle& m_style;
    Controls m_c;
    QString m_typeText;
    QString m_shownRotation; // the rotation's text as the dialog opened
    int m_type = 0;
};

} // namespace t7
