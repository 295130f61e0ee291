// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/Translations.h"

#include "core/text/UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace t7 {

// Puts the editor's translator, and Qt's where there is one, on the application, and looks texts
// up through it. Install first removes the earlier pair, then tries the languages in order and
// stops at English or at the first with an editor file. The destructor goes through Remove, so the
// application must outlive this object.
Translations::~Translations() {
    Remove();
}

QString Translations::Folder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/t7win/translations"));
}

QString Translations::Install(const QStringList& languages, const QString& folder) {
    Remove();
    for (const QString& language : languages) {
        const QLocale locale(language);
        // The texts are written in English: a user who puts English first reads them so.
        if (locale.language() == QLocale::English)
            return {};
        // QLocale turns a name it does not know into the C locale; such an entry is passed over.
        if (locale.language() == QLocale::C)
            continue;
        // The editor's own file decides; Qt's own for the same language comes with it.
        if (!m_own.load(locale, QStringLiteral("t7win"), QStringLiteral("_"), folder))
            continue;
        m_app.installTranslator(&m_own);
        // Qt's file is optional: the flag stays false if it does not load, and Remove then leaves
        // m_qt alone.
        m_qtInstalled = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                        m_app.installTranslator(&m_qt);
        m_language = m_own.language();
        return m_language;
    }
    return {};
}

void Translations::Remove() {
    if (m_language.isEmpty())
        return;
    m_app.removeTranslator(&m_own);
    if (m_qtInstalled)
        m_app.removeTranslator(&m_qt);
    m_qtInstalled = false;
    m_language.clear();
}

QString Translated(const UiText& text) {
    // Render calls back with a context and a source text, and gets the translation as UTF-8.
    return QString::fromStdString(text.Render([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    }));
}

QString Translated(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

} // namespace t7
