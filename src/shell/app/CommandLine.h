// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace t7 {

// The editor's command line, read without any application object: the map to open and whether
// to show the title picture, or the text to print and the status to end with at once.
class CommandLine {
public:
    // arguments: the program's words as the system gave them, byte for byte, the first being
    // its name.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    // The same with words that are text.
    static CommandLine Parse(const QStringList& arguments);
    // The words of argv, byte for byte.
    static std::vector<std::string> FromArgv(int argc, char** argv);
    // The bytes of words that are text.
    static std::vector<std::string> FromText(const QStringList& words);

    // False when the program ends at once with ExitCode(): 0 after --help or --version, 2 for a
    // usage error.
    bool Starts() const { return m_starts; }
    int ExitCode() const { return m_exitCode; }
    // What to print before ending: for status 0 on standard output, else on standard error.
    const QString& Output() const { return m_output; }
    // Prints Output() on the stream it belongs to.
    void PrintOutput() const;

    // The map to open, byte for byte as it was given; empty for a new map.
    const std::string& OpenPath() const { return m_openPath; }
    bool ShowSplash() const { return m_showSplash; }

private:
    bool m_starts = true;
    int m_exitCode = 0;
    QString m_output;
    std::string m_openPath;
    bool m_showSplash = true;
};

} // namespace t7
