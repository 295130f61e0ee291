// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTestSupport.h"

#include "core/edit/ObjectFields.h"
#include "fixtures/StyleFixtures.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/ObjectDlgBase.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CObjectEditor.h"
#include "shell/view/CT7WinView.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace t7 {
namespace {

using C = CommandId;

// Makes a record in which only the type and x vary, so the records of the fixture are easily told
// apart.
MapObject Record(uint8_t type, uint16_t x) {
    MapObject o;
    o.x = x;
    o.y = 2000;
    o.z = 100;
    o.type = type;
    o.rotation = 256;
    return o;
}

// The whole frame, shown and active, on a map with lids around the start-up view, a few
// records and the fixture style; an object editor of its own beside the view's, whose picking
// and menu the test answers, makes the object edits through the real menu commands.
class UndoRedoTest : public ::testing::Test {
public: // the cases' edits drive it
    void SetUp() override {
        test::ResetSettings();
        // The plain pointer is taken before the move, since fake is empty afterwards. It stays
        // valid until TearDown resets doc.
        auto fake = std::make_unique<test::ScriptedDocumentUi>();
        ui = fake.get();
        doc = std::make_unique<CT7WinDoc>(std::move(fake));
        ASSERT_TRUE(StyleFixtures::Load(doc->style).empty());
        // Lids run from 1 to 5 and are never 0: cube 100,100 gets 1 and cube 101,100 gets 2.
        // Neighbours differ, so copying a block elsewhere can be seen in the map.
        for (int y = 100; y < 160; ++y)
            for (int x = 100; x < 160; ++x)
                doc->map.grid.At(x, y, 1).lid = uint8_t(1 + (x + y) % 5);
        // The cases name these records by their index, 0 to 2, through objectHit.
        doc->map.objects = {Record(0, 1000), Record(1, 3000), Record(2, 5000)};
        doc->RegisterCommands(commands);
        // The frame refers to the document and the command table, so both come first; the document
        // is told of its window once that exists.
        frame = std::make_unique<CMainFrame>(*doc, commands);
        doc->SetMainWindow(frame.get());
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->activateWindow();
        // Qt runs a window's shortcuts only while that window is active, so Key() would do nothing
        // without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

        // A command table of its own keeps this editor's object commands apart from those of the
        // view's editor in commands.
        editor = std::make_unique<CObjectEditor>(*doc, frame->View()->Viewport(), objectCommands);
        // Picking ignores the pointer's position. The first hook answers with objectHit, or
        // nothing when it is negative; the second always answers with the lid of one fixed cube,
        // so that an added object has a place to go.
        editor->SetPickHooks(
            [this](QPoint) { return objectHit < 0 ? std::nullopt : std::optional<int>(objectHit); },
            [](QPoint) {
                return std::optional<CubeHit>(CubeHit{120, 121, 1, CubeFace::Lid});
            });
        // Stands in for the user at the menu: the chosen command is triggered at once and no menu
        // opens. With choose empty, the menu is left without a choice.
        ui->popUpMenu = [this](QMenu&, QPoint) {
            if (choose)
                objectCommands.Action(*choose)->trigger();
        };
        // Answers the object dialog as if the user had typed dialogValues and pressed OK.
        ui->objectDialog = [this](ObjectDlgBase& dialog) {
            dialog.values = dialogValues;
            return true;
        };
    }

    void TearDown() override {
        // The editor goes first, as it refers to the document and to the viewport of the frame's
        // view. The frame goes before the document for the same reason.
        editor.reset();
        // Clears the mark before the frame goes, so that no unsaved change is left to ask about.
        doc->Document().SetModified(false);
        frame.reset();
        doc.reset();
    }

    QAction* EditMenuItem(const char* name) {
        auto* menu = frame->findChild<QMenu*>("EditMenu");
        // The menu is never really opened, so the signal is sent by hand to let whatever updates
        // the items on opening do so. An item read without it could still show the previous step.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
        ADD_FAILURE() << name << " is not on the Edit menu";
        return nullptr;
    }
    // The Edit menu's Undo and Redo items as shown ("" when greyed).
    std::pair<QString, QString> Shown() {
        const QAction* undo = EditMenuItem("EditUndo");
        const QAction* redo = EditMenuItem("EditRedo");
        return {undo->isEnabled() ? undo->text() : QString(),
                redo->isEnabled() ? redo->text() : QString()};
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(frame.get(), key, modifiers);
    }

