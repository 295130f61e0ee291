// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/RecoveryKeeper.h"

#include "EditorChild.h"
#include "FrameTestSupport.h"
#include "ModalWatcher.h"

#include "core/document/MapDocument.h"
#include "core/document/RecoveryStore.h"
#include "core/format/AtomicFile.h"
#include "core/format/FileIdentity.h"
#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/base/PathText.h"
#include "shell/dialogs/CInfoDlg.h"
#include "shell/document/CT7WinDoc.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>

namespace t7 {
namespace {

using Answer = WindowUi::RecoverAnswer;

// A set, so comparisons don't depend on the order of the listing. Subfolders and hidden files are
// left out, and a folder that doesn't exist gives an empty set.
std::set<std::string> FilesIn(const QString& folder) {
    std::set<std::string> names;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        names.insert(name.toStdString());
    return names;
}

// The map in a quick file, with its cars bound to style.
CityMap ReadBack(const std::string& path, const CZantStyle& style) {
    CityMap map;
    // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value. After
    // a failed read the map is still returned and the caller's comparison runs too.
    EXPECT_TRUE(map.ReadMapFile(path)) << path;
    // Done before the map is compared with a document's map, whose cars belong to its style.
    map.BindCars(style.CarModelNumbers());
    return map;
}

// Formats the time in the default locale and local time zone, so the expected text holds wherever
// the tests run. It ends at the question mark: a note about the original file, which may follow in
// the real question, is not part of it.
std::string Question(const std::string& file, int64_t savedAt) {
    return "T7Win was not shut down properly. Recover the unsaved changes to " + file + " from " +
           QLocale()
               .toString(QDateTime::fromSecsSinceEpoch(savedAt), QLocale::ShortFormat)
               .toStdString() +
           "?";
}

// A document opened from a quick map with the sample style beside it, and a keeper of its
// recovery copies in a folder of the test's own.
class RecoveryKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        mapPath = test::WriteMapWithStyle(dir.path());
        // The map is open before the keeper exists, so the keeper has to record a document that is
        // already open and can't rely on hearing of its opening.
        ASSERT_TRUE(doc.Document().OpenFile(PathText::FromQt(mapPath)));
        keeper = std::make_unique<RecoveryKeeper>(doc, folder);
        ASSERT_TRUE(keeper->IsActive());
        written = std::make_unique<QSignalSpy>(keeper.get(), &RecoveryKeeper::CopyWritten);
    }
    void TearDown() override {
        // The spy watches the keeper and the keeper works on doc, so they go in that order. The
        // document is marked unmodified last, so that it isn't destroyed with unsaved changes.
        written.reset();
        keeper.reset();
        doc.Document().SetModified(false);
    }

    // A change of the lid of cube (x, 7, 2).
    void Edit(int x) {
        MapEdit edit;
        // The exclusive or with a value that isn't zero makes every call a real change. A second
        // call with the same x would put the old lid back, so tests that need a further change
        // pass another x.
        edit.ChangeBlocks(doc.map.grid, CubeBox::Cube(x, 7, 2))[0].lid ^= 0x21;
        ASSERT_TRUE(doc.Document().Apply(std::move(edit), "Texture Change"));
    }
    void Write() {
        // WriteIfDue only starts a write and may return while it runs. WaitForWrite brings it to
        // its end, after which the files and the signal count can be checked.
        keeper->WriteIfDue();
        keeper->WaitForWrite();
    }
    // Goes through the present keeper, so it follows a test that replaces the keeper and must not
    // be called once the keeper has been reset.
    const RecoveryStore& Store() const { return keeper->Store(); }
    std::string Mine(const char* suffix) const { return keeper->Id() + suffix; }
    // This editor's files without a copy: its lock, and the record of its map while that has a
    // path.
    std::set<std::string> Own() const {
        std::set<std::string> names{Mine(".lock")};
        // A new map has no path, so after FileNew the lock alone is expected.
        if (!doc.Document().Path().empty())
            names.insert(Mine(".open"));
        return names;
    }

    // The order of these members matters. The initializer of folder uses dir and that of doc uses
    // ui, while destruction in reverse order ends the spy before the keeper, the keeper before the
    // document and the temporary folder last.
    QTemporaryDir dir;
    QString folder = dir.filePath("recovery");
    QString mapPath;
    test::ScriptedDocumentUi* ui = new test::ScriptedDocumentUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    std::unique_ptr<RecoveryKeeper> keeper;
    std::unique_ptr<QSignalSpy> written;
};

