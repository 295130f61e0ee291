// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/CT7WinDoc.h"
#include "core/document/MapDocument.h"
#include "core/format/MapFileFormat.h"
#include "core/map/ProgressSink.h"
#include "core/style/MessageSink.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/StyleFixtures.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/dialogs/CWorkingDialog.h"
#include "shell/dialogs/QtDocumentUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>

namespace t7 {
namespace {

// Runs action once on the first visible modal window of type T, polling while a dialog runs
// its own event loop.
template <class T> class OnModal {
public:
    // Must be made before the call that opens the dialog, because that call does not return until
    // the dialog closes. The timer then fires inside the dialog's own event loop and runs the
    // action there.
    explicit OnModal(std::function<void(T*)> action) : m_action(std::move(action)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A modal window of another type gives null here and the polling goes on, so two
            // watchers for different types can wait at the same time.
            T* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            // Stopped before the action runs. An action that opens another dialog runs a nested
            // event loop, and a timer still going would call the action a second time.
            m_timer.stop();
            m_seen = true;
            m_action(window);
        });
        m_timer.start(5);
    }
    // False after the call under test means that no such dialog ever came up, in which case the
    // checks inside the action never ran either.
    bool Seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::function<void(T*)> m_action;
    bool m_seen = false;
};

// The real dialogs of the document, with the file dialogs and questions answered by the test.
// The progress window and the wait cursor stay real; the progress window is watched as it runs.
class ScriptedUi final : public QtDocumentUi {
public:
    explicit ScriptedUi(QWidget* owner) : QtDocumentUi([owner] { return owner; }) {}

    // Open and save dialogs draw from this one queue, so the entries must follow the order in
    // which the document asks. An entry without a value acts as a cancelled dialog.
    std::deque<std::optional<std::string>> paths; // answers of open and save dialogs, in order
    std::vector<std::string> shown;               // messages, questions and information texts
    // Called at the first step of a progress object, and only if its window is visible at that
    // moment.
    std::function<void(CWorkingDialog&)> onFirstStep;
    std::function<bool(CExportDlg&)> exportDialog; // unset: cancelled
    // Grows over all progress objects until a test clears it.
    QStringList progressLines;
    // Counts the progress objects handed out, whether or not their window ever became visible.
    int progressWindows = 0;

    std::optional<std::string> AskOpenPath(const std::string&, const std::string&,
                                           const std::string&) override {
        return NextPath();
    }
    std::optional<std::string> AskSavePath(const std::string&, const std::string&) override {
        return NextPath();
    }
    void Beep() override {}
    void ShowMessage(const std::string& text, Icon) override { shown.push_back(text); }
    std::deque<bool> yesNo; // answers of yes/no questions, in order; No once they run out
    bool AskYesNo(const std::string& text) override {
        shown.push_back(text);
        if (yesNo.empty())
            return false;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    // Answers No to every such question and only records its text.
    Answer AskYesNoCancel(const std::string& text) override {
        shown.push_back(text);
        return Answer::No;
    }
    // The number is stored as decimal text, which is why the expected lists hold entries such as
    // "61450".
    void ShowInformation(int textId) override { shown.push_back(std::to_string(textId)); }
    // Accepts at once and leaves the values as they were passed in.
    bool RunNewMapDialog(const CZantStyle&, NewMapValues&) override {
        shown.push_back("new");
        return true;
    }
    bool RunExportDialog(CExportDlg& dialog) override {
        return exportDialog && exportDialog(dialog);
    }

    // Wraps the real progress object. When the base class gives none, null is passed on and
    // nothing is counted. The wrapper keeps a reference to this object, so it must not outlive it.
    std::unique_ptr<ProgressSink> OpenProgress() override {
        auto real = QtDocumentUi::OpenProgress();
        if (!real)
            return nullptr;
        ++progressWindows;
        return std::make_unique<Watched>(*this, std::move(real));
    }

private:
    // Passes every call on to the real window and lets the test look at it on the first step.
    class Watched final : public ProgressSink {
    public:
        Watched(ScriptedUi& ui, std::unique_ptr<ProgressSink> real)
            : m_ui(ui), m_real(std::move(real)) {}
        void SetMessageLine(const std::string& text) override {
            m_ui.progressLines << QString::fromStdString(text);
            m_real->SetMessageLine(text);
        }
        int Advance() override {
            // The counter goes up whether or not a callback is set, so only the very first step is
            // looked at. If the window is still waiting for its delay at that step, the callback
            // is not called later either.
            if (m_steps++ == 0 && m_ui.onFirstStep) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* dialog = qobject_cast<CWorkingDialog*>(w); dialog && w->isVisible())
                        m_ui.onFirstStep(*dialog);
                }
            }
            // The real step comes after the look, so a click on Cancel made in the callback is
            // already in place when the save or export goes on.
            return m_real->Advance();
        }
        bool PollCancel() override { return m_real->PollCancel(); }

    private:
        ScriptedUi& m_ui;
        std::unique_ptr<ProgressSink> m_real;
        int m_steps = 0;
    };

    // Running out of answers marks the test as failed but still returns no path, so the document
    // sees a cancelled dialog and the test ends normally instead of blocking on a real one.
    std::optional<std::string> NextPath() {
        if (paths.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Counts by visibility, because a progress object can exist while its window is still hidden. Each
// match adds one, as the condition is a bool.
int VisibleWorkingDialogs() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<CWorkingDialog*>(w) && w->isVisible();
    return n;
}

// Reads the first four bytes of the file in the machine's own byte order. A file that is missing
// or shorter than four bytes gives 0.
uint32_t VersionOf(const QString& path) {
    QFile file(path);
    uint32_t version = 0;
    if (file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char*>(&version), 4) == 4)
        return version;
    return 0;
}

void ClearRecentFiles() {
    // The two names select the same store that the document uses; with others, the tests would
    // clear and read a store the document never touches.
    QSettings settings("Tarnwell", "T7Win");
    settings.remove("Recent File List");
    settings.remove("MapStyles");
}

