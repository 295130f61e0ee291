// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and tool window can be worked from the keyboard: a label that names an input shows
// a mnemonic and has that input as its buddy, the buttons and group boxes the user operates show
// one, and no two mnemonics of one window share a key.
#include "MnemonicText.h"

#include "core/document/InfoTexts.h"
#include "core/edit/AutoSlope.h"
#include "core/style/CZantStyle.h"
#include "fixtures/StyleFixtures.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/HelpWindow.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/CommandTable.h"
#include "shell/base/ToolWindowMnemonics.h"
#include "shell/base/Translations.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/CAboutDlg.h"
#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CInfoDlg.h"
#include "shell/dialogs/CNewMapDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CWorkingDialog.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"

#include "EditorWindows.h"
#include "FrameTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {
namespace {

// The widget's class and object name, or its text when it has no name.
std::string Name(const QWidget* widget) {
    QString name = widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && name.isEmpty())
        name = label->text();
    return std::string(widget->metaObject()->className()) + " \"" + name.toStdString() + "\"";
}

// Widgets that take typed or chosen values, and so are named by a label rather than by a text of
// their own.
bool IsInput(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget);
}

QWidget* FirstWidget(QLayoutItem* item) {
    if (QWidget* widget = item->widget())
        return widget;
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* widget = FirstWidget(layout->itemAt(i)))
                return widget;
    return nullptr;
}

// The widget placed right after item index of layout in the same row: the next column of a
// grid, the field of a form row, the next item of a box (spacers passed over).
QWidget* PlacedAfter(QLayout* layout, int index) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* next = grid->itemAtPosition(row, column + columnSpan);
        return next ? FirstWidget(next) : nullptr;
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        QLayoutItem* field =
            role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
        return field ? FirstWidget(field) : nullptr;
    }
    for (int i = index + 1; i < layout->count(); ++i) {
        QLayoutItem* next = layout->itemAt(i);
        if (!next->spacerItem())
            return FirstWidget(next);
    }
    return nullptr;
}

// The texts the platform's dialog button box gives OK, Cancel and Close: by convention those
// are reached with Enter and Escape and carry no mnemonic.
QStringList StandardButtonTexts() {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << test::ShownText(button->text());
    return texts;
}

bool HasFocusableContent(const QWidget* box, const QWidget* window) {
    for (const QWidget* child : box->findChildren<QWidget*>())
        if (child->isVisibleTo(window) && (child->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

// Every breach of the mnemonic rules in window, one line each.
std::vector<std::string> MnemonicProblems(QWidget* window) {
    std::vector<std::string> problems;
    QMap<QString, std::vector<std::string>> byKey;
    const auto carry = [&](const QWidget* widget, const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()].push_back(Name(widget));
        return !key.isEmpty();
    };

    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const bool mnemonic = !QKeySequence::mnemonic(label->text()).isEmpty();
        QWidget* buddy = label->buddy();
        if (mnemonic && !buddy)
            problems.push_back(Name(label) + " shows a mnemonic but has no buddy");
        if (!mnemonic && buddy)
            problems.push_back(Name(label) + " has a buddy but shows no mnemonic");
        if (buddy && (buddy->window() != window || !buddy->isVisibleTo(window) ||
                      !(buddy->focusPolicy() & Qt::TabFocus)))
            problems.push_back(Name(label) + "'s buddy " + Name(buddy) +
                               " cannot take the focus in this window");
        if (buddy)
            carry(label, label->text());
    }

    for (QLayout* layout : window->findChildren<QLayout*>()) {
        for (int i = 0; i < layout->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget());
            if (!label || !label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            QWidget* next = PlacedAfter(layout, i);
            if (next && IsInput(next) && next->isVisibleTo(window) && label->buddy() != next)
                problems.push_back(Name(label) + " stands before " + Name(next) +
                                   " but is not its buddy");
        }
    }

    const QStringList standardTexts = StandardButtonTexts();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() ||
            button->property(ToolWindowMnemonics::WithoutMnemonic).toBool())
            continue;
        if (carry(button, button->text()))
            continue;
        const bool standard = qobject_cast<QDialogButtonBox*>(button->parentWidget()) ||
                              standardTexts.contains(button->text());
        if (!standard)
            problems.push_back(Name(button) + " \"" + button->text().toStdString() +
                               "\" shows no mnemonic");
    }

    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(window) || box->title().isEmpty())
            continue;
        if (!carry(box, box->title()) && HasFocusableContent(box, window))
            problems.push_back(Name(box) + " \"" + box->title().toStdString() +
                               "\" holds inputs but shows no mnemonic");
    }

    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it->size() < 2)
            continue;
        std::string line = it.key().toStdString() + " is shared by";
        for (const std::string& name : *it)
            line += " " + name;
        problems.push_back(line);
    }
    return problems;
}

