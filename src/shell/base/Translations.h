// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>

class QCoreApplication;

namespace t7 {

class UiText;

// The translations of the user interface: the editor's own t7win_LANG.qm files, in
// share/t7win/translations beside the program's bin folder (as in the build tree and an
// install), and Qt's own qtbase_LANG.qm (standard buttons and dialogs) from Qt's translations
// folder. Install takes the first of the user's languages that the editor has a translation
// for; without one nothing is installed and everything stays English.
class Translations {
public:
    explicit Translations(QCoreApplication& app) : m_app(app) {}
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // The folder of the editor's .qm files.
    static QString Folder();

    // Installs the translations of the first of languages (in the form QLocale::uiLanguages
    // gives, "de-DE" or "de") found in folder, replacing any installed before; returns its
    // language, or an empty string when none was found.
    QString Install(const QStringList& languages, const QString& folder = Folder());
    // Removes what Install installed: English again.
    void Remove();

    QString Language() const { return m_language; }

private:
    QCoreApplication& m_app;
    QTranslator m_own;
    QTranslator m_qt;
    bool m_qtInstalled = false;
    QString m_language;
};

// A text built in core, translated under its context, values included.
QString Translated(const UiText& text);
// A constant text core marked with T7_TRANSLATE_NOOP under context, translated.
QString Translated(const char* context, const std::string& text);

} // namespace t7