// Clears the settings the document reads when it is made, so that it must come before the document
// among the fixture's members: an earlier test's document writes its list back as it goes.
struct RecentFilesCleared {
    RecentFilesCleared() { ClearRecentFiles(); }
    // As the first member of the fixture this is destroyed last, so it also removes what the
    // document wrote while it lived.
    ~RecentFilesCleared() { ClearRecentFiles(); }
};

class CT7WinDocTest : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, since they return from the function, so the
    // setup is checked with EXPECT.
    CT7WinDocTest() {
        EXPECT_TRUE(dir.isValid());
        EXPECT_TRUE(StyleFixtures::Write(File("STYLE003.gry").toStdString()));
        StyleFixtures::Load(fixtureStyle);
        RandomMapShape shape;
        // The sample's cars are limited to the number of models in the fixture style, whose model
        // numbers are handed to the write functions.
        shape.carModels = int(StyleFixtures::Cars.size());
        sample = RandomMap(11, shape);
        // Matches the STYLE003.gry written into the same folder above, so a map saved there finds
        // its style beside it.
        sample.styleNumber = 3;

        frame.resize(400, 300);
        frame.show();
        doc.SetMainWindow(&frame);
        doc.RegisterCommands(commands);
    }

    QString File(const QString& name) const { return dir.filePath(name); }
    std::string Path(const QString& name) const { return File(name).toStdString(); }
    // Writes through the map itself and not through the document, so the file exists without
    // leaving a path, a recent file entry or a message behind.
    void WriteSample(const QString& name) {
        NullProgress progress;
        ASSERT_EQ(sample.WriteCompressed(Path(name), fixtureStyle.CarModelNumbers(), progress),
                  CityMap::SaveOutcome::Saved);
    }

    // Members are made from top to bottom: the settings are cleared before doc reads them, and the
    // frame exists before ui, which keeps a pointer to it.
    RecentFilesCleared cleared;
    QTemporaryDir dir;
    CZantStyle fixtureStyle;
    CityMap sample;
    QMainWindow frame;
    CommandTable commands;
    // Kept as a plain pointer so that tests can still script it after doc has taken ownership. It
    // must stay declared above doc, which is made from it.
    ScriptedUi* ui = new ScriptedUi(&frame); // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
};

TEST_F(CT7WinDocTest, OpenSaveAsQuickSaveAsCompressedAndReopen) {
    WriteSample("city.cmp");
    QSignalSpy views(&doc, &CT7WinDoc::ViewsNeedUpdate);
    QSignalSpy paths(&doc, &CT7WinDoc::PathChanged);

    ui->paths = {Path("city.cmp")};
    ASSERT_TRUE(commands.Trigger(CommandId::FileOpen));
    EXPECT_EQ(doc.Document().Path(), Path("city.cmp"));
    EXPECT_EQ(doc.Document().Title(), "city.cmp");
    EXPECT_EQ(doc.map, sample);
    // Opening must announce the new map exactly once, not once for the map and again for the
    // style.
    EXPECT_EQ(views.count(), 1);

    // An edit, then a quick save under a new name.
    doc.map.grid.At(5, 6, 2).lid = 77;
    // The line above writes straight into the grid, past the document, so the modified mark has to
    // be set by hand.
    doc.Document().SetModified(true);
    CityMap edited = doc.map;
    ui->paths = {Path("city.t7")};
    ASSERT_TRUE(commands.Trigger(CommandId::FileSaveAs));
    // The extension picks the format: .t7 gives the quick version and .cmp, further down, the
    // compressed one.
    EXPECT_EQ(VersionOf(File("city.t7")), MapFileFormat::QuickVersion);
    EXPECT_EQ(doc.Document().Path(), Path("city.t7"));
    EXPECT_FALSE(doc.Document().IsModified());
    // A quick save works without a progress window; only the compressed save below opens one.
    EXPECT_EQ(ui->progressWindows, 0);

    ui->paths = {Path("again.cmp")};
    ASSERT_TRUE(commands.Trigger(CommandId::FileSaveAs));
    EXPECT_EQ(VersionOf(File("again.cmp")), MapFileFormat::CompressedVersion);
    EXPECT_EQ(ui->progressWindows, 1);
    // One entry for each of the two saves under a new name, and no other message or question.
    EXPECT_EQ(ui->shown, (std::vector<std::string>{"61450", "61450"}));

    // One signal for the open and one for each save, so index 2 is the last save.
    ASSERT_EQ(paths.count(), 3);
    EXPECT_EQ(paths.at(2).at(0).toString(), File("again.cmp"));

    // The map is blanked before each open, so the comparison can only succeed if the file was
    // really read.
    for (const QString& name : {QString("city.t7"), QString("again.cmp")}) {
        doc.map = CityMap{};
        ASSERT_TRUE(doc.Document().OpenFile(Path(name))) << name.toStdString();
        EXPECT_EQ(doc.map, edited) << name.toStdString();
    }
    // Opening a listed file moves it to the front without adding it twice: city.t7 was reopened
    // first and again.cmp after it, so again.cmp leads.
    EXPECT_EQ(PathText::ToQt(doc.Document().RecentFiles()),
              (QStringList{File("again.cmp"), File("city.t7"), File("city.cmp")}));
    EXPECT_EQ(ui->shown.size(), 2u) << "no message or question expected";
}

TEST_F(CT7WinDocTest, AStyleThatIsNotARegularFileIsAnErrorAndTheStyleQuestionFollows) {
    WriteSample("city.cmp");
    // A FIFO would block a plain open for ever; the open must come back at once.
    QFile::remove(File("STYLE003.gry"));
    ASSERT_EQ(::mkfifo(Path("STYLE003.gry").c_str(), 0600), 0);
    // The question about another style is answered No because yesNo is empty, so the open gives up
    // and returns false.
    EXPECT_FALSE(doc.Document().OpenFile(Path("city.cmp")));
    ASSERT_EQ(ui->shown.size(), 2u);
    EXPECT_EQ(ui->shown[0], "Style Error: " + Path("STYLE003.gry") +
                                ": cannot open the file: it is not a regular file");
    EXPECT_EQ(ui->shown[1], "There was an error loading the style file " + Path("STYLE003.gry") +
                                " - Do you want to select another?");
    // The failed open must not leave the map's path behind in the document.
    EXPECT_EQ(doc.Document().Path(), "");
}

