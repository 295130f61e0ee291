// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace t7 {

// Converts file paths between Qt's strings and the core's strings of file-system bytes.
class PathText {
public:
    static QString ToQt(const std::string& path);
    static QStringList ToQt(const std::vector<std::string>& paths);
    static std::string FromQt(const QString& path);
};

} // namespace t7
