// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in the user's language: German through the real windows, English without a
// translation for the user's languages.
#include "EditorWindows.h"
#include "FrameTestSupport.h"
#include "ModalWatcher.h"

#include "fixtures/StyleFixtures.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/CommandCatalog.h"
#include "shell/base/CommandTable.h"
#include "shell/base/Translations.h"
#include "shell/dialogs/CNewMapDlg.h"
#include "shell/document/CT7WinDoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace t7 {
namespace {

// The editor started on a map with its style, in the language the test installs first.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        app = std::make_unique<CT7WinApp>(argc, argv);
    }
    void TearDown() override {
        if (app->Document())
            app->Document()->Document().SetModified(false);
        app.reset();
    }
    bool Start() {
        mapPath = test::WriteMapWithStyle(folder.path());
        return app->InitInstance({"t7win", "--no-splash", mapPath});
    }
    QStringList MenuTitles() const {
        QStringList titles;
        for (const QAction* action : app->MainFrame()->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    int argc = 1;
    char name[6] = "t7win";
    char* argv[2] = {name, nullptr};
    QTemporaryDir folder;
    QString mapPath;
    std::unique_ptr<CT7WinApp> app;
};

// The languages a user may read, and the translation each gets: the first language the editor
// has, unless English comes first.
TEST_F(TranslationTest, TheFirstLanguageWithATranslationIsInstalled) {
    const struct {
        QStringList languages;
        QString installed;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-FR", "de"}, "de"},
        {{"en-GB", "de"}, ""},
        {{"fr-FR", "xx"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(",").toStdString());
        EXPECT_EQ(app->UiTranslations().Install(c.languages), c.installed);
        EXPECT_EQ(app->UiTranslations().Language(), c.installed);
        EXPECT_EQ(QCoreApplication::translate("t7::CMainFrame", "&File"),
                  c.installed.isEmpty() ? "&File" : "&Datei");
    }
    app->UiTranslations().Install({"de"});
    app->UiTranslations().Remove();
    EXPECT_EQ(QCoreApplication::translate("t7::CMainFrame", "&File"), "&File");
}

// Without a translation for the user's languages (the tests read English), every text is the
// English one, Qt's standard buttons too.
TEST_F(TranslationTest, WithoutATranslationEverythingIsEnglish) {
    EXPECT_EQ(app->UiTranslations().Language(), "");
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTitles(),
              QStringList({"&File", "&Edit", "&Tools", "&View", "&Navigate", "&Help"}));
    EXPECT_EQ(app->Commands()->Action(CommandId::FileOpen)->text(), "&Open...");
    EXPECT_EQ(app->MainFrame()->statusBar()->currentMessage(), "Ready");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.buttons().value(0)->text(), "Cancel");
}

// The menus in German: their titles, and every entry translated with a mnemonic of its own
// within its menu.
TEST_F(TranslationTest, GermanMenus) {
    ASSERT_EQ(app->UiTranslations().Install({"de"}), "de");
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuTitles(), QStringList({"&Datei", "&Bearbeiten", "&Werkzeuge", "&Ansicht",
                                         "&Navigieren", "&Hilfe"}));
    EXPECT_EQ(app->Commands()->Action(CommandId::FileOpen)->text(), "Ö&ffnen...");
    EXPECT_EQ(app->Commands()->Action(CommandId::FileOpen)->statusTip(),
              "Eine vorhandene Karte öffnen");
    EXPECT_EQ(app->MainFrame()->statusBar()->currentMessage(), "Bereit");

    const QList<QMenu*> menus = app->MainFrame()->findChildren<QMenu*>();
    ASSERT_GE(menus.size(), 6);
    for (const QMenu* menu : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        std::set<std::string> keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const std::string text = action->text().toStdString();
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            if (!key.isEmpty()) {
                EXPECT_TRUE(keys.insert(key.toUpper().toStdString()).second)
                    << text << " repeats the key " << key.toStdString();
            }
        }
    }
    for (int i = 0; i < int(CommandId::Count); ++i) {
        const CommandId id = CommandId(i);
        const QString english = QString::fromUtf8(CommandCatalog::Of(id).text);
        EXPECT_NE(app->Commands()->Action(id)->text(), english) << english.toStdString();
    }
}