TEST_F(CT7WinDocTest, RecentFilesKeepFourMostRecentFirstInTheSettings) {
    WriteSample("city.cmp");
    ui->paths = {Path("city.cmp")};
    ASSERT_TRUE(doc.Document().FileOpen());
    // Made after the open above, so that only the four saves are counted.
    QSignalSpy changes(&doc, &CT7WinDoc::RecentFilesChanged);
    for (const char* name : {"a.t7", "b.t7", "c.t7", "d.t7"}) {
        ui->paths = {Path(name)};
        ASSERT_TRUE(doc.Document().FileSaveAs());
    }
    EXPECT_EQ(changes.count(), 4);
    // Five files were used and four are kept, so city.cmp, the oldest, has dropped out.
    const QStringList expected{File("d.t7"), File("c.t7"), File("b.t7"), File("a.t7")};
    EXPECT_EQ(PathText::ToQt(doc.Document().RecentFiles()), expected);

    QSettings settings("Tarnwell", "T7Win");
    settings.beginGroup("Recent File List");
    // File1 is the most recent. No fifth key may remain from the entry that dropped out.
    EXPECT_EQ(settings.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settings.value(QString("File%1").arg(i + 1)).toString(), expected[i]);
    settings.endGroup();

    // A document made later starts from the stored list; a recent file opens straight away,
    // and a relative name is recorded with its folder.
    CT7WinDoc later(std::make_unique<ScriptedUi>(&frame));
    EXPECT_EQ(PathText::ToQt(later.Document().RecentFiles()), expected);
    // The index counts from zero, so 2 is b.t7. Opening it turns d, c, b, a into b, d, c, a.
    ASSERT_TRUE(later.Document().OpenRecentFile(2));
    EXPECT_EQ(PathText::ToQt(later.Document().RecentFiles()),
              (QStringList{File("b.t7"), File("d.t7"), File("c.t7"), File("a.t7")}));
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const bool opened = later.Document().OpenFile("city.cmp");
    // The working folder is restored before the result is asserted, so a failure cannot leave the
    // later tests in a folder that is about to be deleted.
    QDir::setCurrent(here);
    ASSERT_TRUE(opened);
    EXPECT_EQ(later.Document().Path(), Path("city.cmp"));
    // A third document reads the list that the second one stored. The city.cmp opened by its
    // relative name comes first with its full path, and a.t7 has dropped out.
    EXPECT_EQ(
        PathText::ToQt(CT7WinDoc(std::make_unique<ScriptedUi>(&frame)).Document().RecentFiles()),
        (QStringList{File("city.cmp"), File("b.t7"), File("d.t7"), File("c.t7")}));
}

// The style each map had lives in the settings group MapStyles, keyed by the map's path: a map
// moved away from its style opens with it, whatever else the group held.
TEST_F(CT7WinDocTest, TheStyleEachMapHadIsKeptInTheSettingsWhateverElseTheyHold) {
    QDir(dir.path()).mkpath("moved");
    QDir(dir.path()).mkpath("styles");
    // With the style moved out of the map's folder, only the remembered path can lead to it.
    ASSERT_TRUE(QFile::rename(File("STYLE003.gry"), File("styles/STYLE003.gry")));
    WriteSample("moved/city.cmp");
    {
        // The inner block ends the life of this settings object before the next document is made
        // and reads the group.
        QSettings settings("Tarnwell", "T7Win");
        settings.beginGroup("MapStyles");
        // The form the document accepts: a number, a space and an absolute path.
        settings.setValue(File("moved/city.cmp"), "7 " + File("styles/STYLE003.gry"));
        // From here on come values of the wrong shape: a list, a number without a path, a relative
        // path, an empty text, a number too large to hold and raw bytes. The document must skip
        // them all and keep the one good entry.
        settings.setValue(File("list.cmp"), QStringList{"1", File("styles/STYLE003.gry")});
        settings.setValue(File("number.cmp"), 12);
        settings.setValue(File("relative.cmp"), "3 STYLE003.gry");
        settings.setValue(File("nothing.cmp"), "");
        settings.setValue(File("huge.cmp"), "99999999999999999999999 /s.gry");
        settings.setValue(File("binary.cmp"), QByteArray("\0\xff\x01 /s.gry", 9));
    }

    // A new document is needed because the fixture's own one read its settings before these values
    // were stored.
    CT7WinDoc fresh(std::make_unique<ScriptedUi>(&frame));
    auto* freshUi = static_cast<ScriptedUi*>(&fresh.Ui());
    EXPECT_EQ(fresh.Document().MapStyles().Size(), 1u);
    ASSERT_TRUE(fresh.Document().OpenFile(Path("moved/city.cmp")));
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(freshUi->shown.empty()) << "no question: " << freshUi->shown.front();
    EXPECT_EQ(fresh.Document().StylePath(), Path("styles/STYLE003.gry"));
    EXPECT_EQ(fresh.map, sample);

    // Saved under a new name, the map is remembered too, and the group holds nothing else.
    freshUi->paths = {Path("moved/copy.t7")};
    ASSERT_TRUE(fresh.Document().FileSaveAs());
    // The question about copying the style is answered No, as yesNo is empty, so the style stays
    // in its folder and both maps must point there.
    ASSERT_EQ(freshUi->shown.size(), 2u);
    EXPECT_EQ(freshUi->shown[1], "The style file STYLE003.gry is not in this folder. Copy it "
                                 "here so that the map opens with it?");
    QSettings settings("Tarnwell", "T7Win");
    settings.beginGroup("MapStyles");
    QStringList keys = settings.allKeys();
    keys.sort();
    // QSettings drops the leading slash of a key, so mid(1) takes it off the expected paths as
    // well.
    EXPECT_EQ(keys, (QStringList{File("moved/city.cmp").mid(1), File("moved/copy.t7").mid(1)}));
    // The numbers give the order of use and are dealt out afresh when stored: the 7 written above
    // for city.cmp has become 1, and the newer copy has 2.
    EXPECT_EQ(settings.value(File("moved/copy.t7")).toString(), "2 " + File("styles/STYLE003.gry"));
    EXPECT_EQ(settings.value(File("moved/city.cmp")).toString(),
              "1 " + File("styles/STYLE003.gry"));
}

