// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/CommandLine.h"
#include "core/document/Version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Each row gives the words after the program name and what must come of them. The last field is
// only the beginning of the expected output, so the help text can change further down without
// touching the table.
TEST(CommandLineTest, ReadsTheMapAndTheSwitches) {
    const struct {
        QStringList words;
        bool starts;
        int exitCode;
        std::string openPath;
        bool splash;
        QString outputStart;
    } cases[] = {
        {{}, true, 0, "", true, ""},
        {{"city.cmp"}, true, 0, "city.cmp", true, ""},
        {{"--no-splash", "city.t7"}, true, 0, "city.t7", false, ""},
        {{"--", "--help"}, true, 0, "--help", true, ""}, // a map of that name
        {{"--", "-"}, true, 0, "-", true, ""},
        {{"--help"}, false, 0, "", true, "Usage: t7win [options] [map]\n"},
        {{"-h"}, false, 0, "", true, "Usage: t7win"},
        {{"city.cmp", "--bogus", "--help"}, false, 0, "", true, "Usage: t7win"},
        {{"--version"}, false, 0, "", true, "T7Win 0.95 (Beta)\nLicense GPL-3.0-or-later"},
        {{"-v"}, false, 0, "", true, "T7Win 0.95 (Beta)\n"},
        {{"--bogus"}, false, 2, "", true, "t7win: "},
        {{"-platformx"}, false, 2, "", true, "t7win: "}, // one word, not -p -l -a ...
        {{"a.cmp", "b.cmp"}, false, 2, "", true, "t7win: give at most one map file\n"},
    };
    for (const auto& c : cases) {
        QStringList words = c.words;
        // Parse expects the program name as the first word, as in argv: the row "city.cmp" becomes
        // "t7win city.cmp".
        words.prepend("t7win");
        SCOPED_TRACE(words.join(' ').toStdString());
        const CommandLine line = CommandLine::Parse(words);
        EXPECT_EQ(line.Starts(), c.starts);
        // Exit code 0 also covers help and version, which end the program without an error. Help
        // wins even over an unknown option before it, so "city.cmp --bogus --help" gives 0 and not
        // 2.
        EXPECT_EQ(line.ExitCode(), c.exitCode);
        EXPECT_EQ(line.OpenPath(), c.openPath);
        EXPECT_EQ(line.ShowSplash(), c.splash);
        // A command line that starts the editor must print nothing; the expected beginning is
        // compared only for those that end at once.
        if (c.starts) {
            EXPECT_TRUE(line.Output().isEmpty());
        } else {
            EXPECT_TRUE(line.Output().startsWith(c.outputStart)) << line.Output().toStdString();
        }
        // Code 2 marks a usage error, and each of those must close with the pointer to the help,
        // whatever its first line says.
        if (c.exitCode == 2) {
            EXPECT_TRUE(line.Output().endsWith("Try 't7win --help' for more information.\n"));
        }
    }
}

// Uses the overload that takes raw byte strings. Bytes such as 0xFF are not valid UTF-8 and would
// not survive a trip through QString, yet a file name on Linux may contain them, so the path must
// come from the original word.
TEST(CommandLineTest, TheMapIsTheWordItCameFromByteForByte) {
    const struct {
        std::vector<std::string> words;
        std::string openPath;
    } cases[] = {
        {{"bad\xff\xfename.cmp"}, "bad\xff\xfename.cmp"},
        {{"--no-splash", "/maps/\xe9t\xe9.t7"}, "/maps/\xe9t\xe9.t7"},
        {{"--", "\xff"}, "\xff"},
        // A word the parser sees as the option's name is a map only after "--".
        {{"--no-splash", "--", "--no-splash"}, "--no-splash"},
        {{"city.cmp", "--no-splash"}, "city.cmp"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"t7win"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const CommandLine line = CommandLine::Parse(words);
        // Stops at the first line that does not start, since its path would mean nothing.
        ASSERT_TRUE(line.Starts());
        EXPECT_EQ(line.OpenPath(), c.openPath);
    }
    // Two words the parser sees alike are still two maps: a usage error.
    EXPECT_EQ(CommandLine::Parse(std::vector<std::string>{"t7win", "a\xff", "a\xfe"}).ExitCode(),
              2);

    // Writable arrays, because argv holds pointers to non-const char.
    char name[] = "t7win", map[] = "bad\xff.cmp";
    // Ends with a null pointer like the argv of main; the count of 2 passed below leaves it out.
    char* argv[] = {name, map, nullptr};
    EXPECT_EQ(CommandLine::FromArgv(2, argv), (std::vector<std::string>{"t7win", "bad\xff.cmp"}));
}

// The built editor, beside the running test program.
QString EditorBinary() {
    // Needs the test program's QCoreApplication to exist, as Qt takes the directory from it.
    return QCoreApplication::applicationDirPath() + "/t7win";
}

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    // Checked first so that an editor that was not built fails with its path and not as a process
    // that never finished.
    ASSERT_TRUE(QFileInfo(EditorBinary()).isExecutable()) << EditorBinary().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Takes away the ways to reach a screen, and also any platform choice such as offscreen that
    // would hide the need for one. Only the child's copy of the environment changes.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    const struct {
        QStringList words;
        QString outputStart;
    } cases[] = {
        {{"--help"}, "Usage: t7win [options] [map]\n"},
        {{"-h"}, "Usage: t7win [options] [map]\n"},
        {{"--version"}, QString("T7Win 0.95 (Beta)\n") + LicenceNotice},
        {{"-v"}, QString("T7Win 0.95 (Beta)\n") + LicenceNotice},
        {{"missing.cmp", "--version"}, "T7Win 0.95 (Beta)\n"},
    };
    // The last row names a map as well: the version is still printed, with exit code 0 and no
    // complaint about the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(EditorBinary(), c.words);
        ASSERT_TRUE(editor.waitForFinished(20000));
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.outputStart)) << out.toStdString();
        // A complaint from Qt about a missing display would land here, so the stream has to be
        // empty.
        EXPECT_EQ(editor.readAllStandardError(), "");
    }
}

} // namespace
} // namespace t7
