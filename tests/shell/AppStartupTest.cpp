// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameTestSupport.h"
#include "ModalWatcher.h"

#include "core/document/MapEdit.h"
#include "core/style/MessageSink.h"
#include "fixtures/StyleFixtures.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/CSplashWnd.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapGLWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace t7 {
namespace {

// Runs the application object through start-up, commands and exit inside the test process, and
// once as a program of its own. SetUp resets the settings and makes the app; Start hands the
// arguments to InitInstance, after which the tests look at the main frame, the document, the tool
// windows and the exit code. Settings stored before Start play the part of an earlier session, and
// ExitInstance writes the current ones back. A test that needs a second session ends and destroys
// the first app before it makes the next.
class AppStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        app = std::make_unique<CT7WinApp>(argc, argv);
    }
    void TearDown() override {
        // Closing a modified document asks whether to save, and nobody is there to answer during
        // teardown. The check covers a test that ends with no document.
        if (app->Document())
            app->Document()->Document().SetModified(false);
        app.reset();
    }
    // Each prepend goes to the front, so the program name must come last: {"city.t7"} becomes
    // t7win, --no-splash, city.t7. The splash is off by default because it would swallow a test's
    // first key press.
    bool Start(QStringList arguments, bool splash = false) {
        if (!splash)
            arguments.prepend("--no-splash");
        arguments.prepend("t7win");
        return app->InitInstance(arguments);
    }
    static QVariant Setting(const char* key) { return AppSettings::Open()->value(key); }

    // Members rather than locals of SetUp, so that they outlive app, which is declared last and
    // destroyed first, and can be passed again when a test makes a second app.
    int argc = 1;
    char name[6] = "t7win";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<CT7WinApp> app;
};

TEST_F(AppStartupTest, WithoutAFileStartsWithANewMapInAShownWindow) {
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(CT7WinApp::Instance(), app.get());
    ASSERT_NE(app->MainFrame(), nullptr);
    EXPECT_TRUE(app->MainFrame()->isVisible());
    // Qt's windowTitle() returns the [*] placeholder as it was set; on screen it becomes the
    // modified mark or nothing.
    EXPECT_EQ(app->MainFrame()->windowTitle(), "T7Win[*]");
    EXPECT_TRUE(app->Document()->Document().Path().empty());
    EXPECT_EQ(app->MapClipboardFormat(), "T7_MAP");
    EXPECT_EQ(app->ObjectClipboardFormat(), "T7_OBJECT");
    // With the settings reset, this is the default folder.
    EXPECT_EQ(app->ZantPath(), "C:\\ZANT");
    EXPECT_TRUE(app->Commands()->Action(CommandId::FileNew)->isEnabled());
    EXPECT_TRUE(app->Commands()->Action(CommandId::FilePrintSetup)->isEnabled());
    EXPECT_TRUE(app->Commands()->Action(CommandId::FileExit)->isEnabled());
}