TEST_F(CT7WinDocTest, AStyleWhosePathIsNotValidTextIsRememberedByItsBytes) {
    // The byte 0xff cannot occur in UTF-8, so a QString cannot carry this path. The C functions
    // are used to make and move it.
    const std::string styles = dir.filePath("styles").toStdString() + "\xff";
    ASSERT_EQ(::mkdir(styles.c_str(), 0700), 0);
    const std::string style = styles + "/STYLE003.gry";
    ASSERT_EQ(std::rename(Path("STYLE003.gry").c_str(), style.c_str()), 0);
    WriteSample("city.cmp");
    const std::string badMap = dir.filePath("bad").toStdString() + "\xfe.t7";
    // The style is asked for once, and the choice kept for both maps.
    ui->paths = {style, badMap};
    ui->yesNo = {true, false}; // another style: yes; copy it beside the new map: no
    // The style is missing from the map's folder, so opening asks for another one and takes the
    // first scripted path. The save below uses the second.
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.cmp")));
    ASSERT_EQ(doc.Document().StylePath(), style);
    ASSERT_TRUE(doc.Document().FileSaveAs()); // to the map whose name is not text

    CT7WinDoc later(std::make_unique<ScriptedUi>(&frame));
    auto* laterUi = static_cast<ScriptedUi*>(&later.Ui());
    // The later document has no scripted answers, so it can only open the map if the style was
    // remembered with its exact bytes.
    ASSERT_TRUE(later.Document().OpenFile(Path("city.cmp")));
    EXPECT_TRUE(laterUi->shown.empty()) << "no question: " << laterUi->shown.front();
    EXPECT_EQ(later.Document().StylePath(), style);
    QSettings settings("Tarnwell", "T7Win");
    settings.beginGroup("MapStyles");
    // Only the map whose name is valid text has a key, even though the other one was saved as
    // well.
    EXPECT_EQ(settings.allKeys(), QStringList{File("city.cmp").mid(1)})
        << "no key of stand-ins for the map whose name is not text";
    // Removed here by their bytes, because the temporary folder goes by text and could not delete
    // these names itself.
    std::remove(badMap.c_str());
    std::remove(style.c_str());
    ::rmdir(styles.c_str());
}

TEST_F(CT7WinDocTest, SaveAsIntoAFolderWithoutTheStyleCopiesItOnYes) {
    WriteSample("city.cmp");
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.cmp")));
    QDir(dir.path()).mkpath("elsewhere");
    ui->paths = {Path("elsewhere/city.cmp")};
    ui->yesNo = {true};
    ASSERT_TRUE(commands.Trigger(CommandId::FileSaveAs));
    EXPECT_EQ(ui->shown, (std::vector<std::string>{
                             "61450", "The style file STYLE003.gry is not in this folder. Copy it "
                                      "here so that the map opens with it?"}));
    QFile copied(File("elsewhere/STYLE003.gry"));
    QFile original(File("STYLE003.gry"));
    // Both files are opened in the assertion, so that two failed reads cannot compare as equal
    // empty contents.
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), original.readAll());
}

// The commands of a document that goes are greyed and do nothing, in a table that stays.
TEST_F(CT7WinDocTest, ADocumentThatGoesTakesItsCommandsBack) {
    const CommandId ids[] = {
        CommandId::FileNew,        CommandId::FileOpen,       CommandId::FileSave,
        CommandId::FileSaveAs,     CommandId::FileExport,     CommandId::EditUndo,
        CommandId::EditRedo,       CommandId::EditCopy,       CommandId::EditPaste,
        CommandId::ToolsAutoSlope, CommandId::SelectionUp,    CommandId::SelectionDown,
        CommandId::SelectionLeft,  CommandId::SelectionRight, CommandId::RaiseSelection,
        CommandId::LowerSelection};
    // Declared outside the block so that the table outlives the document registered in it.
    CommandTable kept;
    {
        CT7WinDoc gone(std::make_unique<ScriptedUi>(&frame));
        gone.RegisterCommands(kept);
        gone.selection.Set({10, 10, 2, 12, 12, 3}); // every selection command can act on it
        // All enabled but Undo and Redo: a new document has no step to take.
        for (CommandId id : ids) {
            SCOPED_TRACE(int(id));
            // Expects two bools to differ. For Undo and Redo the left side is true, so the command
            // must be disabled; for every other id it is false, so the command must be enabled.
            EXPECT_NE(id == CommandId::EditUndo || id == CommandId::EditRedo,
                      kept.Action(id)->isEnabled());
        }
    }
    for (CommandId id : ids) {
        SCOPED_TRACE(int(id));
        EXPECT_FALSE(kept.Action(id)->isEnabled());
        // A trigger that still got through here would reach a document that no longer exists.
        EXPECT_FALSE(kept.Trigger(id));
    }
}

