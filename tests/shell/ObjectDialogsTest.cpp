// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CObjectDlg.h"

#include "ModalWatcher.h"
#include "core/edit/ObjectList.h"
#include "core/style/CZantStyle.h"
#include "fixtures/StyleFixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace t7 {
namespace {

// Runs the car and object dialogs modally against the test style and checks what they show, refuse
// and hand back. A test fills the dialog's values, then RunDialog starts it and lets a callback
// read and operate the widgets from inside the dialog's event loop. The helpers here find widgets
// by object name, so those names are part of what the tests rely on. Results are copied out in the
// callback and mostly checked after the dialog has closed.
QLineEdit* Edit(QDialog* d, const char* name) {
    return d->findChild<QLineEdit*>(QString::fromLatin1(name));
}
// Null when the dialog has no such button, and the callers pass the result straight to a click.
QPushButton* Button(QDialog* d, const char* name) {
    return d->findChild<QPushButton*>(QString::fromLatin1(name));
}
QString TypeText(QDialog* d) {
    return d->findChild<QLabel*>(QStringLiteral("typeNumber"))->text();
}
// Without a pixmap on the label this gives a null image, which the tests use to tell that no
// picture is shown.
QImage Picture(QDialog* d) {
    return d->findChild<QLabel*>(QStringLiteral("picture"))->pixmap().toImage();
}

// Runs dialog, driving it with drive once it is up.
int RunDialog(ObjectDlgBase& dialog, const std::function<void(ObjectDlgBase*)>& drive) {
    // The watcher has to exist before exec, which blocks until the dialog closes; its timer fires
    // inside the dialog's event loop. The drive callback must therefore end the dialog by accept,
    // reject or a button, or exec would not return.
    ModalWatcher<ObjectDlgBase> watcher(drive);
    return dialog.exec();
}

class ObjectDialogsTest : public ::testing::Test {
protected:
    // An empty result from Load means success; otherwise the test body is skipped.
    void SetUp() override { ASSERT_TRUE(StyleFixtures::Load(style).empty()); }
    // The dialogs are built from this style inside the test bodies, so it outlives them.
    CZantStyle style;
};

// Two fields are edited and the others left alone, which shows both that typed values are taken
// and that untouched ones come back as they were.
TEST_F(ObjectDialogsTest, CarDialogShowsTheValuesAndTakesBackValidOnes) {
    CCarDlg dialog(style);
    // 1021 units are 1021 * 360 / 1024 = 358.9453125 degrees, a value that two decimals cannot
    // hold.
    dialog.values = {1, 8224, 7552, 65535, 9, ObjectList::UnitsToDegrees(1021), 0, 0};
    QString x, y, z, remap, rotation, type;
    QImage picture;
    const int result = RunDialog(dialog, [&](ObjectDlgBase* d) {
        EXPECT_EQ(d->windowTitle(), "Car");
        // The car dialog has no pitch field; the object dialog does.
        EXPECT_EQ(Edit(d, "pitch"), nullptr);
        x = Edit(d, "x")->text();
        y = Edit(d, "y")->text();
        z = Edit(d, "z")->text();
        remap = Edit(d, "remap")->text();
        rotation = Edit(d, "rotation")->text();
        type = TypeText(d);
        picture = Picture(d);
        // The spaces around the number are allowed and the value read back is -5, so negative
        // positions are accepted too.
        Edit(d, "x")->setText(QStringLiteral(" -5 "));
        Edit(d, "rotation")->setText(QStringLiteral("359"));
        QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(x, "8224");
    EXPECT_EQ(y, "7552");
    EXPECT_EQ(z, "65535");
    EXPECT_EQ(remap, "9");
    EXPECT_EQ(rotation, "358.95") << "two decimals; an untouched field keeps the exact value";
    EXPECT_EQ(type, "1");
    // Car 1: a 24 x 40 green sprite centred in a 32 x 64 image; the margins are see-through.
    ASSERT_EQ(picture.size(), QSize(32, 64));
    // The sprite leaves margins of 4 pixels at the sides and 12 above and below, so (16, 32) is
    // inside it and (1, 1) is outside.
    EXPECT_EQ(picture.pixelColor(16, 32), QColor(0, 252, 0));
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(dialog.values, (ObjectFields{1, -5, 7552, 65535, 9, 359.0, 0, 0}));
    // 359 degrees are 1021.16 units, which come back as the whole number 1021.
    EXPECT_EQ(ObjectList::DegreesToUnits(dialog.values.rotation), 1021);
}

// Beside the raw location, both dialogs name the cube it falls in, following the typing.
TEST_F(ObjectDialogsTest, TheLocationNamesItsCubeAsItIsTyped) {
    CCarDlg car(style);
    CObjectDlg object(style);
    for (ObjectDlgBase* dialog :
         {static_cast<ObjectDlgBase*>(&car), static_cast<ObjectDlgBase*>(&object)}) {
        // A position made by NewOnCube is worded "on cube", while the typed positions that follow
        // read just "cube".
        dialog->values = ObjectList::NewOnCube(97, 72, 5);
        QStringList shown;
        RunDialog(*dialog, [&](ObjectDlgBase* d) {
            const auto* cube = d->findChild<QLabel*>(QStringLiteral("cube"));
            // Without the label the callback still has to close the dialog, as exec would
            // otherwise keep running and the test would hang.
            if (!cube) {
                ADD_FAILURE() << "no cube label";
                d->reject();
                return;
            }
            EXPECT_TRUE(cube->isVisible());
            EXPECT_EQ(cube->parentWidget(), Edit(d, "z")->parentWidget()) << "beside X, Y, Z";
            shown << cube->text();
            Edit(d, "z")->setText(QStringLiteral("266"));
            shown << cube->text();
            Edit(d, "x")->setText(QStringLiteral("30"));
            shown << cube->text();
            // Text that is not a number names no cube, so the label becomes empty instead of
            // keeping the last one.
            Edit(d, "y")->setText(QStringLiteral("twelve"));
            shown << cube->text();
            d->reject();
        });
        EXPECT_EQ(shown, QStringList({"on cube 97, 72, 5", "cube 97, 72, 4", "cube 0, 72, 4", ""}))
            << dialog->windowTitle().toStdString();
    }
}

// Accepting without an edit must not read the rounded text back. One unit is 0.3515625 degrees and
// shows as 0.35, which is 0.996 units and would be lost if cut to a whole number.
TEST_F(ObjectDialogsTest, AnUntouchedRotationReadsBackToTheSameUnits) {
    for (uint16_t units : {1u, 3u, 1021u, 1023u}) {
        CObjectDlg dialog(style);
        dialog.values.rotation = ObjectList::UnitsToDegrees(units);
        RunDialog(dialog, [](ObjectDlgBase* d) { d->accept(); });
        EXPECT_EQ(ObjectList::DegreesToUnits(dialog.values.rotation), units);
    }
}

// Covers both dialogs: the rounded text, the part of it in view and the exact value kept behind
// it.
TEST_F(ObjectDialogsTest, RotationShowsTwoDecimalsFromItsStartInAFieldWideEnough) {
    for (bool car : {true, false}) {
        std::unique_ptr<ObjectDlgBase> dialog;
        if (car)
            dialog = std::make_unique<CCarDlg>(style);
        else
            dialog = std::make_unique<CObjectDlg>(style);
        dialog->values.rotation = ObjectList::UnitsToDegrees(767); // 269.6484375
        QString shown;
        int firstVisible = -1;
        int room = 0, needed = 0;
        RunDialog(*dialog, [&](ObjectDlgBase* d) {
            QLineEdit* field = Edit(d, "rotation");
            shown = field->text();
            // A line edit scrolls to keep its cursor in view, so a cursor at 0 means that the text
            // is seen from its first digit.
            firstVisible = field->cursorPosition();
            // The width left for text once the frame and the text margins are taken off, compared
            // below with the width of a full-length angle.
            room = field->contentsRect().width() - field->textMargins().left() -
                   field->textMargins().right();
            needed = field->fontMetrics().horizontalAdvance(QStringLiteral("359.99"));
            d->accept();
        });
        EXPECT_EQ(shown, "269.65") << car;
        EXPECT_EQ(firstVisible, 0) << "the field starts at the number's first digit";
        EXPECT_GT(room, needed) << car;
        // The value is 34515 / 128, which a double holds exactly, so plain equality is right here.
        EXPECT_EQ(dialog->values.rotation, 269.6484375) << "not edited: kept exactly";
    }
}

TEST_F(ObjectDialogsTest, SpritesAreDrawnOverTheDialogsBackground) {
    // Car 1's 32 x 64 image has a green sprite in its middle and see-through margins.
    CCarDlg dialog(style);
    dialog.values.type = 1;
    QImage shot;
    QColor background;
    // The label is grabbed while the dialog is up, because its colours and layout are those the
    // user sees at that time.
    RunDialog(dialog, [&](ObjectDlgBase* d) {
        auto* label = d->findChild<QLabel*>(QStringLiteral("picture"));
        shot = label->grab().toImage();
        // On a scaled display the grab has more pixels than the label has units. With the ratio
        // set to 1 and the size brought back to the label's, offsets can be counted in image
        // pixels.
        shot.setDevicePixelRatio(1);
        shot = shot.scaled(label->size());
        background = label->palette().color(label->backgroundRole());
        d->reject();
    });
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(shot.pixelColor(centre), QColor(0, 252, 0));
    // Image pixel (1, 1) lies in the margin, 15 and 31 pixels before the centre.
    EXPECT_EQ(shot.pixelColor(centre - QPoint(15, 31)), background);
}

// The size of the picture tells which record was drawn, so the number and the picture are checked
// against each other.
TEST_F(ObjectDialogsTest, StepsTheTypeWithinTheRecords) {
    struct Case {
        int start;
        std::vector<const char*> clicks;
        int shown;
        QSize picture;
    };
    // Objects: 0 is 8 x 8, 1 is 32 x 16, 2 is 16 x 16.
    const std::vector<Case> cases{
        {0, {}, 0, {8, 8}},
        {0, {"next"}, 1, {32, 16}},
        {0, {"next", "next", "next"}, 2, {16, 16}}, // stops at the last record
        {1, {"previous", "previous"}, 0, {8, 8}},   // stops at 0
        {3, {}, 0, {8, 8}},                         // out of range becomes 0
        {-1, {"next"}, 1, {32, 16}},
    };
    for (const Case& c : cases) {
        CObjectDlg dialog(style);
        dialog.values.type = c.start;
        QString text;
        QSize size;
        RunDialog(dialog, [&](ObjectDlgBase* d) {
            // The clicks run in order within one dialog, so {"next", "next", "next"} from 0 goes
            // to 1, then 2, then stays at 2.
            for (const char* name : c.clicks)
                QTest::mouseClick(Button(d, name), Qt::LeftButton);
            text = TypeText(d);
            size = Picture(d).size();
            d->accept();
        });
        EXPECT_EQ(text, QString::number(c.shown)) << c.start;
        EXPECT_EQ(size, c.picture) << c.start;
        // Accepting hands back the corrected type: a start of 3 shows 0 and is also read back as
        // 0.
        EXPECT_EQ(dialog.values.type, c.shown) << c.start;
    }
}

// An unknown car model is kept as long as nobody steps away from it; the first click moves to a
// real record.
TEST_F(ObjectDialogsTest, ACarOfAModelTheStyleLacksKeepsItUnlessAnotherIsChosen) {
    // A car can be shown when it has both a record and an image, so the smaller of the two counts
    // is the limit.
    const int count = std::min<int>(style.carCount, int(style.carImages.size()));
    // With a single car, next and previous would both lead to 0 and the cases below could not tell
    // them apart.
    ASSERT_GT(count, 1);
    struct Case {
        std::vector<const char*> clicks;
        int type; // read back
    };
    // With no click the type stays at count + 3. Next enters the list at its start, 0, and
    // previous at its end, count - 1.
    const Case cases[] = {{{}, count + 3}, {{"next"}, 0}, {{"previous"}, count - 1}};
    for (const Case& c : cases) {
        CCarDlg dialog(style);
        dialog.values.type = count + 3;
        // The message names this number, not the out-of-range type.
        dialog.keptModel = 99;
        QString shown;
        bool noPicture = false;
        RunDialog(dialog, [&](ObjectDlgBase* d) {
            // Text and picture are read before the clicks, since a click replaces the message by a
            // real record.
            shown = TypeText(d);
            noPicture = Picture(d).isNull();
            for (const char* name : c.clicks)
                QTest::mouseClick(Button(d, name), Qt::LeftButton);
            d->accept();
        });
        EXPECT_EQ(shown, "Model 99 is not in this style; it is kept unchanged.");
        EXPECT_TRUE(noPicture);
        EXPECT_EQ(dialog.values.type, c.type) << c.clicks.size();
    }
}

TEST_F(ObjectDialogsTest, WithoutRecordsThereIsNoPictureAndOkStillWorks) {
    // A default-constructed style with nothing loaded into it, so neither dialog has a record to
    // show.
    CZantStyle empty;
    for (bool car : {false, true}) {
        std::unique_ptr<ObjectDlgBase> dialog;
        if (car)
            dialog = std::make_unique<CCarDlg>(empty);
        else
            dialog = std::make_unique<CObjectDlg>(empty);
        dialog->values.type = 4;
        QString text;
        bool noPicture = false;
        const int result = RunDialog(*dialog, [&](ObjectDlgBase* d) {
            // Stepping in either direction has nowhere to go and must leave the number at 0, which
            // also replaces the 4 set above.
            QTest::mouseClick(Button(d, "next"), Qt::LeftButton);
            QTest::mouseClick(Button(d, "previous"), Qt::LeftButton);
            text = TypeText(d);
            noPicture = d->findChild<QLabel*>(QStringLiteral("picture"))->pixmap().isNull();
            QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(text, "0");
        EXPECT_TRUE(noPicture);
        EXPECT_EQ(dialog->values.type, 0);
    }
}

// One refused entry: the test's name, the field's object name, the text typed there and the
// message expected in answer.
struct RefusalCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
};

// gtest finds this overload through the argument's namespace and prints the case's name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the same fixture, so each case gets its own loaded style.
class ObjectDialogRefusal : public ObjectDialogsTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// Pressing OK on a bad entry must show one message, leave the dialog open with the bad field
// focused and keep the old values.
TEST_P(ObjectDialogRefusal, KeepsTheDialogOpenOnTheBadField) {
    const RefusalCase& c = GetParam();
    CObjectDlg dialog(style);
    // Distinct values, so that a field written to the wrong place would show up in the final
    // comparison.
    const ObjectFields before{2, 1, 2, 3, 4, 90.0, 5, 6};
    dialog.values = before;
    QStringList messages;
    bool openAfterOk = false;
    QWidget* focus = nullptr;
    QWidget* badField = nullptr;
    const int result = RunDialog(dialog, [&](ObjectDlgBase* d) {
        badField = Edit(d, c.field);
        badField->setFocus();
        Edit(d, c.field)->setText(QString::fromLatin1(c.text));
        {
            // The message box runs its own event loop inside the click on OK, so the click does
            // not return until this second watcher closes the box. The outer watcher cannot help,
            // as it looks for ObjectDlgBase windows and is still busy with this callback.
            ModalWatcher<QMessageBox> boxes([&](QMessageBox* box) {
                messages << box->text();
                box->accept();
            });
            QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
        }
        openAfterOk = d->isVisible();
        focus = d->focusWidget();
        // Ends the dialog, which the refused OK left running.
        QTest::mouseClick(Button(d, "cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(openAfterOk);
    // Comparing the whole list also shows that a bad entry brings up one box and not several.
    EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(focus, badField);
    // Covers the refused OK and the cancel together: neither may write any part of the entry into
    // values.
    EXPECT_EQ(dialog.values, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectDialogRefusal,
    ::testing::Values(RefusalCase{"XLetters", "x", "abc", "Please enter an integer."},
                      RefusalCase{"YEmpty", "y", "", "Please enter an integer."},
                      RefusalCase{"ZReal", "z", "1.5", "Please enter an integer."},
                      RefusalCase{"ZTooLarge", "z", "99999999999", "Please enter an integer."},
                      RefusalCase{"RemapTrailingText", "remap", "3x", "Please enter an integer."},
                      RefusalCase{"PitchLetters", "pitch", "up", "Please enter an integer."},
                      RefusalCase{"RollReal", "roll", "0.5", "Please enter an integer."},
                      RefusalCase{"RotationLetters", "rotation", "north", "Please enter a number."},
                      RefusalCase{"RotationNotFinite", "rotation", "inf", "Please enter a number."},
                      RefusalCase{"RotationNegative", "rotation", "-0.5",
                                  "Please enter a number between 0 and 360."},
                      RefusalCase{"RotationBeyondATurn", "rotation", "360.01",
                                  "Please enter a number between 0 and 360."}),
    [](const ::testing::TestParamInfo<RefusalCase>& testInfo) {
        // gtest appends this to the test's name, so the names must be unique and made of letters
        // and digits.
        return std::string(testInfo.param.name);
    });

// Keeping an untouched value exactly does not exempt it from the range check: 1100 units are
// 386.71875 degrees, so OK is refused until the field is changed.
TEST_F(ObjectDialogsTest, AStoredRotationBeyondATurnIsRefusedUntilCorrected) {
    CCarDlg dialog(style);
    dialog.values.rotation = ObjectList::UnitsToDegrees(1100);
    QString shown;
    int refusals = 0;
    const int result = RunDialog(dialog, [&](ObjectDlgBase* d) {
        shown = Edit(d, "rotation")->text();
        {
            ModalWatcher<QMessageBox> boxes([&](QMessageBox* box) {
                ++refusals;
                box->accept();
            });
            QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
        }
        // 360 itself is within the range, and it reads back as 1024 units, a full turn, not as 0.
        Edit(d, "rotation")->setText(QStringLiteral("360"));
        QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
    });
    EXPECT_GT(shown.toDouble(), 360.0);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(ObjectList::DegreesToUnits(dialog.values.rotation), 1024);
}

} // namespace
} // namespace t7
