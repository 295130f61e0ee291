// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

class QUrl;

namespace t7 {

// Converts file paths between the core's strings of file-system bytes and Qt's strings. A path
// stays bytes from where it comes in to the file calls: Qt's strings only show it (a name that is
// not valid text is shown with stand-ins), and what comes back from a window is turned into the
// bytes of the file it was shown for.
class PathText {
public:
    // The path as text to show.
    static QString ToQt(const std::string& path);
    static QStringList ToQt(const std::vector<std::string>& paths);
    // The bytes of a path that is text (the program's own folders, a test's files).
    static std::string FromQt(const QString& path);
    // The path a window hands back (a file dialog's choice) as bytes: see PathBytes::FromShown.
    static std::string FromShown(const QString& path);
    // The local file a dropped URL names, byte for byte.
    static std::string FromUrl(const QUrl& url);
    // A settings value that keeps path byte for byte: text when the path is valid text, else
    // its bytes; FromSetting reads either back.
    static QVariant ToSetting(const std::string& path);
    static std::string FromSetting(const QVariant& value);
};

} // namespace t7