TEST_F(CT7WinDocTest, ARecentFileWhoseNameIsNotValidTextKeepsItsBytes) {
    const std::string bad = dir.filePath("bad").toStdString() + "\xff\xfename.t7";
    const std::string good = Path("good.t7");
    for (const std::string& path : {bad, good})
        ASSERT_TRUE(sample.WriteQuick(path, fixtureStyle.CarModelNumbers()));
    ASSERT_TRUE(doc.Document().OpenFile(good));
    // Opened second, so the name with the invalid bytes comes first in the stored list.
    ASSERT_TRUE(doc.Document().OpenFile(bad));

    CT7WinDoc later(std::make_unique<ScriptedUi>(&frame));
    EXPECT_EQ(later.Document().RecentFiles(), (std::vector<std::string>{bad, good}));
    // Blanked so that the comparison below proves that the file was read.
    later.map = CityMap{};
    ASSERT_TRUE(later.Document().OpenRecentFile(0));
    EXPECT_EQ(later.Document().Path(), bad);
    EXPECT_EQ(later.map, sample);
    // A path that is text stays text in the settings.
    QSettings settings("Tarnwell", "T7Win");
    EXPECT_EQ(settings.value("Recent File List/File2").toString(), File("good.t7"));
    std::remove(bad.c_str());
}

TEST_F(CT7WinDocTest, CompressedSaveShowsTheProgressWindowOverADisabledFrame) {
    WriteSample("city.cmp");
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.cmp")));
    ui->SetProgressDelay(0); // a save this small would be over before the window is due
    // These start at values the checks below reject, so a callback that never ran makes the test
    // fail.
    bool frameEnabled = true;
    int windows = 0;
    ui->onFirstStep = [&](CWorkingDialog&) {
        frameEnabled = frame.isEnabled();
        windows = VisibleWorkingDialogs();
    };

    // The old file is removed first, so the version read afterwards can only come from this save.
    QFile::remove(File("city.cmp"));
    ASSERT_TRUE(commands.Trigger(CommandId::FileSave));
    EXPECT_EQ(VersionOf(File("city.cmp")), MapFileFormat::CompressedVersion);

    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(frameEnabled);
    EXPECT_TRUE(ui->progressLines.contains("Creating unique blocks..."));
    // When the save is over the window must be gone and the frame must take input again.
    EXPECT_EQ(VisibleWorkingDialogs(), 0);
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(CT7WinDocTest, CancelInTheProgressWindowKeepsPathModifiedMarkAndDisk) {
    WriteSample("city.cmp");
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.cmp")));
    doc.Document().SetModified(true);
    // The list of files is taken before the save. The comparison afterwards finds a partly written
    // copy.cmp and any temporary file left beside it.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    ui->SetProgressDelay(0);
    ui->onFirstStep = [](CWorkingDialog& dialog) {
        // The button is found by type alone, which relies on the Cancel button being the first
        // push button in the window.
        auto* cancel = dialog.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    };

    ui->paths = {Path("copy.cmp")};
    EXPECT_FALSE(doc.Document().FileSaveAs());

    EXPECT_EQ(doc.Document().Path(), Path("city.cmp"));
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_EQ(ui->shown, std::vector<std::string>{"61450"}); // no error message
    EXPECT_EQ(VisibleWorkingDialogs(), 0);
    EXPECT_TRUE(frame.isEnabled());
}

// An export runs behind the same progress window, which can cancel it before any file is written.
TEST_F(CT7WinDocTest, ExportShowsTheProgressWindowAndItsCancelWritesNothing) {
    // The map and the style are put straight into the document, so no file is opened and no path
    // is set.
    doc.map = SampleCity::Build();
    CollectingMessages messages;
    ASSERT_TRUE(doc.style.LoadBytes(SampleStyle::Build().Build(), messages));
    ui->SetProgressDelay(0);
    // Stands for pressing OK with the dialog's settings left as they are.
    ui->exportDialog = [](CExportDlg&) { return true; };
    // The first round writes the file and the second cancels, so the check after the loop can
    // expect exactly one .glb file.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "written");
        bool frameEnabled = true;
        int windows = 0;
        ui->onFirstStep = [&](CWorkingDialog& dialog) {
            frameEnabled = frame.isEnabled();
            windows = VisibleWorkingDialogs();
            if (cancel)
                QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
        };
        // The lines add up over progress objects, so they are cleared for the check of the first
        // line below.
        ui->progressLines.clear();
        const QString name = cancel ? "cancelled.glb" : "city.glb";
        ui->paths = {Path(name)};
        ASSERT_TRUE(commands.Trigger(CommandId::FileExport));
        EXPECT_EQ(windows, 1);
        EXPECT_FALSE(frameEnabled);
        // value(0) gives an empty string for an empty list, so a missing line fails the check
        // instead of stopping the program.
        EXPECT_EQ(ui->progressLines.value(0), "Collecting the faces");
        EXPECT_EQ(QFile::exists(File(name)), !cancel);
        EXPECT_EQ(VisibleWorkingDialogs(), 0);
        EXPECT_TRUE(frame.isEnabled());
    }
    EXPECT_TRUE(ui->shown.empty()) << ui->shown.front();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.glb"}, QDir::Files), QStringList{"city.glb"});
}

// A save of a few milliseconds shows no window and leaves the frame alone.
TEST_F(CT7WinDocTest, AQuickCompressedSaveShowsNoProgressWindow) {
    WriteSample("city.cmp");
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.cmp")));
    doc.Document().SetModified(true);
    // No delay is set in this test, so the normal one applies and the first step comes before the
    // window is due.
    int shownAtFirstStep = 0;
    ui->onFirstStep = [&](CWorkingDialog&) { ++shownAtFirstStep; };
    const int before = ui->progressWindows;

    QFile::remove(File("city.cmp"));
    ASSERT_TRUE(commands.Trigger(CommandId::FileSave));

    EXPECT_EQ(ui->progressWindows, before + 1) << "the window is ready all the same";
    // The callback runs only for a visible window, so zero calls means that none was showing at
    // the first step.
    EXPECT_EQ(shownAtFirstStep, 0);
    EXPECT_EQ(VisibleWorkingDialogs(), 0);
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_FALSE(doc.Document().IsModified());
    CityMap saved;
    ASSERT_TRUE(saved.ReadMapFile(Path("city.cmp")));
    // The map read directly from the file needs its cars bound to the style's models before it can
    // be compared with the map held by the document.
    saved.BindCars(doc.style.CarModelNumbers());
    EXPECT_EQ(saved, doc.map);
}