TEST_F(AppStartupTest, SplashShowsUnlessSwitchedOffAndSwallowsTheFirstPress) {
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    app->ExitInstance(0);
    app.reset();

    app = std::make_unique<CT7WinApp>(argc, argv);
    ASSERT_TRUE(Start({}, true));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    // Every event passes the application's filter first: the first key press anywhere only
    // removes the splash; the next one arrives.
    QLineEdit probe;
    // The probe is never shown and has nothing to do with the splash, which proves that the filter
    // covers the whole application and not just the splash's own window.
    QTest::keyClick(&probe, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(probe.text(), "");
    QTest::keyClick(&probe, Qt::Key_B);
    EXPECT_EQ(probe.text(), "b");
}

TEST_F(AppStartupTest, RestoredToolWindowsComeUpOverTheShownMainWindowAndStayOverIt) {
    // The closing 1 marks both windows as left open, so start-up has to bring them up by itself.
    AppSettings::Open()->setValue("WindowStates/Mini Map", "40,60,296,316,1");
    AppSettings::Open()->setValue("WindowStates/Cube Edit", "700,60,900,460,1");
    // Whether the main window was on screen when each tool window came up.
    struct ShowWatch : QObject {
        QWidget* frame = nullptr;
        std::vector<bool> frameShownAtShow;
        bool eventFilter(QObject*, QEvent* event) override {
            // Visible alone is not enough: a widget counts as visible as soon as show() is called,
            // while isExposed() tells that its window is really on screen. A tool shown before the
            // frame is known records false.
            if (event->type() == QEvent::Show)
                frameShownAtShow.push_back(frame && frame->isVisible() && frame->windowHandle() &&
                                           frame->windowHandle()->isExposed());
            return false;
        }
    } watch;
    // The view and its tool windows are made inside start-up; watch them from their first event.
    struct Hook : QObject {
        ShowWatch* watch;
        bool eventFilter(QObject* object, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(object);
            // Qt sends Polish before a widget's first Show, by which time the object name is set,
            // so the watch is in place early enough to see that Show.
            if (event->type() == QEvent::Polish && widget &&
                (widget->objectName() == "MiniMap" || widget->objectName() == "CubeEdit"))
                widget->installEventFilter(watch);
            if (event->type() == QEvent::Polish && widget && widget->objectName() == "MainFrame")
                watch->frame = widget;
            // False lets each event go on to its receiver, so watching does not alter the
            // start-up.
            return false;
        }
    } hook;
    hook.watch = &watch;
    qApp->installEventFilter(&hook);
    ASSERT_TRUE(Start({}));
    ToolWindows& tools = app->MainFrame()->Tools();
    // Keeps events running while it waits, so a window that comes up only from the event loop is
    // counted too.
    QTRY_VERIFY(tools.MiniMap()->isVisible() && tools.CubeEdit()->isVisible());
    qApp->removeEventFilter(&hook);
    // Exactly two entries: a tool window shown twice would fail here, as would one shown too
    // early.
    EXPECT_EQ(watch.frameShownAtShow, (std::vector<bool>{true, true}));
    for (QWidget* tool :
         {static_cast<QWidget*>(tools.MiniMap()), static_cast<QWidget*>(tools.CubeEdit())}) {
        ASSERT_NE(tool->windowHandle(), nullptr);
        // The transient parent is what tells the window manager to keep a tool window above the
        // main one.
        EXPECT_EQ(tool->windowHandle()->transientParent(), app->MainFrame()->windowHandle())
            << tool->objectName().toStdString();
    }
}

TEST_F(AppStartupTest, ToolWindowsAreMadeWhenFirstWantedAtTheirSavedPlaces) {
    // The Selector was left open, the Mini Map closed at a place of its own, Cube Edit never
    // shown: only the Selector is made at start-up.
    AppSettings::Open()->setValue("WindowStates/Selector", "700,500,900,640,1");
    AppSettings::Open()->setValue("WindowStates/Mini Map", "40,60,296,316,0");
    ASSERT_TRUE(Start({}));
    ToolWindows& tools = app->MainFrame()->Tools();
    // Must stop the test on failure, since the next lines read element 0.
    ASSERT_EQ(tools.MadeWindows().size(), 1u);
    EXPECT_EQ(tools.MadeWindows()[0]->objectName(), "Selector");
    QTRY_VERIFY(tools.MadeWindows()[0]->isVisible());
    CommandTable& commands = *app->Commands();
    // The check marks are read from the actions, which are brought up to date here first.
    commands.UpdateAll();
    EXPECT_TRUE(commands.Action(CommandId::ViewSelector)->isChecked());
    EXPECT_FALSE(commands.Action(CommandId::ViewMiniMap)->isChecked());

    // Its command makes and shows a window, where it was left; a second press hides it.
    const struct {
        CommandId id;
        const char* name;
    } cases[] = {{CommandId::ViewMiniMap, "MiniMap"}, {CommandId::ViewCubeEditor, "CubeEdit"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(commands.Trigger(c.id)) << c.name;
        // Asked for after the command, which may have just made the window. The local copy also
        // keeps the iterator below valid through the second press.
        const std::vector<QWidget*> made = tools.MadeWindows();
        const auto window = std::find_if(made.begin(), made.end(),
                                         [&](QWidget* w) { return w->objectName() == c.name; });
        ASSERT_NE(window, made.end()) << c.name;
        EXPECT_TRUE((*window)->isVisible()) << c.name;
        commands.UpdateAll();
        EXPECT_TRUE(commands.Action(c.id)->isChecked()) << c.name;
        ASSERT_TRUE(commands.Trigger(c.id)) << c.name;
        EXPECT_FALSE((*window)->isVisible()) << c.name;
    }
    EXPECT_EQ(tools.MiniMap()->geometry().topLeft(), QPoint(40, 60));
    // The Selector from start-up and the two made by the loop. Hiding a window does not unmake it.
    EXPECT_EQ(tools.MadeWindows().size(), 3u);

    // Windows that were never made leave their saved placements as they were.
    app->ExitInstance(0);
    app.reset();
    // The first session had made both windows, so their entries are put back to a known state
    // here: one stored as closed, one absent. After a session that makes neither window, the first
    // must read the same and the second must still be missing.
    AppSettings::Open()->setValue("WindowStates/Mini Map", "40,60,296,316,0");
    AppSettings::Open()->remove("WindowStates/Cube Edit");
    app = std::make_unique<CT7WinApp>(argc, argv);
    ASSERT_TRUE(Start({}));
    app->ExitInstance(0);
    EXPECT_EQ(Setting("WindowStates/Mini Map").toString(), "40,60,296,316,0");
    EXPECT_FALSE(Setting("WindowStates/Cube Edit").isValid());
}

TEST_F(AppStartupTest, OpensTheMapNamedOnTheCommandLine) {
    QTemporaryDir dir;
    const QString path = test::WriteMapWithStyle(dir.path());
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(PathText::ToQt(app->Document()->Document().Path()), path);
    EXPECT_EQ(app->MainFrame()->windowTitle(), "city.t7[*] - T7Win");
}

TEST_F(AppStartupTest, TheFirstFrameOnScreenShowsTheMapNamedOnTheCommandLine) {
    // The view draws with the context made and warmed up beside the start-up: its first frame
    // shows the yellow lids around the cube at the centre of the start-up view.
    QTemporaryDir dir;
    const std::string stylePath = dir.filePath("STYLE003.gry").toStdString();
    ASSERT_TRUE(StyleFixtures::Write(stylePath));
    CZantStyle style;
    CollectingMessages messages;
    ASSERT_TRUE(style.Load(stylePath, messages));
    CityMap map;
    // The map refers to its style by number, and the style file above carries the same number and
    // lies in the same folder.
    map.styleNumber = 3;
    // Nine lids, columns 127 to 129 and rows 117 to 119, leave a margin around the one pixel that
    // is compared.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            map.grid.At(128 + dx, 118 + dy, 0).lid = uint8_t(StyleFixtures::LidYellow);
    const QString path = dir.filePath("city.t7");
    ASSERT_TRUE(map.WriteQuick(path.toStdString(), style.CarModelNumbers()));

    ASSERT_TRUE(Start({path}));
    MapGLWindow& window = *app->MainFrame()->View()->Viewport().Window();
    QSignalSpy swapped(&window, &MapGLWindow::frameSwapped);
    // Runs the event loop until the view has swapped a frame, for five seconds at most. Without it
    // the grab below could catch the window before anything was drawn.
    ASSERT_TRUE(swapped.wait(5000));
    // Taken from the screen and not from the widget, so the picture is what a user would see.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    const auto yellow = StyleFixtures::Rgb(StyleFixtures::Yellow);
    // The differences of the three channels are added up: 2 off in each makes 6 and passes, 3 off
    // in each makes 9 and fails.
    EXPECT_LE(std::abs(centre.red() - yellow[0]) + std::abs(centre.green() - yellow[1]) +
                  std::abs(centre.blue() - yellow[2]),
              6)
        << centre.name().toStdString();
}

TEST_F(AppStartupTest, AMapWhoseNameIsNotValidTextOpensAndIsSavedBackToItsOwnBytes) {
    QTemporaryDir dir;
    const QString made = test::WriteMapWithStyle(dir.path(), "made.t7");
    // The bytes ff and fe never occur in valid UTF-8. The second escape ends by itself because n
    // is not a hex digit; a name going on with a letter from a to f would be drawn into it.
    const std::string path = dir.filePath("bad").toStdString() + "\xff\xfename.t7";
    ASSERT_EQ(std::rename(made.toStdString().c_str(), path.c_str()), 0);

    // A failure's message box must not wait for ever.
    ModalWatcher<QMessageBox> closer([](QMessageBox* box) { box->close(); });
    // Start takes QStrings, which cannot carry these bytes unchanged, so the overload for byte
    // strings is called directly with the full argument list.
    ASSERT_TRUE(app->InitInstance(std::vector<std::string>{"t7win", "--no-splash", path}));
    EXPECT_EQ(closer.Seen(), 0);
    MapDocument& document = app->Document()->Document();
    EXPECT_EQ(document.Path(), path);
    // Each bad byte turns into one replacement character, U+FFFD, which is ef bf bd in UTF-8. The
    // title may lose the bytes; the path checked above may not.
    EXPECT_EQ(app->MainFrame()->windowTitle(),
              QString::fromUtf8("bad\xef\xbf\xbd\xef\xbf\xbdname.t7[*] - T7Win"))
        << "shown with stand-ins";

    MapEdit edit;
    // The box covers the single cube (4, 5, 2), so element 0 is that block.
    edit.ChangeBlocks(app->Document()->map.grid, CubeBox::Cube(4, 5, 2))[0].lid = 6;
    ASSERT_TRUE(document.Apply(std::move(edit), "Texture Change"));
    ASSERT_TRUE(document.FileSave());
    CityMap back;
    ASSERT_TRUE(back.ReadMapFile(path));
    EXPECT_EQ(back.grid.At(4, 5, 2).lid, 6);
    // Saving under the name as displayed would leave a third entry in the folder.
    const auto names = std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(names, 2) << "the style and the one map: no file of another name";
    // Removed by its exact bytes, because the temporary folder's own clean-up works with QString
    // names.
    std::remove(path.c_str());
}

TEST_F(AppStartupTest, AMapThatCannotBeOpenedEndsStartUp) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.cmp");
    // The document reports the failure in its own message box; answer it as a user would.
    QTimer closer;
    QStringList shown;
    // Start does not return while the message box is open, but the box runs an event loop of its
    // own in which this timer still fires.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // This is the object name Qt gives the text label of a QMessageBox. For any other
            // dialog the title is noted instead, so a failure tells what came up.
            const auto* label = modal->findChild<QLabel*>("qt_msgbox_label");
            shown << (label ? label->text() : modal->windowTitle());
            modal->close();
        }
    });
    closer.start(20);
    // The same message goes to standard error, for whoever started the editor from a shell.
    std::ostringstream err;
    // The old buffer has to be put back before err goes out of scope, or std::cerr would write to
    // a destroyed one. Doing it right after Start also keeps the later test output visible.
    std::streambuf* const realErr = std::cerr.rdbuf(err.rdbuf());
    EXPECT_FALSE(Start({missing}));
    std::cerr.rdbuf(realErr);
    closer.stop();
    EXPECT_EQ(app->ExitCode(), 1);
    // Here the main frame has been made but not shown, unlike with the command line switches,
    // where there is none.
    EXPECT_FALSE(app->MainFrame()->isVisible());
    // The timer answers every box it finds, so a count of one proves that the failure was reported
    // only once.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("There was an error loading " + missing + "!"))
        << shown[0].toStdString();
    const std::string line = err.str();
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the line begins with this text.
    EXPECT_EQ(line.rfind("t7win: There was an error loading " + missing.toStdString() + "! ", 0),
              0u)
        << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << "one line, ended: " << line;
    EXPECT_EQ(line.back(), '\n');
    EXPECT_TRUE(app->MapClipboardFormat().isEmpty()) << "formats are registered after opening";
}

