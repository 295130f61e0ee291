// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/PathText.h"

#include "core/format/PathBytes.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

namespace t7 {

// Converts paths with Qt's file name encoding, a conversion that can lose bytes that are not valid
// text. FromShown and ToSetting allow for that loss by looking at what the round trip through ToQt
// and FromQt makes of a path.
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

std::string PathText::FromShown(const QString& path) {
    return PathBytes::FromShown(FromQt(path),
                                [](const std::string& name) { return FromQt(ToQt(name)); });
}

std::string PathText::FromUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    // The encoded form keeps the bytes that are not valid text, which toLocalFile would replace.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QVariant PathText::ToSetting(const std::string& path) {
    // A path that the round trip changes is stored as a QByteArray, and that type tells
    // FromSetting to take the bytes as they are instead of encoding text.
    if (FromQt(ToQt(path)) == path)
        return ToQt(path);
    return QByteArray::fromStdString(path);
}

std::string PathText::FromSetting(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    return FromQt(value.toString());
}

} // namespace t7