TEST_F(CT7WinDocTest, BackInTheEditorAMapChangedOnDiskIsOfferedForReload) {
    ASSERT_TRUE(sample.WriteQuick(Path("city.t7"), fixtureStyle.CarModelNumbers()));
    ASSERT_TRUE(doc.Document().OpenFile(Path("city.t7")));
    CityMap theirs = sample;
    // The exclusive or flips four bits, so the value differs from the old one whatever that was.
    theirs.grid.At(9, 9, 4).lid ^= 0x33;
    ASSERT_TRUE(theirs.WriteQuick(Path("theirs.t7"), fixtureStyle.CarModelNumbers()));
    // QFile::rename refuses to replace an existing file, so the second branch removes the old one
    // first. Either way the new contents arrive under the old name in one step.
    ASSERT_TRUE(
        QFile::rename(File("theirs.t7"), File("city.t7")) ||
        (QFile::remove(File("city.t7")) && QFile::rename(File("theirs.t7"), File("city.t7"))));
    QSignalSpy views(&doc, &CT7WinDoc::ViewsNeedUpdate);

    // While a dialog waits for the user, the question waits too.
    {
        QDialog busy(&frame);
        busy.setModal(true);
        busy.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &busy);
        // The signal is emitted by hand to play the moment when the user comes back to the
        // program.
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(views.count(), 0);
        EXPECT_EQ(doc.map, sample);
    }

    QString asked;
    // Made before the signal is emitted, because the question runs inside that emit and holds it
    // until a button is pressed.
    OnModal<QMessageBox> answer([&](QMessageBox* box) {
        asked = box->text();
        box->findChild<QPushButton*>("reload")->click();
    });
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(answer.Seen());
    EXPECT_EQ(asked, File("city.t7") +
                         " has been changed by another program. Reload it? Your changes here "
                         "would be lost.");
    EXPECT_EQ(doc.map, theirs);
    // The spy was made after the open and saw nothing while the other dialog was up, so this one
    // update belongs to the reload.
    EXPECT_EQ(views.count(), 1);
    EXPECT_FALSE(doc.Document().IsModified());
    // The reload is itself a step that can be undone: Undo brings back the map as it was before
    // the file was read again.
    ASSERT_TRUE(commands.Trigger(CommandId::EditUndo));
    EXPECT_EQ(doc.map, sample);
}

// --- The Qt dialogs themselves ----------------------------------------------------------------

class QtDocumentUiTest : public ::testing::Test {
protected:
    // The tests look for child widgets such as fileNameEdit, which exist only in Qt's own dialogs
    // and not in those of the system.
    QtDocumentUiTest() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~QtDocumentUiTest() override { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
    QTemporaryDir dir;
    QtDocumentUi ui{[] { return nullptr; }};
};

// A save that lasts opens its window once the delay has passed, showing where the steps got.
TEST_F(QtDocumentUiTest, TheProgressWindowOpensAfterItsDelayWhereTheStepsHadGot) {
    QMainWindow owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QtDocumentUi owned([&] { return &owner; });
    auto progress = owned.OpenProgress();
    ASSERT_NE(progress, nullptr);
    // Set while the window is still hidden; the text has to be kept and shown once the window
    // opens.
    progress->SetMessageLine("Creating unique blocks...");
    // Each step returns the number of steps taken before it: 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(progress->Advance(), i);
    EXPECT_FALSE(progress->PollCancel());
    EXPECT_EQ(VisibleWorkingDialogs(), 0);
    EXPECT_TRUE(owner.isEnabled());

    // Sleeps without running an event loop, so it is the next step itself that has to notice that
    // the delay has passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(QtDocumentUi::ProgressDelayMs + 20));
    EXPECT_EQ(progress->Advance(), 3);
    CWorkingDialog* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<CWorkingDialog*>(w); dialog && w->isVisible())
            shown = dialog;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->MessageText(), "Creating unique blocks...");
    // Three steps ran while the window was hidden and the fourth opened it, so it starts at 4 and
    // not at 1.
    EXPECT_EQ(shown->Position(), 4);
    EXPECT_FALSE(owner.isEnabled());

    // Destroying the progress object is what closes the window and enables the owner again.
    progress.reset();
    EXPECT_EQ(VisibleWorkingDialogs(), 0);
    EXPECT_TRUE(owner.isEnabled());
}

TEST_F(QtDocumentUiTest, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(QtDocumentUi::DialogFilters(MapDocument::MapFilter),
              (QStringList{"Zant map files (*.cmp)", "T7 map files (*.t7)", "All Files (*)"}));
    EXPECT_EQ(QtDocumentUi::DialogFilters(MapDocument::StyleFilter),
              (QStringList{"Style Files (*.gry)", "All Files (*)"}));
    // The text holds pairs of a description and its patterns, split by bars. Semicolons between
    // patterns become the spaces Qt expects, and the bar at the end adds no further filter.
    EXPECT_EQ(QtDocumentUi::DialogFilters("Pictures|*.bmp;*.png|"),
              QStringList{"Pictures (*.bmp *.png)"});
    EXPECT_EQ(QtDocumentUi::DialogFilters(""), QStringList{});
}

TEST_F(QtDocumentUiTest, SaveDialogStartsAtThePathConfirmsOverwriteAndAddsNoSuffix) {
    const QString start = dir.filePath("city.cmp");
    OnModal<QFileDialog> answer([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QtDocumentUi::DialogFilters(MapDocument::MapFilter));
        EXPECT_EQ(dialog->defaultSuffix(), "");
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "city.cmp");
        name->setText("other"); // typed without an extension, the first filter chosen
        // Return accepts the dialog with the typed name. The result must be "other" as typed, with
        // no .cmp added from the chosen filter.
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen = ui.AskSavePath(MapDocument::MapFilter, start.toStdString());
    EXPECT_TRUE(answer.Seen());
    EXPECT_EQ(chosen, dir.filePath("other").toStdString());
}