TEST_F(RecoveryKeeperTest, ACopyIsWrittenOnlyOfUnsavedChangesNotYetInIt) {
    // The lock and the record of the open map are there as soon as the keeper starts, before there
    // is anything to copy.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{Mine(".lock"), Mine(".open")}));
    QFile lock(PathText::ToQt(Store().LockPath(keeper->Id())));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    // The lock's content is the process id in decimal and a newline, which lets another editor
    // find out whether its owner still runs.
    EXPECT_EQ(lock.readAll(), QByteArray::number(qint64(::getpid())) + "\n");

    Write();
    EXPECT_EQ(written->count(), 0) << "nothing unsaved";

    Edit(3);
    Write();
    ASSERT_EQ(written->count(), 1);
    // The signal's first argument tells whether the write succeeded.
    EXPECT_TRUE(written->at(0).at(0).toBool());
    EXPECT_EQ(FilesIn(folder),
              (std::set<std::string>{Mine(".info"), Mine(".lock"), Mine(".open"), Mine(".t7")}));
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == doc.map);
    QFile infoFile(PathText::ToQt(Store().InfoPath(keeper->Id())));
    ASSERT_TRUE(infoFile.open(QIODevice::ReadOnly));
    const auto info = RecoveryInfo::Parse(infoFile.readAll().toStdString());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mapPath, PathText::FromQt(mapPath));
    EXPECT_EQ(info->stylePath, doc.Document().StylePath());
    ASSERT_TRUE(doc.Document().FileOnDisk());
    // The info carries the identity the document holds for its file. A later editor compares it
    // with the file on disk to say whether the original has changed since.
    EXPECT_EQ(info->mapFile, doc.Document().FileOnDisk()) << "what the original held";
    // The wide margin of ten minutes only rules out a wrong clock or unit, and doesn't fail on a
    // slow machine.
    EXPECT_NEAR(double(info->savedAt), double(QDateTime::currentSecsSinceEpoch()), 600.0);

    Write();
    EXPECT_EQ(written->count(), 1) << "nothing changed since the copy";

    Edit(4);
    Write();
    // The second copy replaces the first under the same id, so the path read below is the same as
    // before.
    EXPECT_EQ(written->count(), 2);
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == doc.map);
}

TEST_F(RecoveryKeeperTest, TheCopyHoldsTheMapAsItWasWhenTheWriteStarted) {
    Edit(3);
    // A full copy of the map, since doc.map itself is edited again before the write is waited for.
    const CityMap atStart = doc.map;
    keeper->WriteIfDue();
    EXPECT_TRUE(keeper->IsWriting());
    // This change must not reach the files of the write in progress, so the write has to work on a
    // state of its own.
    Edit(5); // while the copy is written
    keeper->WaitForWrite();
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == atStart);
    // The edit made meanwhile must still count as not yet copied, or this second write would be
    // skipped and the edit lost from the copy.
    Write();
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == doc.map);
}

struct GoneCase {
    const char* name;
    // Makes the document's changes saved or given up.
    std::function<void(CT7WinDoc&, test::ScriptedDocumentUi&)> end;
};

// GoogleTest finds this overload by its parameter type and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class RecoveryCopyGoneTest : public RecoveryKeeperTest,
                             public ::testing::WithParamInterface<GoneCase> {};

