// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace t7 {
namespace {

TEST(AboutDlg, ShowsNameAndVersion) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About T7Win");
    auto* version = about.findChild<QLabel*>(QStringLiteral("version"));
    // findChild gives null when no label has this name, so the check has to stop the test before
    // the pointer is used.
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "0.95 (Beta)");
    auto* licence = about.findChild<QLabel*>(QStringLiteral("licence"));
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(licence->text().contains("GNU General Public License, version 3 or later"));
    EXPECT_TRUE(licence->text().contains("GPL-3.0-or-later"));
    auto* picture = about.findChild<QLabel*>(QStringLiteral("picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(400, 157));
    // exec() blocks in its own event loop, so the click is queued beforehand and runs once that
    // loop starts. Without it the test would never return. With about as context, the timer cannot
    // fire after the dialog is gone.
    QTimer::singleShot(0, &about, [&] {
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace t7