TEST_F(QtDocumentUiTest, AFileWhoseNameIsNotValidTextIsChosenByItsBytes) {
    // Shown with stand-ins for the two bytes that are no text. (Qt's own dialog cannot enter a
    // folder of such a name; the system's dialogs can, and what they hand back is looked up the
    // same way, name by name.)
    const std::string file = dir.filePath("bad").toStdString() + "\xff\xfename.cmp";
    // Made with the C function, as a QFile name would lose the two bytes. The file must exist for
    // the lookup and for the question about replacing it.
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    const QString shown = PathText::ToQt(file);
    // Makes sure that the name really does not survive the way to text and back; otherwise the
    // cases below would prove nothing.
    ASSERT_NE(PathText::FromQt(shown), file) << "the shown text has lost the bytes";

    // A save over it asks first, as the dialog would for a name it could see.
    const struct {
        bool save;
        QMessageBox::StandardButton replace; // NoButton: no question
    } cases[] = {{false, QMessageBox::NoButton}, {true, QMessageBox::Yes}, {true, QMessageBox::No}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save ? "save" : "open");
        OnModal<QFileDialog> answer([&](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QFileInfo(shown).fileName());
            QTest::keyClick(name, Qt::Key_Return);
        });
        QString asked;
        // Waits beside the watcher for the file dialog and reacts only to a message box. In the
        // open case none may come up, which Seen confirms afterwards.
        OnModal<QMessageBox> replace([&](QMessageBox* box) {
            asked = box->text();
            box->button(c.replace)->click();
        });
        const auto chosen = c.save ? ui.AskSavePath(MapDocument::MapFilter, file)
                                   : ui.AskOpenPath(MapDocument::MapFilter, "", file);
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(replace.Seen(), c.replace != QMessageBox::NoButton);
        if (c.replace != QMessageBox::NoButton) {
            EXPECT_EQ(asked,
                      QFileInfo(shown).fileName() + " already exists.\nDo you want to replace it?");
        }
        EXPECT_EQ(chosen, c.replace == QMessageBox::No ? std::nullopt : std::optional(file));
    }
    std::remove(file.c_str()); // which the temporary folder, going by text, cannot
}

TEST_F(QtDocumentUiTest, StyleDialogOffersTheFailedPathAndTheGrySuffix) {
    const QString failed = dir.filePath("STYLE003.gry");
    OnModal<QFileDialog> answer([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile lets the dialog accept a name that does not exist, and the failed path offered
        // here is such a name.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Style Files (*.gry)", "All Files (*)"}));
        EXPECT_EQ(dialog->defaultSuffix(), "GRY");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "STYLE003.gry");
        dialog->reject();
    });
    EXPECT_EQ(ui.AskOpenPath(MapDocument::StyleFilter, "GRY", failed.toStdString()), std::nullopt);
    EXPECT_TRUE(answer.Seen());
}

