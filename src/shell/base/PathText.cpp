// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/PathText.h"

#include <QByteArray>
#include <QFile>

namespace t7 {

QString PathText::ToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QStringList PathText::ToQt(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths)
        list << ToQt(path);
    return list;
}

std::string PathText::FromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace t7