TEST_P(RecoveryCopyGoneTest, WhenTheChangesAreSavedUndoneOrGivenUp) {
    // Both passes use the same document and keeper, so the second starts with the change of cube
    // 10, made at the end of the first, and its copy still there.
    for (bool whileWriting : {false, true}) {
        SCOPED_TRACE(whileWriting ? "while a copy is written" : "after the copy");
        // Another cube in each pass, so that the second edit doesn't cancel the first.
        Edit(whileWriting ? 8 : 9);
        keeper->WriteIfDue();
        if (!whileWriting)
            keeper->WaitForWrite();
        // In the second pass the changes end while the write may still run. Files which that write
        // puts down afterwards must not stay either.
        GetParam().end(doc, *ui);
        ASSERT_FALSE(doc.Document().IsModified());
        keeper->WaitForWrite();
        // Own() is worked out after the changes have ended, so it expects no record of an open map
        // in the case that started a new one.
        EXPECT_EQ(FilesIn(folder), Own());
        // Changed again: a new copy.
        Edit(10);
        // The keeper must go on working after it has dropped a copy.
        Write();
        EXPECT_TRUE(QFile::exists(PathText::ToQt(Store().CopyPath(keeper->Id()))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RecoveryCopyGoneTest,
    ::testing::Values(GoneCase{"Save", [](CT7WinDoc& d, auto&) { d.Document().FileSave(); }},
                      GoneCase{"UndoToTheSavedState",
                               [](CT7WinDoc& d, auto&) {
                                   // More than one step can be needed: in the second pass the
                                   // edits of cubes 8 and 10 are both undone. The loop also ends
                                   // when Undo returns false, so it can't run for ever.
                                   while (d.Document().IsModified() && d.Document().Undo()) {
                                   }
                               }},
                      GoneCase{"NoToSaveChangesThenNew",
                               [](CT7WinDoc& d, test::ScriptedDocumentUi& u) {
                                   // Set before FileNew, which asks whether to save the changes.
                                   // With No they are given up and the file keeps its old content.
                                   u.saveAnswer = DocumentUi::Answer::No;
                                   d.Document().FileNew();
                               }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FailCase {
    const char* name;
    // Breaks folder for copies (before the keeper starts); the reason's end as the system says.
    std::function<void(const QString& folder)> breakFolder;
    // Compared as plain text with the end of the system's reason, so it must match the wording in
    // the language the tests run in.
    const char* because;
    // Mends it again.
    std::function<void(const QString& folder)> mend;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class RecoveryFailureTest : public RecoveryKeeperTest,
                            public ::testing::WithParamInterface<FailCase> {};

TEST_P(RecoveryFailureTest, IsSaidOnceAndStandsUntilACopyIsWritten) {
    if (std::string(GetParam().name) == "ReadOnlyFolder" && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    // The fixture's keeper works in a good folder. It is dropped first, so the messages and files
    // seen below come from the keeper of the broken one.
    written.reset();
    keeper.reset();
    const QString broken = dir.filePath("broken");
    GetParam().breakFolder(broken);
    // Made after the folder is broken, so the keeper meets the fault at its start and must neither
    // give up nor show a box yet.
    keeper = std::make_unique<RecoveryKeeper>(doc, broken);
    ASSERT_TRUE(keeper->IsActive()) << "it keeps trying";
    QSignalSpy problems(keeper.get(), &RecoveryKeeper::ProblemChanged);
    if (std::string(GetParam().name) == "FullDisk") {
        // The lock fits; the 3 MB of a copy do not.
        AtomicFile::Faults full;
        // Set once the keeper has started. Files shorter than 4096 bytes still get through, while
        // the write of the map's copy fails part of the way.
        full.failWriteAtByte = 4096;
        AtomicFile::TestFaults() = full;
    }

    Edit(3);
    Write();
    const std::string start = "Recovery copies cannot be written to " + broken.toStdString() + ": ";
    const std::string end = std::string(GetParam().because) + ". Save your work to keep it safe.";
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& said = ui->messages[0].text;
    // Only the two ends are compared, which leaves room for details between the folder's name and
    // the system's reason.
    EXPECT_TRUE(said.starts_with(start) && said.ends_with(end)) << said;
    EXPECT_EQ(ui->messages[0].icon, DocumentUi::Icon::Warning);
    // The same text is kept after the box is closed, so that it can be shown for as long as the
    // trouble lasts.
    EXPECT_EQ(keeper->Problem().toStdString(), said);
    EXPECT_EQ(problems.count(), 1);

    // Each interval tries again; the box is not shown again.
    Edit(4);
    Write();
    // Copies still fail, but the user has already been told. The standing problem keeps its text
    // too.
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(keeper->Problem().toStdString(), said);

    // The faults are shared by the whole process, so they are cleared before the write that has to
    // succeed.
    AtomicFile::TestFaults() = {};
    GetParam().mend(broken);
    Edit(5);
    Write();
    // In the FolderIsAFile case mending only takes the file away, so the folder itself has to be
    // made before this copy can be written.
    EXPECT_TRUE(QFile::exists(PathText::ToQt(keeper->Store().CopyPath(keeper->Id()))));
    EXPECT_TRUE(QFile::exists(PathText::ToQt(keeper->Store().InfoPath(keeper->Id()))));
    EXPECT_TRUE(keeper->Problem().isEmpty());
    // One signal when the trouble began and one when it ended. The repeated failure between them
    // sent none, as the text hadn't changed.
    ASSERT_EQ(problems.count(), 2);
    EXPECT_EQ(problems.at(1).at(0).toString(), "");
    EXPECT_EQ(ui->messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RecoveryFailureTest,
    ::testing::Values(FailCase{"FolderIsAFile",
                               [](const QString& folder) {
                                   // An empty file takes the folder's name, so the system refuses
                                   // to open anything below that path.
                                   QFile file(folder);
                                   ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                               },
                               "Not a directory",
                               [](const QString& folder) { ASSERT_TRUE(QFile::remove(folder)); }},
                      FailCase{"ReadOnlyFolder",
                               [](const QString& folder) {
                                   ASSERT_TRUE(QDir().mkpath(folder));
                                   // Without the write permission the folder can be listed and
                                   // entered, but no file can be made in it.
                                   ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner |
                                                                                 QFile::ExeOwner));
                               },
                               "Permission denied",
                               [](const QString& folder) {
                                   ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner |
                                                                                 QFile::WriteOwner |
                                                                                 QFile::ExeOwner));
                               }},
                      FailCase{"FullDisk", [](const QString&) {}, "No space left on device",
                               [](const QString&) {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RecoveryKeeperTest, AnotherEditorWithTheSameMapOpenIsToldSoAndOpensItAnyway) {
    auto fake = std::make_unique<test::ScriptedDocumentUi>();
    // The reference is taken before the pointer is moved away. The document owns the fake from
    // then on, so the reference is good for as long as other lives.
    test::ScriptedDocumentUi& otherUi = *fake;
    CT7WinDoc other(std::move(fake));
    QTest::qWait(2); // another start time, so another id, though in the same process
    // Both keepers share one folder, where each can find the other's record of its open map.
    RecoveryKeeper otherKeeper(other, folder);
    ASSERT_NE(otherKeeper.Id(), keeper->Id());

    ASSERT_TRUE(other.Document().OpenFile(PathText::FromQt(mapPath)));
    // Pending events are run before counting, so the message may also come after OpenFile has
    // returned.
    QCoreApplication::processEvents();
    ASSERT_EQ(otherUi.messages.size(), 1u);
    EXPECT_EQ(otherUi.messages[0].text,
              mapPath.toStdString() + " is already open in another T7Win window.");
    EXPECT_EQ(otherUi.messages[0].icon, DocumentUi::Icon::Information);
    // The message is for information only: the map is open in the second editor all the same.
    EXPECT_EQ(other.Document().Path(), PathText::FromQt(mapPath));

    // A map nobody else has open, and one whose other editor has closed it: nothing to say.
    const QString second = test::WriteMapWithStyle(dir.path(), "second.t7");
    ASSERT_TRUE(other.Document().OpenFile(PathText::FromQt(second)));
    // Leaving the map takes back this editor's record of it. The other editor, which went to
    // second.t7 in between, can then open the first map without a message.
    doc.Document().FileNew();
    ASSERT_TRUE(other.Document().OpenFile(PathText::FromQt(mapPath)));
    QCoreApplication::processEvents();
    // Still the one message from the first opening, so neither of the two later ones added any.
    // The fixture's own editor wasn't told anything at all.
    EXPECT_EQ(otherUi.messages.size(), 1u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecoveryKeeperTest, ACleanExitLeavesNothingBehind) {
    Edit(3);
    keeper->WriteIfDue(); // still writing as the editor ends
    written.reset();
    // The keeper ends while its write may still run, and has to deal with that write so that it
    // leaves no file after the keeper is gone.
    keeper.reset();
    // Even the copy of a map with unsaved changes goes, along with the lock and the record of the
    // open map. Keeping it takes a call of LeaveCopy.
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{});
}

TEST_F(RecoveryKeeperTest, AnEditorThatEndsBeforeTheUserCouldSaveLeavesItsCopy) {
    Edit(3);
    Write();
    const CityMap edited = doc.map;
    // Taken by value, since the id is needed after the keeper has gone.
    const std::string id = keeper->Id();
    // Changes what the keeper's end does: the copy and its info stay, while the lock is still
    // removed. Without the lock the next editor sees the copy as an orphan.
    keeper->LeaveCopy();
    written.reset();
    keeper.reset();
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{id + ".info", id + ".t7"}));
    const auto orphans = RecoveryStore(PathText::FromQt(folder)).FindOrphans([](int64_t) {
        return true; // even this editor's own process: the lock is gone
    });
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_TRUE(ReadBack(orphans[0].copyPath, doc.style) == edited);
}

TEST_F(RecoveryKeeperTest, TheIntervalSettingIsReadAsUntrustedText) {
    const struct {
        const char* text; // null: no entry
        int seconds;
    } cases[] = {{nullptr, 60}, {"5", 5}, {"0", 60}, {"-3", 60}, {"ten", 60}, {"9999999", 60}};
    // A whole number in range is taken as it is, such as 5. Zero, a negative number, a word and a
    // number that is too large all give the usual 60 seconds.
    for (const auto& c : cases) {
        auto settings = AppSettings::Open();
        if (c.text)
            settings->setValue(RecoveryKeeper::IntervalKey, c.text);
        else
            settings->remove(RecoveryKeeper::IntervalKey);
        // Closes the settings, which stores the change, before the keeper below reads them.
        settings.reset();
        // A folder of its own, so this keeper doesn't meet the files of the fixture's.
        RecoveryKeeper other(doc, dir.filePath("other"));
        EXPECT_EQ(other.IntervalSeconds(), c.seconds) << (c.text ? c.text : "none");
    }
}

TEST_F(RecoveryKeeperTest, TheTimerWritesTheCopyOnItsOwn) {
    AppSettings::Open()->setValue(RecoveryKeeper::IntervalKey, "1");
    written.reset();
    // A new keeper is needed because the interval set above came after the fixture's keeper had
    // started.
    keeper = std::make_unique<RecoveryKeeper>(doc, folder);
    QSignalSpy copies(keeper.get(), &RecoveryKeeper::CopyWritten);
    Edit(3);
    // Waiting runs the event loop, without which the timer couldn't fire. The limit of 20 seconds
    // is far above the interval of one second, to allow for a slow machine.
    ASSERT_TRUE(copies.wait(20000));
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == doc.map);
}

// Copies of editors that are gone, written as they would have: no lock of a running process.
class RecoveryOfferTest : public RecoveryKeeperTest {
protected:
    // No lock is written, which is what makes the copy an orphan, so the process id serves just to
    // give each copy its own id. The empty last field of the info means that nothing is known of
    // the original file's state.
    std::string Orphan(int64_t pid, const std::string& path, int64_t savedAt, const CityMap& map) {
        std::string id = RecoveryStore::IdFor(pid, 1);
        EXPECT_TRUE(Store().WriteCopy(id, map, doc.style.CarModelNumbers(),
                                      RecoveryInfo{path, doc.Document().StylePath(), savedAt, {}}));
        return id;
    }
    CityMap Changed(uint8_t lid) const {
        CityMap map = doc.map;
        // One cube's lid differs from the open map, so copies made with different values can be
        // told apart.
        map.grid.At(100, 100, 3).lid = lid;
        return map;
    }
};

TEST_F(RecoveryOfferTest, EveryOrphanIsAskedAboutNewestFirstAndTheAnswersFollowed) {
    const std::string path = PathText::FromQt(mapPath);
    const std::string older = Orphan(1000001, path, 1000, Changed(1));
    const std::string discarded = Orphan(1000002, "/maps/other.cmp", 2000, Changed(2));
    const std::string untitled = Orphan(1000003, "", 3000, Changed(3));
    // An editor still running (this very process) keeps its copy to itself.
    const std::string live = RecoveryStore::IdFor(::getpid(), 2);
    // The lock names a process that runs, so this copy must be passed over although its time,
    // 4000, is the newest.
    ASSERT_TRUE(Store().WriteLock(live, ::getpid()));
    ASSERT_TRUE(Store().WriteCopy(live, Changed(4), doc.style.CarModelNumbers(),
                                  RecoveryInfo{path, "", 4000, {}}));
    const CityMap opened = doc.map;

    ui->recover = [](const std::string& text) {
        // One copy is discarded and the others are left for later. As none is recovered, the
        // questions go on to the last orphan.
        return text.find("other.cmp") != std::string::npos ? Answer::Discard : Answer::Later;
    };
    keeper->OfferOrphans();

    // The times 3000, 2000 and 1000 show the order, which is the reverse of the order of writing.
    // A copy with an empty map path is asked about under the name T7Win.
    EXPECT_EQ(ui->recoverQuestions,
              (std::vector<std::string>{Question("T7Win", 3000), Question("/maps/other.cmp", 2000),
                                        Question(path, 1000)}));
    const std::set<std::string> left = FilesIn(folder);
    for (const std::string& id : {older, untitled, live})
        EXPECT_TRUE(left.count(id + ".t7") && left.count(id + ".info")) << id;
    EXPECT_FALSE(left.count(discarded + ".t7") || left.count(discarded + ".info"));
    EXPECT_TRUE(doc.map == opened);
    EXPECT_FALSE(doc.Document().IsModified());
}

TEST_F(RecoveryOfferTest, TheQuestionSaysWhatIsKnownOfEachCopy) {
    const std::string path = PathText::FromQt(mapPath);
    const std::string asked = "T7Win was not shut down properly. Recover ";
    // What became of the original or of the info after the crash.
    enum class Act { Nothing, ChangeOriginal, RemoveOriginal, RemoveInfo, CutInfo };
    const struct {
        const char* name;
        Act act;
        std::string what; // between "Recover " and " from TIME?"
        std::string note; // after the question
    } cases[] = {
        {"AWholeInfo", Act::Nothing, "the unsaved changes to " + path, ""},
        {"TheOriginalChangedSince", Act::ChangeOriginal, "the unsaved changes to " + path,
         "\n\n" + path + " has been changed by another program since it was opened."},
        {"TheOriginalGone", Act::RemoveOriginal, "the unsaved changes to " + path,
         "\n\n" + path + " no longer exists."},
        {"NoInfo", Act::RemoveInfo, "a map with unsaved changes", ""},
        {"ADamagedInfo", Act::CutInfo, "a map with unsaved changes to " + path, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh for every case, since two of them change or remove the original. It lands
        // under the same name, so path still fits.
        mapPath = test::WriteMapWithStyle(dir.path());
        // Taken before the original is touched, as the crashed editor would have recorded it when
        // it opened the map.
        const auto identity = FileIdentity::Of(path);
        const std::string id = RecoveryStore::IdFor(1000001, 1);
        ASSERT_TRUE(
            Store().WriteCopy(id, Changed(7), doc.style.CarModelNumbers(),
                              RecoveryInfo{path, doc.Document().StylePath(), 5000, identity}));
        QFile original(mapPath), info(PathText::ToQt(Store().InfoPath(id)));
        switch (c.act) {
        case Act::Nothing:
            break;
        case Act::ChangeOriginal:
            ASSERT_TRUE(original.open(QIODevice::Append));
            // The added bytes make the file differ from its recorded identity. Closing it puts
            // them on disk before the question is asked.
            original.write("more");
            original.close();
            break;
        case Act::RemoveOriginal:
            ASSERT_TRUE(original.remove());
            break;
        case Act::RemoveInfo:
            ASSERT_TRUE(info.remove());
            break;
        case Act::CutInfo:
            ASSERT_TRUE(info.open(QIODevice::ReadWrite));
            // Cuts the info's last eight bytes. The map's path can still be read from what
            // remains, but the question falls back to the vaguer wording and to the copy's own
            // file time.
            ASSERT_TRUE(info.resize(info.size() - 8));
            info.close();
            break;
        }
        const QFileInfo copy(PathText::ToQt(Store().CopyPath(id)));
        // With a whole info the time is the 5000 recorded in it. Without one the copy's last
        // modification stands in, and the wording "a map" marks those cases.
        const int64_t when =
            c.what.starts_with("a map") ? copy.lastModified().toSecsSinceEpoch() : 5000;
        ui->recoverQuestions.clear();
        keeper->OfferOrphans();
        ASSERT_EQ(ui->recoverQuestions.size(), 1u);
        EXPECT_EQ(ui->recoverQuestions[0],
                  asked + c.what + " from " +
                      QLocale()
                          .toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat)
                          .toStdString() +
                      "?" + c.note);
        // Otherwise the next case would use the same id with these files still in the folder.
        Store().RemoveAll(id);
    }
}

TEST_F(RecoveryOfferTest, ACopyWithoutInfoIsRecoveredAsAMapNeverSaved) {
    const CityMap changed = Changed(0x66);
    const std::string id = Orphan(1000001, PathText::FromQt(mapPath), 2000, changed);
    // The path and the style are known from the info alone, so the copy is now just a map without
    // a name.
    ASSERT_TRUE(QFile::remove(PathText::ToQt(Store().InfoPath(id))));
    doc.Document().FileNew();
    // No style path is known: the user is asked for one.
    ui->recover = [](const std::string&) { return Answer::Recover; };
    ui->answerYesNo = [](const std::string&) { return true; };
    // The answer to the file dialog that follows the yes above. The style is needed before the
    // recovered map can be shown with its cars.
    ui->openPaths = {doc.Document().StylePath()};

    keeper->OfferOrphans();

    ASSERT_EQ(ui->recoverQuestions.size(), 1u);
    EXPECT_TRUE(doc.map == changed);
    // The original's name is lost, so the map comes back without a path but marked as changed, and
    // closing it can't drop it silently.
    EXPECT_EQ(doc.Document().Path(), "");
    EXPECT_TRUE(doc.Document().IsModified());
}

TEST_F(RecoveryOfferTest, RecoverMakesTheCopyTheOriginalFileWithItsChangesUnsaved) {
    const std::string path = PathText::FromQt(mapPath);
    const CityMap changed = Changed(0x44);
    const std::string orphan = Orphan(1000001, path, 2000, changed);
    Orphan(1000002, path, 1000, Changed(0x55)); // older: not asked once one is recovered
    doc.Document().FileNew();
    ui->recover = [](const std::string&) { return Answer::Recover; };

    keeper->OfferOrphans();

    // The document holds one map, so once a copy is recovered the older one isn't asked about and
    // stays for another time.
    EXPECT_EQ(ui->recoverQuestions.size(), 1u);
    EXPECT_TRUE(doc.map == changed);
    // The path is the original's and not the copy's, so that Save goes to the user's own file.
    EXPECT_EQ(doc.Document().Path(), path);
    EXPECT_TRUE(doc.Document().IsModified());
    // This editor has taken the copy over.
    const std::set<std::string> left = FilesIn(folder);
    EXPECT_FALSE(left.count(orphan + ".t7") || left.count(orphan + ".info"));
    // The copy is under this keeper's id before any write was asked for. A second crash right
    // after the recovery would therefore lose nothing.
    EXPECT_TRUE(ReadBack(Store().CopyPath(keeper->Id()), doc.style) == changed);
    Write();
    EXPECT_EQ(written->count(), 0) << "the copy already holds the map";

    // The next Save writes the original file, and the copy goes.
    ASSERT_TRUE(doc.Document().FileSave());
    // Until this Save the original file held the old map, as recovering changes the document and
    // not the file.
    EXPECT_TRUE(ReadBack(path, doc.style) == changed);
    EXPECT_FALSE(QFile::exists(PathText::ToQt(Store().CopyPath(keeper->Id()))));
}

TEST_F(RecoveryOfferTest, ATruncatedCopyIsNamedOnceWithWhereItIsKeptAndNotOffered) {
    const std::string orphan = Orphan(1000001, PathText::FromQt(mapPath), 2000, Changed(9));
    const std::string good = Orphan(1000002, "/maps/other.cmp", 1000, Changed(8));
    const QString copy = PathText::ToQt(Store().CopyPath(orphan));
    {
        // In a block of its own, so the file is closed and the cut is on disk before it is read
        // back.
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 3));
    }
    // The bytes are kept so that the file put aside can be compared with them, not just found to
    // exist.
    const QByteArray truncated = [&] {
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const CityMap opened = doc.map;

    keeper->OfferOrphans();

    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& message = ui->messages[0].text;
    const std::string when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(2000), QLocale::ShortFormat).toStdString();
    const std::string start =
        "A recovery copy of " + mapPath.toStdString() + " from " + when + " cannot be read: ";
    const std::string end =
        ". It is kept as " + copy.toStdString() + RecoveryStore::RefusedSuffix + ".";
    EXPECT_TRUE(message.starts_with(start) && message.ends_with(end)) << message;
    EXPECT_GT(message.size(), start.size() + end.size()) << "the reader says what is wrong";
    // The damaged copy is the newer of the two, so a refusal must not stop the search for older
    // ones.
    EXPECT_EQ(ui->recoverQuestions, std::vector<std::string>{Question("/maps/other.cmp", 1000)})
        << "only the copy that can be read is offered";
    EXPECT_TRUE(doc.map == opened);
    EXPECT_FALSE(doc.Document().IsModified());
    // The copy now has another name, under which it is no longer taken for a copy. That is why the
    // second call below says nothing about it.
    EXPECT_FALSE(QFile::exists(copy));
    QFile aside(copy + RecoveryStore::RefusedSuffix);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), truncated) << "kept, not deleted";

    ui->messages.clear();
    ui->recoverQuestions.clear();
    keeper->OfferOrphans();
    EXPECT_TRUE(ui->messages.empty()) << "named once";
    // The readable copy was neither recovered nor discarded, so it is offered again.
    EXPECT_EQ(ui->recoverQuestions.size(), 1u);
    (void)good;
}

TEST(RecoveryKeeper, TellsRunningEditorsFromEndedProcesses) {
    // This test program itself counts as an editor, which the tests with a live lock build on.
    EXPECT_TRUE(RecoveryKeeper::IsEditorRunning(::getpid()));
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForStarted());
    // Read before the process ends, because QProcess gives 0 as the id once it has finished.
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    EXPECT_FALSE(RecoveryKeeper::IsEditorRunning(pid));
    // A running process of another program, as after a reboot the old id may name one.
    QProcess other;
    other.start("sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted());
    // A running process isn't enough: the check also has to see that it is an editor. Otherwise a
    // reused id would hide an orphan.
    EXPECT_FALSE(RecoveryKeeper::IsEditorRunning(other.processId()));
    other.kill();
    other.waitForFinished();
    // Zero and negative numbers name no single process. 1 << 40 doesn't fit a 32-bit process id
    // and would become 0 if it were simply cut down.
    for (int64_t bad : {int64_t(0), int64_t(-5), int64_t(1) << 40})
        EXPECT_FALSE(RecoveryKeeper::IsEditorRunning(bad)) << bad;
}

// Answers each recovery question with Recover and closes every other box, keeping their texts.
class RecoverEveryCopy {
public:
    RecoverEveryCopy()
        : m_watcher([this](QMessageBox* box) {
              shown << box->text();
              // The button is found by its object name and not its label, so a box without one
              // isn't the recovery question and is just closed.
              if (auto* recover = box->findChild<QPushButton*>("recover"))
                  recover->click();
              else
                  box->close();
          }) {}
    // Declared before the watcher, whose callback adds to it: the list is then made first and
    // destroyed last.
    QStringList shown;

private:
    ModalWatcher<QMessageBox> m_watcher;
};

// A real editor process is killed after an edit and one recovery interval; the next editor with
// the same folders offers the edit back and, once recovered, saves it into the original file.
TEST(RecoveryAfterAKill, TheNextEditorRecoversTheEditIntoTheOriginalFile) {
    test::ResetSettings();
    // The child process reads the same settings, so it writes its copy after one second.
    AppSettings::Open()->setValue(RecoveryKeeper::IntervalKey, "1");
    QTemporaryDir maps;
    const QString mapPath = test::WriteMapWithStyle(maps.path());
    int argc = 1;
    // These stand before app, so they outlive it.
    char name[] = "t7win";
    char* argv[] = {name, nullptr};
    auto app = std::make_unique<CT7WinApp>(argc, argv);
    const QString folder = RecoveryKeeper::DefaultFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))) << "not the user's";

    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this test program again. The option makes it behave as an editor that opens the map and
    // edits it.
    editor.start(QCoreApplication::applicationFilePath(), {test::EditorChildOption, mapPath});
    ASSERT_TRUE(editor.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor.canReadLine() || editor.state() != QProcess::Running; }, 30000));
    // The child prints this line once its edit is made. The wait above also ends when the child
    // dies, so a failed start shows here at once and not after 30 seconds.
    ASSERT_EQ(editor.readLine().trimmed(), "edited");
    const auto files = [&](const char* pattern) {
        return QDir(folder).entryList({pattern}, QDir::Files);
    };
    // The info follows its copy.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !files("*.t7").isEmpty() && !files("*.info").isEmpty(); }, 30000))
        << "no copy within the interval";
    editor.kill(); // SIGKILL: no clean exit
    ASSERT_TRUE(editor.waitForFinished());
    ASSERT_EQ(files("*.t7").size(), 1);
    // The killed editor couldn't remove its lock, so the next one has to see that the process
    // named in it is gone.
    EXPECT_EQ(files("*.lock").size(), 1) << "left behind";

    // Must exist before InitInstance, which shows the question and doesn't return until it is
    // answered.
    RecoverEveryCopy answers;
    ASSERT_TRUE(app->InitInstance(QStringList{"t7win", "--no-splash"}));
    ASSERT_EQ(answers.shown.size(), 1);
    EXPECT_TRUE(answers.shown[0].startsWith(
        "T7Win was not shut down properly. Recover the unsaved changes to " + mapPath + " from "))
        << answers.shown[0].toStdString();
    auto fake = std::make_unique<test::FakeWindowUi>();
    // From here on messages and questions go to the fake, so that saving can't stop at a real box.
    app->Document()->SetUi(std::move(fake));
    MapDocument& document = app->Document()->Document();
    EXPECT_EQ(document.Path(), PathText::FromQt(mapPath));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(app->MainFrame()->isWindowModified());
    const Selection& box = test::ChildEditBox;
    // The box's bounds are inclusive on all three axes, so each loop runs up to and including its
    // end.
    for (int z = box.z0; z <= box.z1; ++z)
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                ASSERT_EQ(app->Document()->map.grid.At(x, y, z).BlockType(),
                          test::ChildEditBlockType)
                    << x << "," << y << "," << z;
    // The neighbour just past the box is still empty, so the recovered map holds the edit and
    // nothing wider.
    EXPECT_EQ(app->Document()->map.grid.At(box.x1 + 1, box.y0, box.z0).BlockType(), 0);

    ASSERT_TRUE(document.FileSave());
    const CityMap saved = ReadBack(PathText::FromQt(mapPath), app->Document()->style);
    EXPECT_TRUE(saved == app->Document()->map);
    app->ExitInstance(0);
    app.reset();
    // The lock of the killed editor and its record of the open map must be gone as well, not just
    // the files of this one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{}) << "a clean exit";
}