// A question and a dialog in German through the real windows: New on a modified map asks in
// German with Qt's German buttons, then the New Map dialog shows its German texts whole.
TEST_F(TranslationTest, GermanQuestionAndNewMapDialog) {
    ASSERT_EQ(app->UiTranslations().Install({"de"}), "de");
    ASSERT_TRUE(Start());
    app->Document()->Document().SetModified(true);

    QString question;
    QStringList answers;
    ModalWatcher<QMessageBox> boxes([&](QMessageBox* box) {
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            answers << button->text();
        box->button(QMessageBox::No)->click();
    });
    QString title;
    QStringList labels;
    std::vector<std::string> clipped;
    ModalWatcher<CNewMapDlg> dialogs([&](CNewMapDlg* dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        title = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        clipped = test::ClippedTexts(dialog);
        dialog->findChild<QPushButton*>("ok")->click();
    });
    app->Commands()->Action(CommandId::FileNew)->trigger();

    EXPECT_EQ(question, "Änderungen an city.t7 speichern?");
    answers.sort();
    EXPECT_EQ(answers, QStringList({"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(title, "Neue Karte");
    EXPECT_TRUE(labels.contains("&Bodenebene:")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains("&Kachel:")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(clipped.empty()) << clipped.front();
}

// A map named on the command line that cannot be opened: the box, and the line for whoever
// started the editor from a shell, say so in German.
TEST_F(TranslationTest, GermanMessageForAMapThatCannotBeOpened) {
    ASSERT_EQ(app->UiTranslations().Install({"de"}), "de");
    QString shown;
    ModalWatcher<QMessageBox> boxes([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    const QString missing = folder.filePath("missing.cmp");
    std::stringstream echoed;
    std::streambuf* err = std::cerr.rdbuf(echoed.rdbuf());
    const bool started = app->InitInstance({"t7win", "--no-splash", missing});
    std::cerr.rdbuf(err);
    EXPECT_FALSE(started);
    const QString expected = "Beim Laden von " + missing + " ist ein Fehler aufgetreten!";
    EXPECT_TRUE(shown.startsWith(expected)) << shown.toStdString();
    EXPECT_NE(echoed.str().find(expected.toStdString()), std::string::npos) << echoed.str();
}

// Every window in German shows its texts whole, as it does in English.
TEST_F(TranslationTest, EveryWindowShowsItsTextsWholeInBothLanguages) {
    CZantStyle style;
    ASSERT_TRUE(StyleFixtures::Load(style).empty());
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        app.reset();
        app = std::make_unique<CT7WinApp>(argc, argv);
        app->UiTranslations().Install({QString::fromLatin1(language)});
        ASSERT_TRUE(Start());
        for (const test::EditorWindow& window :
             test::EditorWindows(app->MainFrame()->Tools(), style)) {
            std::unique_ptr<QWidget> owned;
            QWidget* shown = window.build(owned);
            shown->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown)) << window.name;
            std::string report;
            for (const std::string& problem : test::ClippedTexts(shown))
                report += "\n  " + problem;
            EXPECT_TRUE(report.empty()) << window.name << ":" << report;
            shown->hide();
        }
        app->Document()->Document().SetModified(false);
        app->ExitInstance(0);
    }
}

// The clipping check itself finds a text its control is too narrow for, and only that.
TEST_F(TranslationTest, TheClipCheckFindsANarrowText) {
    QWidget window;
    auto* narrow = new QLabel(QStringLiteral("Eine recht lange Beschriftung:"), &window);
    narrow->setGeometry(0, 0, 40, 20);
    auto* wide = new QLabel(QStringLiteral("Kurz:"), &window);
    wide->setGeometry(0, 30, 200, 20);
    auto* button = new QPushButton(QStringLiteral("Zur&ücksetzen"), &window);
    button->setGeometry(0, 60, 30, 24);
    auto* roomy = new QPushButton(QStringLiteral("OK"), &window);
    roomy->setGeometry(0, 90, 80, 24);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> found = test::ClippedTexts(&window);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("Eine recht lange Beschriftung:"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("Zur&ücksetzen"), std::string::npos) << found[1];
}

} // namespace
} // namespace t7