    // The object editor's right-click menu, choosing command.
    void ObjectMenu(CommandId command, int onObject) {
        // Both are set before the release is sent, because the hooks read them while MouseRelease
        // is still running. A negative onObject means a click on no object.
        objectHit = onObject;
        choose = command;
        const QPoint at(50, 60);
        // A release names the right button as its cause but lists no button as held, as Qt does
        // when the last one goes up.
        QMouseEvent release(QEvent::MouseButtonRelease, at, frame->View()->mapToGlobal(at),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        editor->MouseRelease(&release);
    }
    // Hands a left-button event straight to the fixture's own editor, bypassing the view and the
    // editor the view has.
    void Mouse(QEvent::Type type, QPoint global) {
        CT7WinView* view = frame->View();
        // The real cursor is moved too, so that code asking for the cursor's position gets the
        // same answer as code reading the event.
        QCursor::setPos(view->screen(), global);
        // In Qt a move has no causing button but still lists the held one. Press and move
        // therefore carry the left button here, and a release carries none.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, view->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            editor->MousePress(&event);
        else if (type == QEvent::MouseMove)
            editor->MouseMove(&event);
        else
            editor->MouseRelease(&event);
    }

    // The tables are declared before the objects that refer to them, so they are destroyed after
    // them.
    CommandTable commands;
    CommandTable objectCommands;
    std::unique_ptr<CT7WinDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CObjectEditor> editor;
    test::ScriptedDocumentUi* ui = nullptr; // owned by doc
    int objectHit = -1;
    std::optional<CommandId> choose;
    // Has to differ from record 2, or the Object Properties case would change nothing and fail.
    ObjectFields dialogValues{1, 640, 704, 64, 2, 90.0, 3, 4};
};

struct EditCase {
    // Used word for word in the expected menu text: "Paste" has to appear as "&Undo Paste".
    const char* name; // the step, as the Edit menu names it
    std::function<void(UndoRedoTest&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one UndoRedoTest already has.
class UndoRedoEditTest : public UndoRedoTest, public ::testing::WithParamInterface<EditCase> {};

// After each kind of edit, the Edit menu names it; Undo by menu or by any of its keys takes the
// whole map back, and Redo by menu or either of its keys makes it again.
TEST_P(UndoRedoEditTest, MenuAndKeysTakeTheEditBackAndMakeItAgain) {
    const EditCase& c = GetParam();
    // Setting up the fixture must not count as a step.
    EXPECT_EQ(Shown(), std::make_pair(QString(), QString()));
    // A full copy of the map, compared by value below, so a change the undo forgets anywhere in it
    // is found.
    const CityMap before = doc->map;
    c.edit(*this);
    const CityMap after = doc->map;
    // Without this check an edit that did nothing would let every comparison of before and after
    // pass.
    ASSERT_FALSE(after == before) << "the edit changed nothing";
    const QString undoText = QString("&Undo ") + c.name;
    const QString redoText = QString("&Redo ") + c.name;
    EXPECT_EQ(Shown(), std::make_pair(undoText, QString()));

    const struct {
        const char* how;
        std::function<void()> go;
        // Each move starts from the state the one before it left, so undo and redo have to
        // alternate. The list ends undone, which the last check of the test relies on.
        bool undone; // the state it leaves
    } moves[] = {
        {"Ctrl+Z", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }, true},
        {"Ctrl+Y", [this] { Key(Qt::Key_Y, Qt::ControlModifier); }, false},
        {"Alt+Backspace", [this] { Key(Qt::Key_Backspace, Qt::AltModifier); }, true},
        {"Ctrl+Shift+Z", [this] { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
         false},
        {"menu Undo", [this] { EditMenuItem("EditUndo")->trigger(); }, true},
        {"menu Redo", [this] { EditMenuItem("EditRedo")->trigger(); }, false},
        {"toolbar Undo", [this] { commands.Action(C::EditUndo)->trigger(); }, true},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.how);
        m.go();
        EXPECT_TRUE(doc->map == (m.undone ? before : after));
        EXPECT_EQ(Shown(), m.undone ? std::make_pair(QString(), redoText)
                                    : std::make_pair(undoText, QString()));
    }
    // The move above triggered the shared action directly; this shows that the same action is on
    // the toolbar.
    EXPECT_TRUE(frame->MainToolBar()->actions().contains(commands.Action(C::EditUndo)));
    EXPECT_EQ(ui->beeps, 0);
    // Nothing more to take back: the key does nothing.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(doc->map == before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoRedoEditTest,
    ::testing::Values(
        EditCase{"Cube Edit",
                 [](UndoRedoTest& f) {
                     // The selection spans 16 by 8 by 2 cubes, 256 in all, and one click on Apply
                     // has to make a single step of them.
                     f.doc->selection.Set({110, 111, 1, 125, 118, 2});
                     CCubeEditDlg* dlg = f.frame->Tools().CubeEdit();
                     dlg->findChild<QComboBox*>("blockType")->setCurrentIndex(5);
                     dlg->findChild<QPushButton*>("apply")->click();
                 }},
        EditCase{"Paste",
                 [](UndoRedoTest& f) {
                     // The copied block starts on a cube with lid 1, and the target cube 141,150
                     // has lid 2, so the paste is sure to change something.
                     f.doc->selection.Set({100, 100, 1, 109, 104, 1});
                     ASSERT_TRUE(f.commands.Trigger(C::EditCopy));
                     f.doc->selection.Set({141, 150, 1, 141, 150, 1});
                     ASSERT_TRUE(f.commands.Trigger(C::EditPaste));
                 }},
        EditCase{"Texture Change",
                 [](UndoRedoTest& f) {
                     CT7WinView& view = *f.frame->View();
                     const QPoint centre = view.rect().center();
                     // The click below needs a cube under it; this fails clearly if the start-up
                     // view shows none at its centre.
                     ASSERT_TRUE(view.Viewport().PickCube(centre));
                     f.ui->pickTexture = [](const auto&, int, int current) {
                         // Always picks a texture other than the current one: 4 becomes 2,
                         // anything else becomes 4.
                         return std::optional<int>(current == 4 ? 2 : 4);
                     };
                     QTest::mouseClick(&view, Qt::RightButton, {}, centre);
                 }},
        EditCase{"Add Object", [](UndoRedoTest& f) { f.ObjectMenu(C::AddObject, -1); }},
        EditCase{"Add Car", [](UndoRedoTest& f) { f.ObjectMenu(C::AddCar, -1); }},
        EditCase{"Delete Object", [](UndoRedoTest& f) { f.ObjectMenu(C::DeleteObject, 1); }},
        EditCase{"Object Properties",
                 [](UndoRedoTest& f) { f.ObjectMenu(C::ObjectProperties, 2); }},
        EditCase{"Move Object",
                 [](UndoRedoTest& f) {
                     CT7WinView& view = *f.frame->View();
                     // Set before the press, which is when the editor asks what lies under the
                     // pointer.
                     f.objectHit = 0;
                     QPoint at = view.mapToGlobal(view.rect().center());
                     f.Mouse(QEvent::MouseButtonPress, at);
                     // Three moves of 4,3 add up to 12,9. The position carries over, so the
                     // release happens where the last move ended.
                     for (int i = 0; i < 3; ++i)
                         f.Mouse(QEvent::MouseMove, at += QPoint(4, 3));
                     f.Mouse(QEvent::MouseButtonRelease, at);
                 }}),
    [](const auto& testInfo) {
        QString name = testInfo.param.name;
        // GoogleTest allows no spaces in a test's name: "Move Object" becomes "MoveObject".
        return name.remove(' ').toStdString();
    });

// Five moves change the map bit by bit, yet one Ctrl+Z has to bring back the map as it was at the
// press and leave nothing more to undo.
TEST_F(UndoRedoTest, AWholeDragIsOneStep) {
    CT7WinView& view = *frame->View();
    const CityMap atPress = doc->map;
    objectHit = 1;
    QPoint at = view.mapToGlobal(view.rect().center());
    Mouse(QEvent::MouseButtonPress, at);
    for (int i = 0; i < 5; ++i)
        Mouse(QEvent::MouseMove, at += QPoint(3, -2));
    Mouse(QEvent::MouseButtonRelease, at);
    ASSERT_FALSE(doc->map == atPress);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(doc->map == atPress);
    EXPECT_FALSE(EditMenuItem("EditUndo")->isEnabled());
}

TEST_F(UndoRedoTest, NewMapStartsWithNothingToUndo) {
    doc->selection.Set({110, 111, 1, 125, 118, 2});
    CCubeEditDlg* cubeEdit = frame->Tools().CubeEdit();
    cubeEdit->findChild<QComboBox*>("blockType")->setCurrentIndex(5);
    cubeEdit->findChild<QPushButton*>("apply")->click();
    ASSERT_TRUE(EditMenuItem("EditUndo")->isEnabled());
    // The edit left the map modified, so New asks about saving; No drops the changes and lets the
    // new map be made.
    ui->saveAnswer = DocumentUi::Answer::No;
    ASSERT_TRUE(commands.Trigger(C::FileNew));
    EXPECT_EQ(Shown(), std::make_pair(QString(), QString()));
    // Shown() gives an empty text for a greyed item, so the texts are read directly to see that
    // the old step's name is gone from them.
    EXPECT_EQ(EditMenuItem("EditUndo")->text(), "&Undo");
    EXPECT_EQ(EditMenuItem("EditRedo")->text(), "&Redo");
}

// The modified mark, in the document and the title, follows the history: saving makes the
// current step the clean one, undoing away from it sets the mark, coming back clears it.
TEST_F(UndoRedoTest, TheModifiedMarkFollowsSaveUndoAndRedo) {
    QTemporaryDir folder;
    const QString path = test::WriteMapWithStyle(folder.path());
    ASSERT_TRUE(doc->Document().OpenFile(PathText::FromQt(path)));
    // Activated again after loading, since the key strokes below reach the shortcuts only in the
    // active window.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Edits a block of 2 by 2 cubes starting at x. The calls with 10 and 20 don't overlap, so each
    // makes a change and a step of its own.
    auto cubeEdit = [this](int x) {
        doc->selection.Set({x, 5, 2, x + 1, 6, 2});
        CCubeEditDlg* dialog = frame->Tools().CubeEdit();
        dialog->findChild<QComboBox*>("blockType")->setCurrentIndex(3);
        dialog->findChild<QPushButton*>("apply")->click();
    };
    // Each reading also checks that the window's mark agrees with the document's.
    auto modified = [this] {
        EXPECT_EQ(frame->isWindowModified(), doc->Document().IsModified());
        return doc->Document().IsModified();
    };
    cubeEdit(10);
    EXPECT_TRUE(modified());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(modified()) << "saved";
    // windowTitle() returns the text with Qt's [*] placeholder in it, whether or not the mark is
    // set. The mark itself is checked by modified().
    EXPECT_EQ(frame->windowTitle(), "city.t7[*] - T7Win");

    cubeEdit(20);
    ASSERT_TRUE(commands.Trigger(C::EditUndo)); // back at the saved step
    EXPECT_FALSE(modified());
    ASSERT_TRUE(commands.Trigger(C::EditRedo));
    EXPECT_TRUE(modified());
    // The history now holds two steps, and the map stands after the first, which is the saved one.
    ASSERT_TRUE(commands.Trigger(C::EditUndo));

    // Counting applied steps, with 1 saved, the keys lead from 1 to 0, 1, 0, 0, 1 and 2. The mark
    // is clear only at 1, and the extra undo at 0 must not upset the count.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool modified;
    } steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, true},  // before the saved step
        {Qt::Key_Y, Qt::ControlModifier, false}, // at it
        {Qt::Key_Z, Qt::ControlModifier, true},
        {Qt::Key_Z, Qt::ControlModifier, true}, // nothing left to undo
        {Qt::Key_Y, Qt::ControlModifier, false},
        {Qt::Key_Y, Qt::ControlModifier, true}, // past it
    };
    for (const auto& s : steps) {
        Key(s.key, s.modifiers);
        EXPECT_EQ(modified(), s.modified);
    }

    // Saving after undoing makes that step the clean one.
    Key(Qt::Key_Z, Qt::ControlModifier);
    // From 2 the two undos lead to 0, and the save makes 0 the clean step. It must not drop the
    // redo steps: Ctrl+Y still reaches 1, now modified, and Ctrl+Z returns to the clean 0.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(modified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(modified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(modified());
    // Opening, saving and stepping through the history must never have asked whether to save.
    EXPECT_EQ(ui->saveQuestions, 0);
}

} // namespace
} // namespace t7