TEST_F(AppStartupTest, CommandLineSwitchesEndAtOnceWithTheirStatus) {
    // Requests for information end with 0; an unknown switch or a second map name is wrong usage
    // and ends with 2.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"--bogus"}, 2},
        {{"a.cmp", "b.cmp"}, 2},
    };
    // One app serves for all four cases, as each of them ends before a main frame is made.
    for (const auto& c : cases) {
        EXPECT_FALSE(Start(c.arguments)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(app->ExitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(app->MainFrame(), nullptr);
    }
}

// Needs a process of its own, because Qt picks its platform once, when the application object is
// made.
TEST(AppStartupProcess, WithoutOpenGLSaysSoAndEndsWithStatusOne) {
    // The offscreen platform puts no OpenGL into widgets: the editor must not build its windows
    // on it. On this display with the platform's OpenGL switched off, the context made beside
    // the start-up fails instead.
    struct Case {
        const char* name;
        QStringList arguments;
        // Null when the case needs no change to the environment.
        const char* variable;
        const char* value;
    };
    for (const Case& c : {Case{"offscreen platform", {"-platform", "offscreen"}, nullptr, nullptr},
                          Case{"no OpenGL on the display", {}, "QT_XCB_GL_INTEGRATION", "none"}}) {
        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QTemporaryDir home;
        // An empty settings folder, so the user's own settings neither affect the run nor get
        // written to.
        environment.insert("XDG_CONFIG_HOME", home.path());
        if (c.variable)
            environment.insert(c.variable, c.value);
        editor.setProcessEnvironment(environment);
        // The editor's program is expected in the same folder as the test program.
        editor.start(QCoreApplication::applicationDirPath() + "/t7win",
                     c.arguments + QStringList{"--no-splash"});
        ASSERT_TRUE(editor.waitForStarted(10000)) << c.name;
        if (!editor.waitForFinished(30000)) {
            // FAIL leaves the test at once, so the process that hangs has to be stopped first.
            editor.kill();
            FAIL() << "the editor kept running: " << c.name;
        }
        // The exit code means something only after a normal exit, so this is checked as well as
        // the code.
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << "crashed: " << c.name;
        EXPECT_EQ(editor.exitCode(), 1) << c.name;
        EXPECT_TRUE(QString::fromLocal8Bit(editor.readAllStandardError())
                        .contains("T7Win needs OpenGL 1.1; none is available on this display."))
            << c.name;
    }
}

TEST_F(AppStartupTest, ZantPathIsWrittenBackAtExit) {
    ASSERT_TRUE(Start({}));
    EXPECT_FALSE(Setting("ZANT/ZantPath").isValid()) << "nothing is written before the exit";
    EXPECT_EQ(app->ExitInstance(0), 0);
    EXPECT_EQ(Setting("ZANT/ZantPath").toString(), "C:\\ZANT");
    EXPECT_EQ(app->MainFrame(), nullptr);

    // A stored folder is read at start-up and kept as it was.
    app.reset();
    // Stored only after the first session has ended; before that, its exit would have written the
    // default over it.
    AppSettings::Open()->setValue("ZANT/ZantPath", "/games/zant");
    app = std::make_unique<CT7WinApp>(argc, argv);
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(app->ZantPath(), "/games/zant");
    app->ExitInstance(0);
    EXPECT_EQ(Setting("ZANT/ZantPath").toString(), "/games/zant");
}

TEST_F(AppStartupTest, PrintSetupRunsThroughTheDocumentsDialogs) {
    ASSERT_TRUE(Start({}));
    auto scripted = std::make_unique<test::ScriptedDocumentUi>();
    // The document takes over ownership, so this pointer is good only as long as the document
    // keeps that Ui.
    test::ScriptedDocumentUi* ui = scripted.get();
    app->Document()->SetUi(std::move(scripted));
    ASSERT_TRUE(app->Commands()->Trigger(CommandId::FilePrintSetup));
    EXPECT_EQ(ui->printSetups, 1);
}

TEST_F(AppStartupTest, ExitClosesTheWindowUnlessTheUserCancels) {
    ASSERT_TRUE(Start({}));
    auto scripted = std::make_unique<test::ScriptedDocumentUi>();
    test::ScriptedDocumentUi* ui = scripted.get();
    app->Document()->SetUi(std::move(scripted));
    // An unmodified document would close without a question, and the answers below would never be
    // used.
    app->Document()->Document().SetModified(true);

    ui->saveAnswer = DocumentUi::Answer::Cancel;
    ASSERT_TRUE(app->Commands()->Trigger(CommandId::FileExit));
    // Cancel has to leave the session running, so that the second exit can go through the same
    // steps.
    EXPECT_TRUE(app->MainFrame()->isVisible());

    ui->saveAnswer = DocumentUi::Answer::No;
    ASSERT_TRUE(app->Commands()->Trigger(CommandId::FileExit));
    EXPECT_FALSE(app->MainFrame()->isVisible());
    // One question for each exit: the cancelled one is not remembered, and the second is not asked
    // twice.
    EXPECT_EQ(ui->saveQuestions, 2);
}

} // namespace
} // namespace t7