// Start-up after a crash, with the copy the crashed editor left and the folders of this test.
class RecoveryAtStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSettings();
        mapPath = test::WriteMapWithStyle(maps.path());
        app = std::make_unique<CT7WinApp>(argc, argv);
        folder = RecoveryKeeper::DefaultFolder();
        ASSERT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))) << "not the user's";
        // One test puts a file in the folder's place, so both forms are cleared. Each call leaves
        // the other form alone, and removing a folder that isn't there counts as success.
        QFile::remove(folder);
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    void TearDown() override {
        // There may be no document if start-up failed or wasn't reached. Otherwise the changes are
        // marked as saved, so that the exit has nothing to ask about.
        if (app->Document())
            app->Document()->Document().SetModified(false);
        app->ExitInstance(0);
        app.reset();
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }

    QTemporaryDir maps;
    QString mapPath;
    QString folder;
    int argc = 1;
    // Five letters and the closing zero. Like argc and argv it is declared before app and so
    // outlives it.
    char name[6] = "t7win";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<CT7WinApp> app;
};

TEST_F(RecoveryAtStartUp, TheQuestionComesBeforeTheCommandLinesMapWhoseFileIsGone) {
    const std::string path = PathText::FromQt(mapPath);
    CityMap edited;
    ASSERT_TRUE(edited.ReadMapFile(path));
    edited.grid.At(12, 34, 3).lid = 9;
    const RecoveryStore store(PathText::FromQt(folder));
    // SetUp removed the folder, and no keeper has run yet that could have made it.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(
        store.WriteCopy(RecoveryStore::IdFor(1000001, 1), edited, {},
                        RecoveryInfo{path, QDir(maps.path()).filePath("STYLE001.gry").toStdString(),
                                     5000, FileIdentity::Of(path)}));
    // The identity was recorded above while the file still existed, which lets the question say
    // that it has gone since.
    ASSERT_TRUE(QFile::remove(mapPath)); // after the crash

    RecoverEveryCopy answers;
    ASSERT_TRUE(app->InitInstance({"t7win", "--no-splash", mapPath}));

    // Every message box is noted in the list, so a complaint about the missing map on the command
    // line would show up as a second entry.
    ASSERT_EQ(answers.shown.size(), 1) << answers.shown.join("\n").toStdString();
    EXPECT_TRUE(answers.shown[0].startsWith(
        "T7Win was not shut down properly. Recover the unsaved changes to " + mapPath))
        << answers.shown[0].toStdString();
    EXPECT_TRUE(answers.shown[0].endsWith(mapPath + " no longer exists."));
    const MapDocument& document = app->Document()->Document();
    EXPECT_EQ(document.Path(), path);
    EXPECT_TRUE(document.IsModified());
    // Just the grids are compared, because edited was read without binding its cars to a style.
    EXPECT_TRUE(app->Document()->map.grid == edited.grid);
    EXPECT_TRUE(app->MainFrame()->isVisible());
}

