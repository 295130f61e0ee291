// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CWorkingDialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace t7 {
namespace {

// Drives the progress dialog over a real, exposed main window and checks its step display, cancel
// requests, event dispatching and hold on its owner. The tests call Create before stepping or
// polling, and the dialog then keeps its owner disabled until Destroy or destruction. Advance
// counts steps, while a cancel request waits inside the dialog until PollCancel hands it over.
// GoogleTest builds a fresh fixture for each test, so a disabled owner in one cannot affect the
// next.
class WorkingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The central button gives the owner a child widget, which one test passes to Create in
        // place of the window itself.
        owner.setCentralWidget(new QPushButton(QStringLiteral("central"), &owner));
        owner.resize(500, 400);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    QPushButton* CancelButton(CWorkingDialog& dialog) {
        return dialog.findChild<QPushButton*>(QStringLiteral("cancel"));
    }

    QMainWindow owner;
};

TEST_F(WorkingDialogTest, ShowsItsCaptionTextAndPercentage) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    EXPECT_EQ(dialog.windowTitle(), "Working...");
    // The opening text has spaces around the digit; once steps are made the form is "0%".
    EXPECT_EQ(dialog.PercentText(), " 0 %");
    EXPECT_EQ(dialog.MessageText(), "");
    dialog.SetMessageLine("Creating unique blocks...");
    EXPECT_EQ(dialog.MessageText(), "Creating unique blocks...");

    CWorkingDialog named(QStringLiteral("Saving"));
    EXPECT_EQ(named.windowTitle(), "Saving");
}

TEST_F(WorkingDialogTest, LabelAndBarFollowTheSteps) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    auto* bar = dialog.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 256);

    struct Check {
        int steps;
        const char* text;
    };
    int done = 0;
    // The percentage is rounded down: 3 of 256 is 1.17 and shows 1%. 256 still shows a full bar,
    // and 259 has begun a second round at 3, so it shows 1% again.
    for (const Check& c : {Check{1, "0%"}, Check{3, "1%"}, Check{128, "50%"}, Check{256, "100%"},
                           Check{259, "1%"}}) {
        // The count carries over from row to row, so the rows must be in ascending order. Advance
        // returns the position before its step.
        while (done < c.steps) {
            EXPECT_EQ(dialog.Advance(), done);
            ++done;
        }
        EXPECT_EQ(dialog.PercentText(), c.text) << c.steps << " steps";
        // Position keeps the whole count, 259 in the last row, although the bar has wrapped to 3.
        EXPECT_EQ(dialog.Position(), c.steps);
        EXPECT_EQ(bar->value(), c.steps <= 256 ? c.steps : c.steps - 256) << c.steps << " steps";
    }
}

TEST_F(WorkingDialogTest, EachCancelRequestIsReportedOnce) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    QPushButton* cancel = CancelButton(dialog);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(dialog.PollCancel());

    // Two clicks before a poll merge into one request, so the second poll below finds nothing.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Advancing does not consume the request; only the next poll does.
    dialog.Advance();
    dialog.Advance();
    EXPECT_TRUE(dialog.PollCancel());
    EXPECT_FALSE(dialog.PollCancel());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(WorkingDialogTest, EscapeAndTheCloseBoxCancelButEnterDoesNot) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.PollCancel());
    EXPECT_TRUE(dialog.isVisible());

    dialog.close();
    EXPECT_TRUE(dialog.PollCancel());
    EXPECT_TRUE(dialog.isVisible());

    // Cancel is the default button, which Enter would press in an ordinary QDialog; here neither
    // Enter nor accept() may cancel or close.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(CancelButton(dialog), Qt::Key_Enter);
    static_cast<QDialog&>(dialog).accept();
    EXPECT_FALSE(dialog.PollCancel());
    EXPECT_TRUE(dialog.isVisible());
}

// Many short steps must not spend their time painting: the interface runs at most once an
// interval, and at the first step or poll after one has passed.
TEST_F(WorkingDialogTest, StepsAndPollsDispatchPendingEventsAtMostOnceAnInterval) {
    CWorkingDialog dialog;
    int64_t now = 1000;
    // The clock reads now by reference, so the test moves time by assigning to it. It must be set
    // before Create, whose own dispatch starts the first interval.
    dialog.SetClock([&] { return now; });
    ASSERT_TRUE(dialog.Create(&owner)); // dispatches once, at 1000
    int ran = 0;
    // A zero timer fires only when events are dispatched, so ran shows whether a step or poll did
    // that.
    QTimer::singleShot(0, &owner, [&] { ++ran; });
    const struct {
        int64_t at;
        bool poll;
        int ran;
    } steps[] = {
        {1000, false, 0},
        {1000 + CWorkingDialog::DispatchIntervalMs - 1, true, 0},
        {1000 + CWorkingDialog::DispatchIntervalMs, false, 1},
        {1000 + CWorkingDialog::DispatchIntervalMs + 1, true, 1},
        {1000 + 3 * CWorkingDialog::DispatchIntervalMs, true, 1}, // nothing left to run
    };
    for (const auto& s : steps) {
        now = s.at;
        if (s.poll)
            dialog.PollCancel();
        else
            dialog.Advance();
        EXPECT_EQ(ran, s.ran) << "at " << s.at;
    }
    QTimer::singleShot(0, &owner, [&] { ++ran; });
    // The last row dispatched at 1000 + 3 intervals, so this poll comes exactly one interval later
    // and is due.
    now += CWorkingDialog::DispatchIntervalMs;
    dialog.PollCancel();
    EXPECT_EQ(ran, 2);
}

TEST_F(WorkingDialogTest, SetPositionShowsTheStepsMadeBeforeTheWindowOpened) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    dialog.SetPosition(128);
    EXPECT_EQ(dialog.PercentText(), "50%");
    EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), 128);
    // Counting goes on from the position set: this step returns 128 and leaves 129.
    EXPECT_EQ(dialog.Advance(), 128);
    EXPECT_EQ(dialog.Position(), 129);
}

TEST_F(WorkingDialogTest, DisablesItsOwnerWhileItExists) {
    auto dialog = std::make_unique<CWorkingDialog>();
    // Given a child widget, the dialog disables the window that holds it.
    ASSERT_TRUE(dialog->Create(owner.centralWidget()));
    EXPECT_FALSE(owner.isEnabled());
    // Cancel must still take clicks while the owner refuses input.
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(CancelButton(*dialog)->isEnabled());
    dialog->Destroy();
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_FALSE(dialog->isVisible());

    // Destruction alone also gives the owner back.
    dialog = std::make_unique<CWorkingDialog>();
    ASSERT_TRUE(dialog->Create(&owner));
    EXPECT_FALSE(owner.isEnabled());
    dialog.reset();
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(WorkingDialogTest, WithoutOwnerDisablesTheMainWindow) {
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_FALSE(owner.isEnabled());
    dialog.Destroy();
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(WorkingDialogTest, LeavesAnOwnerDisabledByOthersDisabled) {
    // Destroy has to leave the owner as Create found it, not simply enable it.
    owner.setEnabled(false);
    CWorkingDialog dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    dialog.Destroy();
    EXPECT_FALSE(owner.isEnabled());
}

} // namespace
} // namespace t7
