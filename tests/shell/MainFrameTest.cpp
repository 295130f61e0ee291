// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTestSupport.h"

#include "shell/app/CMainFrame.h"
#include "shell/app/HelpWindow.h"
#include "shell/base/CommandCatalog.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <cstdio>

#include <memory>

namespace t7 {
namespace {

using C = CommandId;

// The items of a menu as text: separators as "-", submenus with a trailing ">", hidden items
// left out.
QStringList MenuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Hidden actions are skipped before the separator check, so a hidden separator leaves no
        // "-" behind. The texts keep their ampersands, so the expected lists check the access keys
        // as well.
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            items << "-";
        else if (action->menu())
            items << action->text() + ">";
        else
            items << action->text();
    }
    return items;
}

// The buttons of a toolbar by command name, separators as "|".
QStringList ToolBarItems(const QToolBar* bar) {
    QStringList items;
    // Buttons are named by objectName, so a change of wording does not touch these lists. Unlike
    // MenuItems, this keeps hidden actions in the result.
    for (const QAction* action : bar->actions())
        items << (action->isSeparator() ? QString("|") : action->objectName());
    return items;
}

// Gives each test a document, a command table and a main frame, wired together by MakeFrame.
// Calling MakeFrame again within one test plays a restart of the program: all three objects are
// new, and only the stored settings carry over from the frame before.
class MainFrameTest : public ::testing::Test {
protected:
    // Settings are reset before the test and not in DestroyFrame. If DestroyFrame cleared them,
    // the restart tests would lose what the closed frame had stored.
    void SetUp() override { test::ResetSettings(); }
    void TearDown() override { DestroyFrame(); }

