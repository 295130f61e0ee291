// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication, with the settings store and the data folder
// redirected to a temporary folder so the user's own are never read or written, and in English.
// Started with the editor child's option, runs that instead, in the folders the test starting it
// gave.
#include "shell/app/CT7WinApp.h"

#include "EditorChild.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == t7::test::EditorChildOption)
        return t7::test::RunEditorChild(argc, argv);
    // Listing the tests (ctest's discovery) must work without a display, so it needs no
    // application object at all.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--gtest_list_tests") {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }

    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (settingsDir.path() + "/data").toLocal8Bit());
    // The windows show English, whatever languages the user running the tests reads; a test
    // installs a translation itself.
    qputenv("LANGUAGE", "en");
    // Without a session bus Qt starts one by running a helper from a thread of its own; under
    // the address sanitizer that fork can copy a lock another thread holds, and the child then
    // never gets to run the helper. The windows need no bus: an address that fails at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/t7win-tests-no-session-bus");

    t7::CT7WinApp::SetDefaultSurfaceFormat();

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
