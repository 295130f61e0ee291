// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CNewMapDlg.h"

#include "ModalWatcher.h"
#include "core/document/NewMapFill.h"
#include "core/style/CZantStyle.h"
#include "fixtures/StyleFixtures.h"
#include "shell/base/AppSettings.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/dialogs/QtDocumentUi.h"
#include "shell/document/CT7WinDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace t7 {
namespace {

// Opens the New Map dialog for real, plays the user from inside its modal loop, and compares the
// values left in the dialog with those it started from. Run sets the starting values and puts up a
// watcher before exec, since exec returns only when the callback has closed the dialog. A callback
// must therefore end by closing it, and what it reads from the widgets is carried out in local
// variables. Message boxes and the tile picker opened from there need a watcher of their own
// inside the callback. One test goes through File New on a document instead.
class NewMapDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StyleFixtures::Load(style).empty());
        AppSettings::Open()->remove(QStringLiteral("WindowStates/Texture Dialog"));
    }

    // Runs the dialog from the starting values, driving it with drive once it is up.
    int Run(CNewMapDlg& dialog, const std::function<void(CNewMapDlg*)>& drive) {
        dialog.blocks = NewMapDefaultBlocks;
        dialog.floorLevel = NewMapDefaultFloorLevel;
        dialog.tile = NewMapDefaultTile;
        ModalWatcher<CNewMapDlg> watcher(drive);
        return dialog.exec();
    }

    static QLineEdit* Edit(QDialog* d, const char* name) {
        return d->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static QPushButton* Button(QDialog* d, const char* name) {
        return d->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // setText takes text that a validator would refuse at the keyboard, so bad input reaches the
    // dialog's own checks.
    static void SetText(QDialog* d, const char* name, const char* text) {
        Edit(d, name)->setText(QString::fromLatin1(text));
    }

    CZantStyle style;
};

TEST_F(NewMapDlgTest, ShowsTheValuesAndTakesBackValidOnes) {
    CNewMapDlg dialog(style);
    QString tileText, floorText, blocksText;
    const int result = Run(dialog, [&](CNewMapDlg* d) {
        EXPECT_EQ(d->windowTitle(), "New Map");
        EXPECT_EQ(d->findChildren<QPushButton*>().size(), 3) << "OK, Cancel and ... only";
        tileText = Edit(d, "tile")->text();
        floorText = Edit(d, "floorLevel")->text();
        blocksText = d->findChild<QComboBox*>(QStringLiteral("blocks"))->currentText();
        // Spaces around a number and a leading sign are accepted, and -1 is a valid tile: the
        // dialog ends with tile -1 and floor level 5.
        SetText(d, "tile", " -1 ");
        SetText(d, "floorLevel", "+5");
        d->findChild<QComboBox*>(QStringLiteral("blocks"))->setCurrentIndex(5);
        QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(tileText, "8");
    EXPECT_EQ(floorText, "3");
    // Pavement is entry 3 of the list, the starting value of blocks.
    EXPECT_EQ(blocksText, "Pavement");
    EXPECT_EQ(dialog.blocks, 5);
    EXPECT_EQ(dialog.floorLevel, 5);
    EXPECT_EQ(dialog.tile, -1);
}

// The ways of closing the dialog without OK.
const std::function<void(CNewMapDlg*)> CloseWithoutOk[] = {
    [](CNewMapDlg* d) { QTest::keyClick(d, Qt::Key_Escape); },
    [](CNewMapDlg* d) { d->close(); },
    [](CNewMapDlg* d) {
        QPushButton* cancel = d->findChild<QPushButton*>(QStringLiteral("cancel"));
        // Without a Cancel button the dialog is rejected directly; left open, it would keep exec
        // from returning.
        if (!cancel) {
            ADD_FAILURE() << "no Cancel button";
            d->reject();
            return;
        }
        EXPECT_EQ(cancel->text(), "Cancel");
        QTest::mouseClick(cancel, Qt::LeftButton);
    },
};

TEST_F(NewMapDlgTest, ClosingWithoutOkKeepsTheValues) {
    for (const auto& close : CloseWithoutOk) {
        CNewMapDlg dialog(style);
        const int result = Run(dialog, [&](CNewMapDlg* d) {
            // All three values are changed to acceptable ones, so that only the lack of an OK can
            // explain their being kept.
            SetText(d, "tile", "12");
            SetText(d, "floorLevel", "1");
            d->findChild<QComboBox*>(QStringLiteral("blocks"))->setCurrentIndex(0);
            close(d);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(dialog.blocks, 3);
        EXPECT_EQ(dialog.floorLevel, 3);
        EXPECT_EQ(dialog.tile, 8);
    }
}

// File New through the real dialogs: after "Save changes?" is answered No, closing New Map
// without OK leaves the map, its modified mark and its path as they were.
TEST_F(NewMapDlgTest, NewMapClosedWithoutOkLeavesTheMapAsItWas) {
    for (const auto& close : CloseWithoutOk) {
        CT7WinDoc doc(std::make_unique<QtDocumentUi>([]() -> QWidget* { return nullptr; }));
        ASSERT_TRUE(StyleFixtures::Load(doc.style).empty());
        doc.map.grid.At(30, 40, 2).lid = 77;
        doc.Document().SetModified(true);
        const CityMap before = doc.map;
        int newMapDialogs = 0;
        // QDialog is the base of both windows, so one watcher answers them in turn: first the save
        // question, then New Map.
        ModalWatcher<QDialog> user([&](QDialog* d) {
            if (auto* question = qobject_cast<QMessageBox*>(d)) {
                question->button(QMessageBox::No)->click();
            } else if (auto* newMap = qobject_cast<CNewMapDlg*>(d)) {
                ++newMapDialogs;
                close(newMap);
            } else {
                // A window nobody expected is still rejected, or the modal loop would never end.
                ADD_FAILURE() << "unexpected " << d->metaObject()->className();
                d->reject();
            }
        });
        // Answering No lets File New go on, but it must do nothing to the map until New Map is
        // accepted.
        EXPECT_FALSE(doc.Document().FileNew());
        EXPECT_EQ(newMapDialogs, 1);
        EXPECT_TRUE(doc.map == before);
        EXPECT_TRUE(doc.Document().IsModified());
    }
}

struct InvalidCase {
    const char* name;
    const char* floorLevel;
    const char* tile;
    // Object name of the line edit that must have the focus after the message.
    const char* badField;
    const char* message;
};

void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.name;
}

class NewMapDlgInvalid : public NewMapDlgTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(NewMapDlgInvalid, KeepsTheDialogOpenOnTheBadField) {
    const InvalidCase& c = GetParam();
    CNewMapDlg dialog(style);
    QStringList messages;
    bool openAfterOk = false;
    QWidget* focus = nullptr;
    QWidget* badField = nullptr;
    const int result = Run(dialog, [&](CNewMapDlg* d) {
        SetText(d, "floorLevel", c.floorLevel);
        SetText(d, "tile", c.tile);
        // Entry 1 is valid and differs from the starting 3, so storing it before the checks had
        // passed would show.
        d->findChild<QComboBox*>(QStringLiteral("blocks"))->setCurrentIndex(1);
        badField = Edit(d, c.badField);
        {
            // The click on OK returns only after the message box is closed, so this watcher must
            // be waiting first. The inner block ends it before the state of the dialog is read.
            ModalWatcher<QMessageBox> boxes([&](QMessageBox* box) {
                messages << box->text();
                box->accept();
            });
            QTest::mouseClick(Button(d, "ok"), Qt::LeftButton);
        }
        openAfterOk = d->isVisible();
        focus = d->focusWidget();
        d->reject();
    });
    // The rejection comes from the callback; OK itself must not have ended the dialog.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(openAfterOk);
    // Comparing the whole list also proves that one refused OK gives one message, even with both
    // fields bad.
    EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(focus, badField);
    // A refused OK stores nothing, not even the fields before the bad one.
    EXPECT_EQ(dialog.blocks, 3);
    EXPECT_EQ(dialog.floorLevel, 3);
    EXPECT_EQ(dialog.tile, 8);
}

// For text that isn't wholly an int: "3x", an empty field, or 99999999999, which exceeds 32 bits.
constexpr const char* NeedInteger = "Please enter an integer.";
constexpr const char* NeedFloor = "Please enter an integer between 1 and 5.";

INSTANTIATE_TEST_SUITE_P(
    Cases, NewMapDlgInvalid,
    ::testing::Values(InvalidCase{"FloorZero", "0", "8", "floorLevel", NeedFloor},
                      InvalidCase{"FloorSix", "6", "8", "floorLevel", NeedFloor},
                      InvalidCase{"FloorLetters", "abc", "8", "floorLevel", NeedInteger},
                      InvalidCase{"FloorEmpty", "", "8", "floorLevel", NeedInteger},
                      InvalidCase{"FloorTrailingText", "3x", "8", "floorLevel", NeedInteger},
                      InvalidCase{"TileLetters", "3", "tile", "tile", NeedInteger},
                      InvalidCase{"TileTooLarge", "3", "99999999999", "tile", NeedInteger},
                      // The floor is checked before the tile.
                      InvalidCase{"BothBad", "9", "x", "floorLevel", NeedFloor}),
    [](const ::testing::TestParamInfo<InvalidCase>& testInfo) {
        // GoogleTest builds the test's name from this, so case names must be unique and hold only
        // letters, digits and underscores.
        return std::string(testInfo.param.name);
    });

struct BrowseCase {
    const char* name;
    const char* text;
    // Item the picker must have selected on opening; -1 for none.
    int initiallySelected;
    int choose; // -1: choose nothing
    bool ok;
    const char* textAfter;
};

void PrintTo(const BrowseCase& c, std::ostream* os) {
    *os << c.name;
}

class NewMapDlgBrowse : public NewMapDlgTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(NewMapDlgBrowse, PicksTheTileFromTheLidTiles) {
    const BrowseCase& c = GetParam();
    CNewMapDlg dialog(style);
    QString after;
    int pickerItems = -1;
    QString pickerTitle;
    // -2 marks a picker that never opened, since -1 is a real answer for no selection.
    int selectedAtOpen = -2;
    Run(dialog, [&](CNewMapDlg* d) {
        SetText(d, "tile", c.text);
        {
            ModalWatcher<CTextureDlg> pickers([&](CTextureDlg* picker) {
                CTextureListBox* list = picker->ListBox();
                pickerTitle = picker->windowTitle();
                pickerItems = list->Count();
                selectedAtOpen = list->Selected();
                list->Select(c.choose);
                if (c.ok)
                    picker->accept();
                else
                    picker->reject();
            });
            QTest::mouseClick(Button(d, "browse"), Qt::LeftButton);
        }
        after = Edit(d, "tile")->text();
        d->reject();
    });
    EXPECT_EQ(pickerItems, style.lidTileCount);
    EXPECT_EQ(pickerTitle, "Lid Tile");
    EXPECT_EQ(selectedAtOpen, c.initiallySelected);
    EXPECT_EQ(after, c.textAfter);
}

// Unlike OK, browsing reads just the number at the front: "  +4abc" is 4 and "xyz" is 0. Accepting
// with nothing selected writes -1, while cancelling leaves even "4abc" as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewMapDlgBrowse,
    ::testing::Values(BrowseCase{"LeadingNumber", "  +4abc", 4, 2, true, "2"},
                      BrowseCase{"NoNumberIsZero", "xyz", 0, 3, true, "3"},
                      BrowseCase{"PastTheLastTileSelectsNothing", "99", -1, -1, true, "-1"},
                      BrowseCase{"NegativeSelectsNothing", "-7", -1, 1, true, "1"},
                      BrowseCase{"CancelLeavesTheText", "4abc", 4, 2, false, "4abc"}),
    [](const ::testing::TestParamInfo<BrowseCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
} // namespace t7