// The editor's windows, each built as the program builds it: the tool windows with the main
// window and its view, the dialogs on the loaded style.
class KeyboardReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        ASSERT_TRUE(StyleFixtures::Load(style).empty());
        doc.RegisterCommands(commands);
        frame = std::make_unique<CMainFrame>(doc, commands);
        doc.SetMainWindow(frame.get());
        tools = &frame->Tools();
    }
    void TearDown() override {
        doc.Document().SetModified(false);
        frame.reset();
    }

    // Shows window, makes it the active one and puts the focus on start.
    static void Activate(QWidget* window, QWidget* start) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Another window going away may take the activation back for a moment.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            window->activateWindow();
            start->setFocus();
            return QApplication::activeWindow() == window && QApplication::focusWidget() == start;
        }));
    }

    // Presses Alt and key where the focus is, as the keyboard would; the name of the widget
    // that has the focus then.
    static std::string AfterAlt(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }

    // Builds every window in turn and checks it against the mnemonic rules.
    void CheckEveryWindow();

    template <class T> static T* Child(QWidget* window, const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    CZantStyle style;
    CommandTable commands;
    CT7WinDoc doc{std::make_unique<test::ScriptedDocumentUi>()};
    std::unique_ptr<CMainFrame> frame;
    ToolWindows* tools = nullptr;
};

// The same windows in German.
class GermanKeyboardReachTest : public KeyboardReachTest {
protected:
    void SetUp() override {
        ASSERT_EQ(german.Install({QStringLiteral("de")}), "de");
        KeyboardReachTest::SetUp();
    }

    Translations german{*QCoreApplication::instance()};
};

TEST_F(KeyboardReachTest, EveryWindowFollowsTheMnemonicRules) {
    CheckEveryWindow();
}

// The German words differ, and so do their mnemonics: the same rules hold.
TEST_F(GermanKeyboardReachTest, EveryWindowFollowsTheMnemonicRules) {
    CheckEveryWindow();
}

void KeyboardReachTest::CheckEveryWindow() {
    for (const test::EditorWindow& c : test::EditorWindows(*tools, style)) {
        std::unique_ptr<QWidget> owned;
        QWidget* window = c.build(owned);
        ASSERT_NE(window, nullptr) << c.name;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << c.name;
        std::string report;
        for (const std::string& problem : MnemonicProblems(window))
            report += "\n  " + problem;
        EXPECT_TRUE(report.empty()) << c.name << ":" << report;
        window->hide();
    }
}

// The checker itself finds each kind of breach in a small window made for it.
TEST_F(KeyboardReachTest, TheCheckFindsEachKindOfBreach) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* unnamed = new QLabel(QStringLiteral("Width:"), &window); // before an input, no buddy
    auto* width = new QLineEdit(&window);
    auto* stray = new QLabel(QStringLiteral("&Height:"), &window); // a mnemonic, no buddy
    auto* silent = new QLabel(QStringLiteral("Depth:"), &window);  // a buddy, no mnemonic
    auto* depth = new QLineEdit(&window);
    silent->setBuddy(depth);
    auto* apply = new QPushButton(QStringLiteral("Apply"), &window);     // no mnemonic
    auto* ok = new QPushButton(StandardButtonTexts().value(0), &window); // the convention
    auto* group = new QGroupBox(QStringLiteral("Sides"), &window);       // holds an input
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(new QPushButton(QStringLiteral("&Dup"), group));
    auto* again = new QPushButton(QStringLiteral("&dUP again"), &window); // same key as Dup
    grid->addWidget(unnamed, 0, 0);
    grid->addWidget(width, 0, 1);
    grid->addWidget(stray, 1, 0);
    grid->addWidget(silent, 2, 0);
    grid->addWidget(depth, 2, 1);
    grid->addWidget(apply, 3, 0);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(group, 4, 0);
    grid->addWidget(again, 4, 1);

    const std::vector<std::string> problems = MnemonicProblems(&window);
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    EXPECT_EQ(problems.size(), 6u) << all;
    for (const char* expected : {"stands before QLineEdit", "shows a mnemonic but has no buddy",
                                 "has a buddy but shows no mnemonic", "\"Apply\" shows no mnemonic",
                                 "\"Sides\" holds inputs", "Alt+D is shared by"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

struct AltCase {
    Qt::Key key;
    const char* target;
};

TEST_F(KeyboardReachTest, AltAndALetterMovesTheFocusInTheNewMapDialog) {
    CNewMapDlg dialog(style);
    dialog.blocks = 3;
    dialog.floorLevel = 3;
    dialog.tile = 8;
    ASSERT_NO_FATAL_FAILURE(Activate(&dialog, Child<QWidget>(&dialog, "ok")));
    // The group box's key, before any field in it had the focus, goes to its first field.
    for (const AltCase& c : {AltCase{Qt::Key_M, "tile"}, AltCase{Qt::Key_F, "floorLevel"},
                             AltCase{Qt::Key_B, "blocks"}, AltCase{Qt::Key_T, "tile"}})
        EXPECT_EQ(AfterAlt(c.key), c.target) << QKeySequence(c.key).toString().toStdString();
    // Moving the focus leaves the values as they were.
    EXPECT_EQ(Child<QLineEdit>(&dialog, "tile")->text(), "8");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "floorLevel")->text(), "3");
}

