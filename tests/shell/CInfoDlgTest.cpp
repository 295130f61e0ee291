// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CInfoDlg.h"

#include "MnemonicText.h"
#include "ModalWatcher.h"
#include "core/document/InfoTexts.h"
#include "shell/base/AppSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace t7 {
namespace {

// Checks when an information window appears and what its "don't show again" box leaves in the
// settings. The settings group NoShowInfo, one key to a text, is the state the tests share with
// the dialog: Store and Stored reach it directly, and the fixture empties it around each test.
// ShowInformation runs a modal window, so a ModalWatcher must be in place before the call to act
// as the user and close it. Stored gives an empty string for a key that isn't there.
QString Stored(const QString& key) {
    return AppSettings::Open()->value(QStringLiteral("NoShowInfo/") + key).toString();
}

void Store(const QString& key, const QString& value) {
    AppSettings::Open()->setValue(QStringLiteral("NoShowInfo/") + key, value);
}

class InfoDlgTest : public ::testing::Test {
protected:
    void SetUp() override { AppSettings::Open()->remove(QStringLiteral("NoShowInfo")); }
    void TearDown() override { AppSettings::Open()->remove(QStringLiteral("NoShowInfo")); }
};

enum class Close { Ok, EnterKey, CloseBox, Escape };

// ticked says whether the box is clicked before closing, stores whether the settings must then
// hold "Y".
struct CloseCase {
    const char* name;
    Close how;
    bool ticked;
    bool stores;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoDlgClose : public InfoDlgTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InfoDlgClose, OnlyOkWithTheBoxTickedSuppressesTheText) {
    const CloseCase& c = GetParam();
    ModalWatcher<CInfoDlg> watcher([&](CInfoDlg* dialog) {
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("dontShowAgain"));
        ASSERT_NE(box, nullptr);
        // This also runs when the window comes a second time, so an unsuppressed text must start
        // unticked again.
        EXPECT_FALSE(box->isChecked());
        if (c.ticked)
            QTest::mouseClick(box, Qt::LeftButton);
        switch (c.how) {
        case Close::Ok:
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")),
                              Qt::LeftButton);
            break;
        case Close::EnterKey:
            // The key goes to the dialog, not to its OK button, so it works as OK only through the
            // dialog's own handling of Return.
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case Close::CloseBox:
            dialog->close();
            break;
        case Close::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    });
    CInfoDlg::ShowInformation(InfoTexts::MiniMap, nullptr);
    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(Stored(QStringLiteral("IDS_INFO_MINIMAP")), c.stores ? "Y" : "");

    // The next offer shows the window again unless it was suppressed.
    CInfoDlg::ShowInformation(InfoTexts::MiniMap, nullptr);
    // Seen counts both calls together: 1 if the first answer suppressed the second window, 2 if
    // the callback had to close it again.
    EXPECT_EQ(watcher.Seen(), c.stores ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoDlgClose,
                         ::testing::Values(CloseCase{"OkTicked", Close::Ok, true, true},
                                           CloseCase{"EnterTicked", Close::EnterKey, true, true},
                                           CloseCase{"OkUnticked", Close::Ok, false, false},
                                           CloseCase{"CloseBoxTicked", Close::CloseBox, true,
                                                     false},
                                           CloseCase{"EscapeTicked", Close::Escape, true, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(InfoDlgTest, AnyStoredValueSuppressesOnlyItsOwnText) {
    int shown = 0;
    ModalWatcher<CInfoDlg> watcher([&](CInfoDlg* dialog) {
        ++shown;
        dialog->accept();
    });
    // The content of the value doesn't matter: "no" and "0" suppress the text just as "Y" does.
    for (const char* value : {"Y", "no", "0"}) {
        Store(QStringLiteral("IDS_INFO_SELECTOR"), QString::fromLatin1(value));
        CInfoDlg::ShowInformation(InfoTexts::Selector, nullptr);
        EXPECT_EQ(shown, 0) << value;
    }
    CInfoDlg::ShowInformation(InfoTexts::Welcome, nullptr);
    EXPECT_EQ(shown, 1);
    // Storing a null string lifts the suppression, so shown goes from 1 to 2.
    Store(QStringLiteral("IDS_INFO_SELECTOR"), QString());
    CInfoDlg::ShowInformation(InfoTexts::Selector, nullptr);
    EXPECT_EQ(shown, 2);
}

TEST_F(InfoDlgTest, ShowsEverythingAfterTheFirstColon) {
    QString body;
    QString title;
    QString boxText;
    ModalWatcher<CInfoDlg> watcher([&](CInfoDlg* dialog) {
        // The strings are copied while the dialog is up, because its labels can't be relied on
        // after ShowInformation returns.
        body = dialog->findChild<QLabel*>(QStringLiteral("body"))->text();
        title = dialog->windowTitle();
        boxText =
            test::ShownText(dialog->findChild<QCheckBox*>(QStringLiteral("dontShowAgain"))->text());
        dialog->accept();
    });
    CInfoDlg::ShowInformation(InfoTexts::CubeEdit, nullptr);
    ASSERT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(boxText, "Don't show me this again.  Please.");
    EXPECT_TRUE(body.startsWith("The cube edit dialogue allows you")) << body.toStdString();
    EXPECT_TRUE(body.endsWith("Damn that's complicated :)")) << body.toStdString();
}

TEST_F(InfoDlgTest, ReportsMissingAndCorruptTexts) {
    QStringList errors;
    // The errors come in message boxes, so this watcher looks for those instead of CInfoDlg.
    ModalWatcher<QMessageBox> watcher([&](QMessageBox* box) {
        errors << box->text();
        box->accept();
    });
    CInfoDlg::ShowInformation(4242, nullptr);
    CInfoDlg::ShowText(61449, "IDS_INFO_WELCOME has lost its colon", nullptr);
    EXPECT_EQ(errors, QStringList({"Internal Error: Could not load resource, id 4242",
                                   "Internal Error: String resource id:61449 is corrupt."}));
    // A text refused as corrupt must not be marked as seen, even though it begins with a key name.
    EXPECT_EQ(Stored(QStringLiteral("IDS_INFO_WELCOME")), "");
}

} // namespace
} // namespace t7
