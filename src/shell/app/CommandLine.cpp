// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/CommandLine.h"

#include "core/document/Version.h"
#include "shell/base/PathText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>

namespace t7 {

namespace {

// Turns the program's words into a small result object that says either how to start or what to
// print and which status to end with. FromArgv decodes the raw words, Parse interprets them, and
// PrintOutput writes the text if the program is to end at once. Parse itself prints nothing and
// never exits, so the caller decides when to do both and should look at Starts() before using the
// map path.
constexpr const char* Help =
    "Usage: t7win [options] [map]\n"
    "Edits the city maps of Zant in 3D.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and the licence and exit\n"
    "  --no-splash    start without the title picture\n"
    "  --             end of the options: the next word is the map\n"
    "\n"
    "Arguments:\n"
    "  map            the map file to open (.cmp or .t7); a new map without one\n"
    "\n"
    "The options of Qt, such as -platform NAME, are understood too.\n"
    "Exit status: 0 success, 1 when the map cannot be opened, 2 usage error.\n";

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    return Parse(FromText(arguments));
}

std::vector<std::string> CommandLine::FromText(const QStringList& words) {
    std::vector<std::string> bytes;
    bytes.reserve(size_t(words.size()));
    for (const QString& word : words)
        bytes.push_back(PathText::FromQt(word));
    return bytes;
}

CommandLine CommandLine::Parse(const std::vector<std::string>& words) {
    QStringList arguments;
    for (const std::string& word : words)
        arguments << PathText::ToQt(word);
    CommandLine line;
    auto end = [&](int code, const QString& text) {
        line.m_starts = false;
        line.m_exitCode = code;
        line.m_output = text;
        return line;
    };
    QCommandLineParser parser;
    // "-abc" is one option, never a bundle of -a, -b and -c.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    const QCommandLineOption noSplash(QStringLiteral("no-splash"),
                                      QStringLiteral("Start without the title picture."));
    parser.addOptions({help, version, noSplash});
    const bool parsed = parser.parse(arguments);
    // Help and version win over any other word, even one not understood.
    if (parser.isSet(help))
        return end(0, QString::fromLatin1(Help));
    if (parser.isSet(version))
        return end(0,
                   QStringLiteral("T7Win %1\n%2")
                       .arg(QString::fromLatin1(VersionText), QString::fromLatin1(LicenceNotice)));
    const QString hint = QStringLiteral("Try 't7win --help' for more information.\n");
    if (!parsed)
        return end(2, QStringLiteral("t7win: %1\n").arg(parser.errorText()) + hint);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return end(2, QStringLiteral("t7win: give at most one map file\n") + hint);
    // The parser sees the words as text, in which a name that is not valid text loses its
    // bytes: the map is the word it came from. The last such word, as options take no values and
    // an option's name can be a map's only after "--".
    for (size_t i = words.size(); !files.isEmpty() && i-- > 1;)
        if (arguments[qsizetype(i)] == files.first()) {
            line.m_openPath = words[i];
            break;
        }
    line.m_showSplash = !parser.isSet(noSplash);
    return line;
}

std::vector<std::string> CommandLine::FromArgv(int argc, char** argv) {
    std::vector<std::string> words;
    words.reserve(size_t(std::max(argc, 0)));
    for (int i = 0; i < argc; ++i)
        words.emplace_back(argv[i]);
    return words;
}

void CommandLine::PrintOutput() const {
    // Keeps requested text, such as the help, apart from errors when the output is redirected.
    FILE* stream = m_exitCode == 0 ? stdout : stderr;
    std::fputs(m_output.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace t7