TEST_F(RecoveryAtStartUp, AFolderThatCannotTakeCopiesStandsInTheStatusBarUntilOneIsWritten) {
    {
        // The file takes the place of the recovery folder, whose parent may not exist yet. The
        // block closes it before start-up.
        QFile blocker(folder);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(app->InitInstance({"t7win", "--no-splash", mapPath}));
    auto fake = std::make_unique<test::FakeWindowUi>();
    test::FakeWindowUi& ui = *fake;
    app->Document()->SetUi(std::move(fake));
    CT7WinDoc& doc = *app->Document();
    QStatusBar* bar = app->MainFrame()->statusBar();
    // The folder is already unusable, but that isn't reported until a copy has to be written.
    EXPECT_EQ(bar->currentMessage(), "Ready");

    MapEdit edit;
    edit.ChangeBlocks(doc.map.grid, CubeBox::Cube(1, 1, 1))[0].lid = 5;
    ASSERT_TRUE(doc.Document().Apply(std::move(edit), "Texture Change"));
    RecoveryKeeper& keeper = *app->Recovery();
    keeper.WriteIfDue();
    keeper.WaitForWrite();
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString problem = QString::fromStdString(ui.messages[0].text);
    EXPECT_TRUE(problem.startsWith("Recovery copies cannot be written to " + folder + ": "))
        << problem.toStdString();
    EXPECT_EQ(bar->currentMessage(), problem);

    ASSERT_TRUE(QFile::remove(folder));
    // There is no new edit: the failed write left the changes uncopied, so a copy is still due.
    keeper.WriteIfDue();
    keeper.WaitForWrite();
    // Writing a copy ends the problem and gives the bar its usual text back, without another box.
    EXPECT_EQ(bar->currentMessage(), "Ready");
    EXPECT_EQ(ui.messages.size(), 1u);
}

struct StartUpCase {
    const char* name;
    bool orphan;        // a copy left by an editor that crashed
    const char* answer; // the recovery question's button
    bool mapOnTheCommandLine;
    // The expected boxes in order, joined by ", ". An empty text means that start-up shows none.
    const char* shown;
};

void PrintTo(const StartUpCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpOrder : public RecoveryAtStartUp, public ::testing::WithParamInterface<StartUpCase> {};

// What start-up shows, in order: the recovery question (answered as given), then the welcome
// text, but only when the editor starts without a map.
TEST_P(StartUpOrder, TheWelcomeFollowsTheRecoveryQuestionAndOnlyWithoutAMap) {
    const StartUpCase& c = GetParam();
    // Without this entry the welcome text isn't held back, so the cases decide whether it appears.
    AppSettings::Open()->remove("NoShowInfo/IDS_INFO_WELCOME");
    if (c.orphan) {
        const std::string path = PathText::FromQt(mapPath);
        CityMap edited;
        ASSERT_TRUE(edited.ReadMapFile(path));
        edited.grid.At(12, 34, 3).lid = 9;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(RecoveryStore(PathText::FromQt(folder))
                        .WriteCopy(RecoveryStore::IdFor(1000001, 1), edited, {},
                                   RecoveryInfo{path, "", 5000, FileIdentity::Of(path)}));
    }
    QStringList shown;
    ModalWatcher<QDialog> user([&](QDialog* d) {
        // Tested first and apart from the rest, as a message box is a QDialog too.
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            shown << "recover?";
            if (auto* button = box->findChild<QPushButton*>(QString::fromLatin1(c.answer)))
                button->click();
            else
                box->close();
        } else if (qobject_cast<CInfoDlg*>(d)) {
            shown << "welcome";
            d->accept();
        } else {
            // An unexpected dialog is noted by its class name, so it fails the comparison and says
            // what it was. Rejecting it lets start-up go on.
            shown << d->metaObject()->className();
            d->reject();
        }
    });
    QStringList arguments{"t7win", "--no-splash"};
    if (c.mapOnTheCommandLine)
        arguments << mapPath;
    ASSERT_TRUE(app->InitInstance(arguments));
    EXPECT_EQ(shown.join(", ").toStdString(), c.shown);
}

// A recovered copy counts as a map, so "recover" leaves out the welcome. "later" leaves the editor
// without one, so the welcome follows, unless the command line names a map.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpOrder,
    ::testing::Values(StartUpCase{"Nothing", false, "", false, "welcome"},
                      StartUpCase{"ACopyLeftForLater", true, "later", false, "recover?, welcome"},
                      StartUpCase{"ACopyRecovered", true, "recover", false, "recover?"},
                      StartUpCase{"AMapOnTheCommandLine", false, "", true, ""},
                      StartUpCase{"ACopyAndAMapOnTheCommandLine", true, "later", true, "recover?"}),
    [](const ::testing::TestParamInfo<StartUpCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

} // namespace
} // namespace t7
