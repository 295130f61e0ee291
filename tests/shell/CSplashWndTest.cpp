// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CSplashWnd.h"

#include "shell/dialogs/TitlePicture.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace t7 {
namespace {

// What the application does with every event: ask the splash screen first.
class SplashFilter : public QObject {
public:
    // A true result stops the event here, before the watched widget gets it; that is how the tests
    // below can see a click or key vanish.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return CSplashWnd::PreTranslateMessage(watched, event);
    }
};

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        button = new QPushButton(QStringLiteral("Press"));
        edit = new QLineEdit;
        layout->addWidget(button);
        layout->addWidget(edit);
        owner.setCentralWidget(central);
        owner.setGeometry(100, 80, 640, 480);
        owner.show();
        // The later centring check compares frame positions, so the window must really be on
        // screen first. The filter goes in last and sees none of this set-up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        qApp->installEventFilter(&filter);
    }

    void TearDown() override {
        qApp->removeEventFilter(&filter);
        // The wait lets a splash still on screen end by itself, before the next test starts and
        // before owner, over which it was shown, is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(CSplashWnd::Current() == nullptr, 3000);
        CSplashWnd::EnableSplashScreen(false);
    }

    void ShowSplash() {
        CSplashWnd::EnableSplashScreen(true);
        CSplashWnd::ShowSplashScreen(&owner);
    }

    SplashFilter filter;
    QMainWindow owner;
    // The central widget's layout gives both widgets a parent, so owner deletes them; the fixture
    // must not.
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(SplashTest, DisabledShowsNothing) {
    CSplashWnd::EnableSplashScreen(false);
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(SplashTest, ShowsThePictureCentredOverTheOwnerOnce) {
    ShowSplash();
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(TitlePicture::Width, TitlePicture::Height));
    // Halving odd sizes may shift a centre by a pixel: an offset of (1, 1) has length 2 and
    // passes, (2, 1) has 3 and fails.
    const QPoint offset = splash->frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    // Images of different formats compare as unequal, so both are brought to one format first.
    EXPECT_EQ(splash->grab().toImage().convertToFormat(QImage::Format_RGB32),
              TitlePicture::Image().convertToFormat(QImage::Format_RGB32));

    // A second request while the splash is up must keep the same window.
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::Current(), splash);
}

TEST_F(SplashTest, GoesByItselfAfterItsTime) {
    ShowSplash();
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(CSplashWnd::Current() == nullptr, 3000);
}

TEST_F(SplashTest, FirstClickOnlyRemovesIt) {
    ShowSplash();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseMove(button);
    QTest::mouseMove(button, QPoint(3, 3));
    ASSERT_NE(CSplashWnd::Current(), nullptr) << "a mouse move removed the splash";

    // A click is a press and a release, and the button needs both to emit clicked, so the count
    // stays 0 when the splash takes the first one.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(SplashTest, FirstKeyPressOnlyRemovesIt) {
    edit->setFocus();
    ShowSplash();
    QTest::keyRelease(edit, Qt::Key_X);
    ASSERT_NE(CSplashWnd::Current(), nullptr) << "a key release removed the splash";

    // The "a" is lost along with the splash; only the "b" typed afterwards reaches the edit.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(edit->text(), "b");
}

TEST_F(SplashTest, FirstKeyPressRunsNoShortcut) {
    auto* action = new QAction(&owner);
    action->setShortcut(QKeySequence(Qt::Key_F5));
    owner.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    owner.activateWindow();
    // The shortcut works only in an active window. Without this wait, a count of 0 after the first
    // F5 would prove nothing about the splash.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    ShowSplash();
    QTest::keyClick(&owner, Qt::Key_F5);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(triggered.count(), 0);
    QTest::keyClick(&owner, Qt::Key_F5);
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
} // namespace t7