TEST_F(QtDocumentUiTest, QuestionsGiveTheButtonPressedAndLiftTheWaitCursorMeanwhile) {
    using A = DocumentUi::Answer;
    struct Case {
        QMessageBox::StandardButton press; // NoButton: Escape
        A answer;
    };
    const Case cases[] = {{QMessageBox::Yes, A::Yes},
                          {QMessageBox::No, A::No},
                          {QMessageBox::Cancel, A::Cancel},
                          {QMessageBox::NoButton, A::Cancel}};
    // Turns the wait cursor on for all the questions below, so each one has to lift it and put it
    // back.
    ui.BeginWait();
    for (const auto& c : cases) {
        // Starts as true, so the check fails if the action never runs.
        bool cursorDuringQuestion = true;
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            cursorDuringQuestion = QGuiApplication::overrideCursor() != nullptr;
            EXPECT_EQ(box->text(), "Save changes to city.cmp?");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(ui.AskYesNoCancel("Save changes to city.cmp?"), c.answer);
        EXPECT_TRUE(answer.Seen());
        EXPECT_FALSE(cursorDuringQuestion);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }

    // A box with only Yes and No takes Escape as No.
    for (const bool yes : {true, false}) {
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            if (yes)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.AskYesNo("another?"), yes);
    }
    ui.EndWait();
    // One EndWait undoes the one BeginWait, so the questions in between must have left the cursor
    // stack balanced.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtDocumentUiTest, PrintNamesTheJobAndPaintsOnlyWhenAccepted) {
    for (const bool accept : {false, true}) {
        QString docName, creator;
        // The names are read while the dialog is up, so they have to be set on the printer before
        // it opens.
        OnModal<QPrintDialog> answer([&](QPrintDialog* dialog) {
            docName = dialog->printer()->docName();
            creator = dialog->printer()->creator();
            // Print to a file so that accepting prints nowhere.
            dialog->printer()->setOutputFileName(dir.filePath("page.pdf"));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // The painting function must run once after accepting and not at all after cancelling.
        int painted = 0;
        ui.Print(false, "harbour.t7", [&](QPrinter&) { ++painted; });
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(docName, "harbour.t7");
        EXPECT_EQ(creator, "T7Win");
        EXPECT_EQ(painted, accept ? 1 : 0);
    }
}

TEST_F(QtDocumentUiTest, ADetailedMessageIsOneOkBoxWithItsListInTheDetails) {
    // Shows that the action ran; without the count, a box that never appeared would leave its
    // checks untested.
    int boxes = 0;
    OnModal<QMessageBox> look([&](QMessageBox* box) {
        ++boxes;
        EXPECT_EQ(box->text(), "19 more problems in this style file");
        EXPECT_EQ(box->detailedText(), "first\nsecond\n");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    ui.ShowDetailedMessage("19 more problems in this style file", "first\nsecond\n",
                           DocumentUi::Icon::Warning);
    EXPECT_EQ(boxes, 1);
}

TEST_F(QtDocumentUiTest, TheRecoveryQuestionOffersRecoverDiscardAndLater) {
    using R = WindowUi::RecoverAnswer;
    const struct {
        const char* press; // null: Escape
        R answer;
    } cases[] = {
        {"recover", R::Recover}, {"discard", R::Discard}, {"later", R::Later}, {nullptr, R::Later}};
    for (const auto& c : cases) {
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            EXPECT_EQ(box->text(), "Recover it?");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // The order of the buttons differs between platforms, so the texts are sorted before
            // they are compared.
            buttons.sort();
            EXPECT_EQ(buttons, (QStringList{"&Discard", "&Later", "&Recover"}));
            // Return therefore recovers, while Escape only puts the decision off and discards
            // nothing.
            EXPECT_EQ(box->defaultButton()->objectName(), "recover");
            if (c.press)
                box->findChild<QPushButton*>(c.press)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.AskRecover("Recover it?"), c.answer) << (c.press ? c.press : "Escape");
        EXPECT_TRUE(answer.Seen());
    }
}

TEST_F(QtDocumentUiTest, TheQuestionsAboutAChangedFileDefaultToWhatKeepsEveryonesWork) {
    using C = DocumentUi::ChangedFileAnswer;
    const struct {
        const char* press; // null: Return, then Escape
        C answer;
    } saveCases[] = {{"overwrite", C::Overwrite},
                     {"saveAs", C::SaveAs},
                     {"cancel", C::Cancel},
                     {nullptr, C::Cancel}};
    for (const auto& c : saveCases) {
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            EXPECT_EQ(box->text(), "It changed. Overwrite it?");
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // Sorted for the same reason as above. An ampersand comes before the letters, so
            // "&Overwrite" leads and "Cancel" follows.
            buttons.sort();
            EXPECT_EQ(buttons, (QStringList{"&Overwrite", "Cancel", "Save &As..."}));
            // A careless Return cancels the save and so leaves the other program's file as it is.
            EXPECT_EQ(box->defaultButton()->objectName(), "cancel");
            if (c.press)
                box->findChild<QPushButton*>(c.press)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.AskOverwriteChanged("It changed. Overwrite it?"), c.answer)
            << (c.press ? c.press : "Escape");
        EXPECT_TRUE(answer.Seen());
    }

    const struct {
        const char* press; // null: Escape
        bool reload;
    } reloadCases[] = {{"reload", true}, {"keepMine", false}, {nullptr, false}};
    for (const auto& c : reloadCases) {
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            EXPECT_EQ(box->text(), "It changed. Reload it?");
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            buttons.sort();
            EXPECT_EQ(buttons, (QStringList{"&Keep Mine", "&Reload"}));
            // Return and Escape both keep the map in the editor; only a deliberate press on Reload
            // gives it up.
            EXPECT_EQ(box->defaultButton()->objectName(), "keepMine");
            if (c.press)
                box->findChild<QPushButton*>(c.press)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.AskReload("It changed. Reload it?"), c.reload)
            << (c.press ? c.press : "Escape");
        EXPECT_TRUE(answer.Seen());
    }
}

TEST_F(QtDocumentUiTest, TexturePickerGivesTheChoiceOnOkAndNothingOnCancel) {
    CZantStyle style;
    ASSERT_TRUE(StyleFixtures::Load(style).empty());
    for (const bool ok : {true, false}) {
        // Starts at a value that cannot pass for the expected 2, so the check also proves that the
        // dialog came up.
        int shownFirst = -2;
        OnModal<CTextureDlg> answer([&](CTextureDlg* dialog) {
            shownFirst = dialog->ListBox()->Selected();
            // Tile 3 is selected in both rounds, so on cancel the picker must drop a choice that
            // had already been made.
            dialog->ListBox()->Select(3);
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        // The 2 is the current tile, which the list has to show as selected when it opens.
        const auto chosen =
            ui.PickTexture(style.lidTiles, style.lidTileCount, 2, WindowUi::TileSet::Lid, nullptr);
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(shownFirst, 2);
        EXPECT_EQ(chosen, ok ? std::optional<int>(3) : std::nullopt) << ok;
    }
}

TEST_F(QtDocumentUiTest, TexturePickerIsTitledWithTheTilesPicked) {
    CZantStyle style;
    ASSERT_TRUE(StyleFixtures::Load(style).empty());
    const struct {
        WindowUi::TileSet set;
        const WindowUi::TileImages& images;
        int count;
        const char* title;
    } cases[] = {{WindowUi::TileSet::Lid, style.lidTiles, style.lidTileCount, "Lid Tile"},
                 {WindowUi::TileSet::Side, style.sideTiles, style.sideTileCount, "Side Tile"}};
    for (const auto& c : cases) {
        // Stays empty if the dialog never opens, which matches neither title.
        QString title;
        OnModal<CTextureDlg> answer([&](CTextureDlg* dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        ui.PickTexture(c.images, c.count, 0, c.set, nullptr);
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(QtDocumentUiTest, ObjectDialogSaysWhetherItWasClosedWithOk) {
    CZantStyle style;
    ASSERT_TRUE(StyleFixtures::Load(style).empty());
    for (const bool ok : {true, false}) {
        // The test owns the dialog and only lends it to the call, so its values can still be read
        // after it has closed.
        CObjectDlg dialog(style);
        dialog.values.x = 100;
        OnModal<CObjectDlg> answer([&](CObjectDlg* shown) {
            if (ok)
                shown->accept();
            else
                shown->reject();
        });
        EXPECT_EQ(ui.RunObjectDialog(dialog), ok);
        EXPECT_TRUE(answer.Seen());
        // The value set before the dialog ran must still be there after OK as well as after
        // Cancel.
        EXPECT_EQ(dialog.values.x, 100);
    }
}

} // namespace
} // namespace t7