    // Builds in order of dependence: the table, then the document, which registers its commands on
    // it, then the frame, which takes both. Calls that need a visible window must be preceded by
    // ShowFrame, as this leaves the frame hidden.
    CMainFrame& MakeFrame() {
        // The old objects must go first. Assigning a new table to commands would otherwise destroy
        // the old one while the old document and frame, built on it, still exist.
        DestroyFrame();
        commands = std::make_unique<CommandTable>();
        auto scripted = std::make_unique<test::ScriptedDocumentUi>();
        // The raw pointer is taken before the move below, which leaves scripted empty. The
        // document owns the object from then on.
        ui = scripted.get();
        doc = std::make_unique<CT7WinDoc>(std::move(scripted));
        doc->RegisterCommands(*commands);
        frame = std::make_unique<CMainFrame>(*doc, *commands);
        // The frame's constructor needs the document, so the document can only be told of its
        // window afterwards.
        doc->SetMainWindow(frame.get());
        return *frame;
    }
    // A failed assertion here returns from ShowFrame only. The calling test records the failure
    // but runs on.
    void ShowFrame() {
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    // Takes everything down in the reverse order of MakeFrame. It runs at the start of each
    // MakeFrame and again from TearDown, so it has to work when nothing has been built yet.
    void DestroyFrame() {
        // Some tests leave the document marked as modified. The mark is cleared so that the
        // teardown starts from a document without unsaved changes; on the first MakeFrame of a
        // test there is no document to clear.
        if (doc)
            doc->Document().SetModified(false);
        // The frame goes before the document and the table it was built on. The ui pointer is
        // cleared last because its object belonged to the document.
        frame.reset();
        doc.reset();
        commands.reset();
        ui = nullptr;
    }
    QAction* Action(CommandId id) const { return commands->Action(id); }

    // Members are destroyed from the bottom up, so this order of declaration gives frame,
    // document, table even without DestroyFrame. Keep it when adding members.
    std::unique_ptr<CommandTable> commands;
    std::unique_ptr<CT7WinDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    // Not owned. It is valid from MakeFrame until DestroyFrame, and tests use it to script the
    // answer to the save question and to count how often it was asked.
    test::ScriptedDocumentUi* ui = nullptr;
};

// Whole lists are compared, so a missing, extra or misplaced item fails. "Recent File" stands in
// the File menu because no file has been opened yet; RecentFilesAppearUnderFileAndOpen checks the
// numbered entries that take its place.
TEST_F(MainFrameTest, MenusHoldTheirItemsInOrder) {
    MakeFrame();
    QStringList bar;
    for (const QAction* action : frame->menuBar()->actions())
        bar << action->text();
    // Help stands last, as everywhere.
    EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&Tools", "&View", "&Navigate", "&Help"}));

    const struct {
        const char* menu;
        QStringList items;
    } cases[] = {
        {"FileMenu",
         {"&New", "&Open...", "&Save", "Save &As...", "&Export...", "-", "&Print...",
          "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}},
        {"EditMenu",
         {"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "&Find and Replace Tiles...", "-",
          "&Build Up", "&Dig Down"}},
        {"ToolsMenu",
         {"Auto &Slope...", "Government Buildings...", "-", "&Check Map", "-", "&Paint Mode"}},
        {"ViewMenu",
         {"&Toolbar", "M&isc Toolbar", "&Status Bar", "&Mini-map", "&Cube Editor", "S&elector",
          "Ti&les", "-", "Ti&nt Selection", "&Map>"}},
        {"MapMenu",
         {"Layer &5", "Layer &4", "Layer &3", "Layer &2", "Layer &1", "Layer &0",
          "Show &All Layers"}},
        {"HelpMenu", {"&Help Topics", "-", "&About T7Win..."}},
    };
    for (const auto& c : cases) {
        // Menus are looked up by object name. The search is recursive, which is how MapMenu is
        // found although it hangs below the View menu.
        const auto* menu = frame->findChild<QMenu*>(c.menu);
        // Stops the test here, since MenuItems would dereference the null pointer.
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(MenuItems(menu), c.items) << c.menu;
    }
}

// Some commands have two shortcuts, and their order counts: Qt takes the first of the list as the
// action's primary shortcut, the one shown beside a menu item.
TEST_F(MainFrameTest, CommandsCarryTheirShortcuts) {
    MakeFrame();
    const struct {
        CommandId id;
        const char* keys;
    } cases[] = {
        {C::FileNew, "Ctrl+N"},
        {C::FileOpen, "Ctrl+O"},
        {C::FileSave, "Ctrl+S"},
        {C::FilePrint, "Ctrl+P"},
        {C::EditUndo, "Ctrl+Z; Alt+Backspace"},
        {C::EditRedo, "Ctrl+Y; Ctrl+Shift+Z"},
        {C::EditCut, "Ctrl+X; Shift+Del"},
        {C::EditCopy, "Ctrl+C; Ctrl+Ins"},
        {C::EditPaste, "Ctrl+V; Shift+Ins"},
        {C::NextPane, "F6"},
        {C::PrevPane, "Shift+F6"},
        {C::HelpTopics, "F1"},
        {C::HelpContext, "Shift+F1"},
        {C::FileSaveAs, "Ctrl+Shift+S"},
        {C::EditFindReplaceTiles, "Ctrl+H"},
        {C::EditBuildUp, "Ctrl+PgUp"},
        {C::EditDigDown, "Ctrl+PgDown"},
        {C::PaintEditMode, "Ctrl+4"},
    };
    // listFromString splits at the semicolon, so "Ctrl+Z; Alt+Backspace" becomes a list of two
    // sequences. The full lists are compared, so an additional shortcut fails too.
    for (const auto& c : cases)
        EXPECT_EQ(Action(c.id)->shortcuts(), QKeySequence::listFromString(c.keys))
            << Action(c.id)->objectName().toStdString();
}

TEST_F(MainFrameTest, HelpKeysOpenTheHelpWindowAndWhatsThisMode) {
    MakeFrame();
    ShowFrame();
    // Qt matches window shortcuts only in the active window, so being shown is not enough for the
    // key clicks below to reach the commands.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    // The help window does not exist until it is first asked for, which shows that the F1 press
    // below is what creates it.
    ASSERT_EQ(frame->Help(), nullptr);
    QTest::keyClick(frame.get(), Qt::Key_F1);
    ASSERT_NE(frame->Help(), nullptr);
    EXPECT_TRUE(frame->Help()->isVisible());
    EXPECT_FALSE(frame->Help()->isModal());
    const QString help = frame->Help()->Browser()->toPlainText();
    EXPECT_TRUE(help.contains("Cube Edit window"));
    // The line break after the topic means the topic must end a line of the text. A mention in the
    // middle of a sentence does not count.
    for (const char* topic : {"Paint Mode", "The Tiles window", "Find and Replace Tiles",
                              "Build Up and Dig Down", "Auto Slope"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(topic) + QLatin1Char('\n'))) << topic;

    // Opening the help window may have taken the activation away from the frame, and Shift+F1
    // needs it back.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // What's This mode belongs to the whole application, so it is left here to keep it from
    // reaching into later tests.
    QWhatsThis::leaveWhatsThisMode();
}

// Checks the order of the buttons by command name, then what the two bars have in common, and last
// how they lie on the shown frame.
TEST_F(MainFrameTest, ToolbarsHoldTheirButtonsInOrder) {
    MakeFrame();
    EXPECT_EQ(ToolBarItems(frame->MainToolBar()), QStringList({"FileNew",
                                                               "FileOpen",
                                                               "FileSave",
                                                               "|",
                                                               "EditCut",
                                                               "EditCopy",
                                                               "EditPaste",
                                                               "EditUndo",
                                                               "EditRedo",
                                                               "|",
                                                               "ShowObjects",
                                                               "MapEditMode",
                                                               "ObjectEditMode",
                                                               "PaintEditMode",
                                                               "RouteEditMode",
                                                               "|",
                                                               "ViewMiniMap",
                                                               "ViewCubeEditor",
                                                               "ViewSelector",
                                                               "ViewTiles",
                                                               "|",
                                                               "FilePrint",
                                                               "AppAbout",
                                                               "HelpContext"}));
    EXPECT_EQ(ToolBarItems(frame->MiscToolBar()), QStringList({"ScrollUp",
                                                               "ScrollDown",
                                                               "|",
                                                               "ScrollLeft",
                                                               "ScrollRight",
                                                               "|",
                                                               "MoveDown",
                                                               "MoveUp",
                                                               "|",
                                                               "DrawMoreCubes",
                                                               "DrawFewerCubes",
                                                               "RotateZPlus",
                                                               "RotateZMinus",
                                                               "RotateXPlus",
                                                               "RotateXMinus",
                                                               "RotateYPlus",
                                                               "RotateYMinus",
                                                               "ResetView",
                                                               "|",
                                                               "SelectionUp",
                                                               "SelectionDown",
                                                               "SelectionLeft",
                                                               "SelectionRight",
                                                               "RaiseSelection",
                                                               "LowerSelection"}));

    for (QToolBar* bar : {frame->MainToolBar(), frame->MiscToolBar()}) {
        // QMainWindow stores and restores toolbars by their object names, so changing a name makes
        // a stored layout lose track of that bar.
        EXPECT_EQ(bar->windowTitle(), bar->objectName());
        EXPECT_TRUE(bar->isMovable());
        EXPECT_TRUE(bar->isFloatable());
        EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
        EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_FALSE(bar->whatsThis().isEmpty());
    }
    EXPECT_EQ(frame->MainToolBar()->objectName(), "Toolbar");
    EXPECT_EQ(frame->MiscToolBar()->objectName(), "Misc");
    // Positions are compared only after showing, when the layout has been carried out. Both bars
    // are in the top area, so a smaller y means the main toolbar has the row above.
    ShowFrame();
    EXPECT_LT(frame->MainToolBar()->y(), frame->MiscToolBar()->y()) << "main toolbar first";
}

TEST_F(MainFrameTest, EveryToolbarButtonHasAPictureTooltipAndPrompt) {
    MakeFrame();
    for (QToolBar* bar : {frame->MainToolBar(), frame->MiscToolBar()}) {
        for (const QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            const std::string name = action->objectName().toStdString();
            // An icon that can supply no picture gives a null pixmap, so this catches an icon that
            // is set but cannot be drawn.
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << name;
            EXPECT_FALSE(action->toolTip().isEmpty()) << name;
            EXPECT_FALSE(action->statusTip().isEmpty()) << name;
        }
    }
    // Our own pictures must exist whether or not the desktop theme has one.
    for (size_t i = 0; i < size_t(C::Count); ++i) {
        // Walks the whole catalogue and not just the toolbar buttons, since commands found only in
        // menus may have icons too. Entries without an icon name are passed over.
        const CommandCatalog::Entry& entry = CommandCatalog::Of(CommandId(i));
        if (entry.icon) {
            EXPECT_TRUE(QFile::exists(QString(":/icons/%1.svg").arg(entry.icon))) << entry.icon;
        }
    }
}

TEST_F(MainFrameTest, CommandsShowTheirPromptsAndTooltips) {
    MakeFrame();
    const struct {
        CommandId id;
        const char* prompt;
        const char* toolTip;
    } cases[] = {
        {C::FileNew, "Create a new document", "New"},
        {C::FileOpen, "Open an existing document", "Open"},
        {C::EditPaste, "Insert Clipboard contents", "Paste"},
        {C::ViewMiniMap, "Show or hide the Mini-Map", "Toggle Mini-Map"},
        {C::ViewSelector, "Show or hide the selection type-in", "Selector"},
        {C::ViewMiscToolbar, "Show or hide the Miscellaneous toolbar", "Toggle Misc Toolbar"},
        {C::ScrollRight, "Scrolls the map horizontally right", "Scroll Right"},
        {C::MoveDown, "Moves towards the ground", "Move Down"},
        {C::RotateYMinus, "Rotates your viewpoint around the Y axis", "Rotate viewpoint Y-"},
        {C::DrawFewerCubes, "Draws less of the map", "Draw Fewer Cubes"},
        {C::ResetView, "Resets your view to normal Zant style", "Reset View"},
        {C::LowerSelection, "Lowers the selection", "Lower Selection"},
        {C::Layer3, "Toggles the display of layer 3 of the map", "Layer 3"},
        {C::RouteEditMode, "Allows editing of the routes to be taken by police.",
         "Route Edit Mode"},
        {C::ObjectEditMode, "Allows editing of parked cars, dustbins etc.", "Object Edit Mode"},
        {C::ToolsGovernmentBuildings, "Places hospitals, police stations and fire stations",
         "Government Buildings"},
        {C::DeleteObject, "Delete this object", "Delete Object"},
    };
    // The table is asked directly, not the actions. The tooltip text is printed on failure to tell
    // the cases apart.
    for (const auto& c : cases) {
        EXPECT_EQ(commands->Prompt(c.id), c.prompt) << c.toolTip;
        EXPECT_EQ(commands->ToolTip(c.id), c.toolTip) << c.toolTip;
    }

    // Hovering shows the prompt in the status bar's message pane; leaving it shows "Ready".
    QStatusTipEvent tip(commands->Prompt(C::MoveUp));
    // This is the event Qt sends when the pointer rests on an action. Sending it straight to the
    // frame tests the reaction without moving a mouse.
    QApplication::sendEvent(frame.get(), &tip);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Moves away from the ground");
    // An empty tip is what Qt sends when the pointer leaves. The braces matter: with parentheses
    // the line would declare a function instead of an event.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(frame.get(), &leave);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Ready");
}

// Covers the labels of the indicators by index, not whether they follow the keys. It also requires
// help text on the status bar and the view for What's This mode.
TEST_F(MainFrameTest, StatusBarHasTheLockIndicators) {
    MakeFrame();
    EXPECT_EQ(frame->LockIndicator(0)->text(), "CAP");
    EXPECT_EQ(frame->LockIndicator(1)->text(), "NUM");
    EXPECT_EQ(frame->LockIndicator(2)->text(), "SCRL");
    EXPECT_FALSE(frame->statusBar()->whatsThis().isEmpty());
    EXPECT_FALSE(frame->View()->whatsThis().isEmpty());
}

TEST_F(MainFrameTest, CommandsWithoutHandlerStayGreyed) {
    MakeFrame();
    const CommandId greyed[] = {C::EditUndo, C::ToolsGovernmentBuildings, C::EditCut};
    // Brings all command states up to date before looking, so a state that UpdateAll would switch
    // on is caught. Trigger must also return false, which shows that greying blocks the command as
    // well as its look.
    auto expectGreyed = [&](const char* when) {
        commands->UpdateAll();
        for (CommandId id : greyed) {
            EXPECT_FALSE(Action(id)->isEnabled())
                << Action(id)->objectName().toStdString() << " " << when;
            EXPECT_FALSE(commands->Trigger(id)) << when;
        }
    };
    expectGreyed("at start");
    // Changes the mode, the bars and the modified mark, three things that could plausibly set off
    // an update of the commands. The mark is cleared again by DestroyFrame.
    commands->Trigger(C::ObjectEditMode);
    commands->Trigger(C::ViewMiscToolbar);
    doc->Document().SetModified(true);
    expectGreyed("after other commands");
    // The edit menu greys them as it opens.
    auto* edit = frame->findChild<QMenu*>("EditMenu");
    // Emitted by hand, so whatever is connected to the opening of the menu runs without a popup
    // being shown.
    emit edit->aboutToShow();
    EXPECT_FALSE(Action(C::EditUndo)->isEnabled());
}

TEST_F(MainFrameTest, BarTogglesFollowTheirBars) {
    MakeFrame();
    // The isVisible checks need a shown frame, since a child of a hidden window counts as not
    // visible whatever its own setting.
    ShowFrame();
    const struct {
        CommandId id;
        QWidget* bar;
    } cases[] = {
        {C::ViewToolbar, frame->MainToolBar()},
        {C::ViewMiscToolbar, frame->MiscToolBar()},
        {C::ViewStatusBar, frame->statusBar()},
    };
    // Each bar starts visible and checked and is switched off and on again, so it is back in its
    // first state before the next case.
    for (const auto& c : cases) {
        const std::string name = Action(c.id)->objectName().toStdString();
        QAction* action = Action(c.id);
        EXPECT_TRUE(action->isChecked()) << name;
        ASSERT_TRUE(commands->Trigger(c.id));
        EXPECT_FALSE(c.bar->isVisible()) << name;
        EXPECT_FALSE(action->isChecked()) << name;
        ASSERT_TRUE(commands->Trigger(c.id));
        EXPECT_TRUE(c.bar->isVisible()) << name;
        EXPECT_TRUE(action->isChecked()) << name;
    }
    // Closing a bar some other way (its own context menu, a floating bar's close box) also
    // clears the mark.
    frame->MiscToolBar()->hide();
    EXPECT_FALSE(Action(C::ViewMiscToolbar)->isChecked());
}

// Makes two changes from the default layout, one bar hidden and one moved, closes the frame and
// expects both in a new frame.
TEST_F(MainFrameTest, ToolbarLayoutSurvivesARestart) {
    MakeFrame();
    ShowFrame();
    commands->Trigger(C::ViewMiscToolbar);
    // Adding a bar that the window already has moves it to the given area.
    frame->addToolBar(Qt::LeftToolBarArea, frame->MainToolBar());
    // Closing is what writes the layout. Destroying the frame without it would leave nothing for
    // the second half to restore.
    ASSERT_TRUE(frame->close());
    EXPECT_FALSE(AppSettings::Open()->value("Toolbars/State").toString().isEmpty());

    // The document and the table are new as well, so the cleared check mark below must come from
    // the restored visibility.
    MakeFrame();
    ShowFrame();
    EXPECT_FALSE(frame->MiscToolBar()->isVisible());
    EXPECT_FALSE(Action(C::ViewMiscToolbar)->isChecked());
    EXPECT_TRUE(frame->MainToolBar()->isVisible());
    EXPECT_EQ(frame->toolBarArea(frame->MainToolBar()), Qt::LeftToolBarArea);
}

// A value that cannot be used must be refused and leave the default layout in place: both bars
// visible, at the top, main toolbar first.
TEST_F(MainFrameTest, MalformedToolbarLayoutIsIgnored) {
    const char* const values[] = {
        "not base64 at all!",
        "AAAA",                         // valid base64, no layout
        "/wAAAAD9AAAAAAAAA+gAAAJYAAAA", // a layout header cut short
    };
    for (const char* value : values) {
        test::ResetSettings();
        // The bad value is stored before the frame is built, so the new frame has no good layout
        // to fall back on from the settings.
        AppSettings::Open()->setValue("Toolbars/State", value);
        MakeFrame();
        // Called directly to see the return value; false means that nothing was restored.
        EXPECT_FALSE(frame->RestoreDockState()) << value;
        ShowFrame();
        for (QToolBar* bar : {frame->MainToolBar(), frame->MiscToolBar()}) {
            EXPECT_TRUE(bar->isVisible()) << value;
            EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea) << value;
        }
        EXPECT_LT(frame->MainToolBar()->y(), frame->MiscToolBar()->y()) << value;
    }
}

TEST_F(MainFrameTest, WindowGeometrySurvivesARestart) {
    MakeFrame();
    ShowFrame();
    const QRect placed(90, 70, 640, 480);
    frame->setGeometry(placed);
    (void)QTest::qWaitFor([&] { return frame->geometry() == placed; });
    // The window system may apply a new geometry later, hence the wait above. Its result is
    // dropped because this assertion reports the failure, with both rectangles.
    ASSERT_EQ(frame->geometry(), placed);
    ASSERT_TRUE(frame->close());
    EXPECT_FALSE(AppSettings::Open()->value("MainWindow/Geometry").toString().isEmpty());
    EXPECT_FALSE(AppSettings::Open()->value("Toolbars/State").toString().isEmpty())
        << "the toolbar layout keeps its own entry";

    MakeFrame();
    // The place is already restored when MakeFrame returns, so the window does not first appear
    // elsewhere and then jump.
    EXPECT_EQ(frame->geometry(), placed) << "before it is shown";
    ShowFrame();
    EXPECT_EQ(frame->geometry(), placed);
    EXPECT_FALSE(frame->isMaximized());

    // Second round: the frame is closed while maximised, and the record must keep both that state
    // and the normal rectangle for showNormal to return to.
    frame->showMaximized();
    ASSERT_TRUE(frame->isMaximized());
    ASSERT_TRUE(frame->close());
    MakeFrame();
    ShowFrame();
    EXPECT_TRUE(frame->isMaximized());
    frame->showNormal();
    (void)QTest::qWaitFor([&] { return frame->geometry() == placed; });
    EXPECT_EQ(frame->geometry(), placed) << "the place it had before it was maximised";
}

// A record in the layout saveGeometry writes (version 2.0), for the given frame rectangle.
QString GeometryRecord(const QRect& frameRect) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that the bytes of the rectangles do not vary with the Qt
    // release the test is built with.
    stream.setVersion(QDataStream::Qt_4_0);
    // One rectangle serves as both the frame's and the normal one, and the two zero bytes say
    // neither maximised nor full screen. The screen width at the end is the present one, because
    // Qt refuses a record made on a screen of very different width.
    stream << quint32(0x1D9D0CB) << quint16(2) << quint16(0) << frameRect << frameRect << qint32(0)
           << quint8(0) << quint8(0)
           << qint32(QGuiApplication::primaryScreen()->geometry().width());
    // The settings keep the record as base64 text, so it is encoded in the same way here.
    return QString::fromLatin1(bytes.toBase64());
}

TEST_F(MainFrameTest, HostileWindowGeometryGivesTheDefaultPlacement) {
    MakeFrame();
    // Taken while the settings hold no geometry, so it is the placement that each refused record
    // below must lead to.
    const QRect placedByDefault = frame->geometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // The record the cases below are made like is itself taken.
    const QRect onScreen(110, 90, 600, 420);
    // If this good record were not accepted, every refusal below could be due to a mistake in
    // GeometryRecord and would prove nothing.
    AppSettings::Open()->setValue("MainWindow/Geometry", GeometryRecord(onScreen));
    MakeFrame();
    ASSERT_EQ(frame->geometry(), onScreen);

    // Each value spoils one thing. Cutting to 24 base64 characters leaves 18 bytes: 8 of header
    // and 10 of the 16 that the first rectangle needs. On a screen with x from 0 to 1919, right()
    // is 1919 and the window would start at 1969. A width of -600 from x 100 puts the right edge
    // at -501, so the rectangle is not valid.
    const QString values[] = {
        "not base64 at all!",
        "AAAA",                                                    // valid base64, no record
        GeometryRecord(onScreen).left(24),                         // a record cut short
        GeometryRecord(QRect(-5000, -4000, 600, 420)),             // above and left of every screen
        GeometryRecord(QRect(screen.right() + 50, 100, 600, 420)), // beyond the right edge
        GeometryRecord(QRect(100, 100, -600, -420)),               // no size at all
    };
    for (const QString& value : values) {
        test::ResetSettings();
        AppSettings::Open()->setValue("MainWindow/Geometry", value);
        MakeFrame();
        // The new frame may already have met the value while being built, so this call is there
        // for its result. The geometry must still be the default one afterwards.
        EXPECT_FALSE(frame->RestoreWindowGeometry()) << value.toStdString();
        EXPECT_EQ(frame->geometry(), placedByDefault) << value.toStdString();
        ShowFrame();
        EXPECT_TRUE(screen.contains(frame->geometry())) << value.toStdString();
    }
}

TEST_F(MainFrameTest, TitleShowsTheMapNameAndModifiedMark) {
    QTemporaryDir dir;
    const QString path = test::WriteMapWithStyle(dir.path());
    MakeFrame();
    ShowFrame();
    // Qt keeps "[*]" in windowTitle() and replaces it only on display, so the text is the same
    // with and without changes. The mark itself is checked through isWindowModified.
    EXPECT_EQ(frame->windowTitle(), "T7Win[*]");
    EXPECT_FALSE(frame->isWindowModified());

    ASSERT_TRUE(doc->Document().OpenFile(PathText::FromQt(path)));
    EXPECT_EQ(frame->windowTitle(), "city.t7[*] - T7Win");
    // The frame has to follow the document straight away; nothing is refreshed between the change
    // and the check.
    doc->Document().SetModified(true);
    EXPECT_TRUE(frame->isWindowModified());
    doc->Document().SetModified(false);
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(MainFrameTest, RecentFilesAppearUnderFileAndOpen) {
    QTemporaryDir dir;
    const QString first = test::WriteMapWithStyle(dir.path(), "one.t7");
    // The ampersand is in the name on purpose, because menus read a single one as the sign of an
    // access key.
    const QString second = test::WriteMapWithStyle(dir.path(), "two&more.t7");
    MakeFrame();
    ASSERT_TRUE(doc->Document().OpenFile(PathText::FromQt(first)));
    ASSERT_TRUE(doc->Document().OpenFile(PathText::FromQt(second)));

    const QStringList items = MenuItems(frame->findChild<QMenu*>("FileMenu"));
    const qsizetype setup = items.indexOf("P&rint Setup...");
    // indexOf gives -1 when the item is missing, and the list must not be cut from there.
    ASSERT_GE(setup, 0);
    // The file opened last comes first. Ampersands in its path are doubled so that the menu shows
    // them literally, while the "&1" and "&2" in front remain access keys.
    EXPECT_EQ(items.mid(setup),
              QStringList({"P&rint Setup...", "-",
                           "&1 " + QDir::toNativeSeparators(second).replace("&", "&&"),
                           "&2 " + QDir::toNativeSeparators(first), "-", "E&xit"}));

    // The second entry is one.t7, while two&more.t7 is the open file, so the path can only change
    // if the entry really opens its file.
    frame->findChild<QAction*>("RecentFile2")->trigger();
    EXPECT_EQ(QFileInfo(PathText::ToQt(doc->Document().Path())).fileName(), "one.t7");
}

TEST_F(MainFrameTest, DroppedFileIsOpened) {
    QTemporaryDir dir;
    const QString path = test::WriteMapWithStyle(dir.path());
    MakeFrame();
    ShowFrame();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint centre = frame->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted. Ignoring this one first means that the check below passes only if
    // the frame accepts it.
    enter.ignore();
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(QFileInfo(PathText::ToQt(doc->Document().Path())).fileName(), "city.t7");

    // A name that is not valid text comes as percent-encoded bytes, and is opened by them.
    const std::string bad = dir.filePath("bad").toStdString() + "\xff\xfename.t7";
    // The valid map from above is renamed, so the odd name leads to a file that can be opened.
    // std::rename takes the bytes as they are.
    ASSERT_EQ(std::rename(path.toStdString().c_str(), bad.c_str()), 0);
    QMimeData badData;
    badData.setUrls(
        {QUrl::fromEncoded("file://" + QByteArray::fromStdString(bad).toPercentEncoding("/"))});
    QDragEnterEvent badEnter(centre, Qt::CopyAction, &badData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &badEnter);
    QDropEvent badDrop(centre, Qt::CopyAction, &badData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &badDrop);
    // Compared byte for byte with the name on disk, not by way of QString.
    EXPECT_EQ(doc->Document().Path(), bad);
    std::remove(bad.c_str());

    // Text that merely looks like a file name is not a dropped file. Without URLs the drag must be
    // left unaccepted.
    QMimeData text;
    text.setText("city.cmp");
    QDragEnterEvent refused(centre, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.ignore();
    QApplication::sendEvent(frame.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainFrameTest, ClosingAsksAboutChangesAndCancelKeepsTheWindow) {
    MakeFrame();
    ShowFrame();
    doc->Document().SetModified(true);
    // The scripted answer stands in for the user. With Cancel, close() must return false and the
    // window must stay.
    ui->saveAnswer = DocumentUi::Answer::Cancel;
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(ui->saveQuestions, 1);
    // The layout is saved before the question, whatever the answer.
    EXPECT_FALSE(AppSettings::Open()->value("Toolbars/State").toString().isEmpty());

    ui->saveAnswer = DocumentUi::Answer::No;
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    // The counter runs on from the first attempt, so 2 means that the second close asked exactly
    // once more.
    EXPECT_EQ(ui->saveQuestions, 2);
}

} // namespace
} // namespace t7