TEST_F(KeyboardReachTest, AltAndALetterMovesTheFocusInTheCubeEditAndObjectWindows) {
    CCubeEditDlg* cubeEdit = tools->CubeEdit();
    ASSERT_NO_FATAL_FAILURE(Activate(cubeEdit, Child<QWidget>(cubeEdit, "apply")));
    for (const AltCase& c : {AltCase{Qt::Key_S, "slope"}, AltCase{Qt::Key_O, "lidRotation"},
                             AltCase{Qt::Key_B, "blockType"}, AltCase{Qt::Key_C, "trafficLight"},
                             AltCase{Qt::Key_M, "remap"}})
        EXPECT_EQ(AfterAlt(c.key), c.target) << QKeySequence(c.key).toString().toStdString();
    // A check box's key moves the focus to it and ticks it, as a click would.
    auto* railway = Child<QAbstractButton>(cubeEdit, "railway");
    const bool wasChecked = railway->isChecked();
    EXPECT_EQ(AfterAlt(Qt::Key_W), "railway");
    EXPECT_TRUE(QTest::qWaitFor([&] { return railway->isChecked() != wasChecked; }));
    cubeEdit->hide();

    CObjectDlg object(style);
    ASSERT_NO_FATAL_FAILURE(Activate(&object, Child<QWidget>(&object, "x")));
    for (const AltCase& c :
         {AltCase{Qt::Key_P, "pitch"}, AltCase{Qt::Key_O, "roll"}, AltCase{Qt::Key_T, "rotation"},
          AltCase{Qt::Key_R, "remap"}, AltCase{Qt::Key_Z, "z"}, AltCase{Qt::Key_Y, "y"},
          AltCase{Qt::Key_X, "x"}})
        EXPECT_EQ(AfterAlt(c.key), c.target) << QKeySequence(c.key).toString().toStdString();
}

// Qt lets the main window's shortcuts work while one of its tool windows is active, the menu
// titles' mnemonics among them; the tool window's own mnemonics come first there.
TEST_F(KeyboardReachTest, AToolWindowsOwnMnemonicsComeBeforeTheMainMenus) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    CCubeEditDlg* cubeEdit = tools->CubeEdit();
    ASSERT_NO_FATAL_FAILURE(Activate(cubeEdit, Child<QWidget>(cubeEdit, "slope")));
    // Letters of the main window's menu titles (File, Edit, Tools, View), pressed twice each:
    // the same control both times, never a menu.
    for (const AltCase& c : {AltCase{Qt::Key_V, "revert"}, AltCase{Qt::Key_E, "flipLeftRight"},
                             AltCase{Qt::Key_T, "flipTopBottom"}, AltCase{Qt::Key_D, "down"}}) {
        for (int press = 0; press < 2; ++press) {
            EXPECT_EQ(AfterAlt(c.key), c.target) << QKeySequence(c.key).toString().toStdString();
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ADD_FAILURE() << "a menu opened for "
                              << QKeySequence(c.key).toString().toStdString();
                popup->close();
            }
        }
    }
    cubeEdit->hide();

    CSelectorDlg* selector = tools->Selector();
    ASSERT_NO_FATAL_FAILURE(Activate(selector, Child<QWidget>(selector, "startZ")));
    EXPECT_EQ(AfterAlt(Qt::Key_E), "endX");
    EXPECT_EQ(AfterAlt(Qt::Key_E), "endX");
    EXPECT_EQ(AfterAlt(Qt::Key_S), "startX");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A letter the tool window does not use still opens the main window's menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "HelpMenu");
    menu->close();
}

} // namespace
} // namespace t7
