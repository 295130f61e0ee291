// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapDocument.h"

#include "core/document/DocumentEvents.h"
#include "core/document/DocumentUi.h"
#include "core/edit/ClipboardPaste.h"
#include "core/edit/CubeEditMerge.h"
#include "core/edit/FaceTextureEdit.h"
#include "core/edit/FaceTile.h"
#include "core/edit/ObjectDrag.h"
#include "core/edit/ObjectList.h"
#include "core/format/ClipboardBlock.h"
#include "core/format/CompressedLayout.h"
#include "core/format/FileIdentity.h"
#include "core/format/MapFileFormat.h"
#include "core/format/MapFileWriter.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleBuilder.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/ProblemFixtures.h"
#include "fixtures/StyleFixtures.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

namespace t7 {
namespace {

// Plays the user: every question is answered from a queue prepared by the test, and everything
// shown is written to a log in order.
class FakeUi final : public DocumentUi {
public:
    // The dialogs, the boxes, the beep and the progress window all write here, so comparing it
    // with an expected Log checks their order as well as their words. BeginWait and EndWait leave
    // no entry.
    std::vector<std::string> log;
    // In this queue and the next, a nullopt is a dialog that the user cancels. An empty queue is
    // something else: a question the test did not foresee, which Next reports as a failure.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<Answer> yesNoCancelAnswers;
    std::deque<ChangedFileAnswer> overwriteAnswers;
    std::deque<bool> reloadAnswers;
    // What the New Map dialog leaves in its values; unset leaves them as given.
    std::optional<NewMapValues> newMapResult;
    // Whether the New Map dialog is closed with OK, rather than with Cancel or Escape.
    bool newMapAccepted = true;
    // The values as the document offered them, copied before newMapResult replaces them, so that a
    // test can check the defaults apart from the answer.
    std::vector<NewMapValues> newMapGiven;
    // Read by Progress::PollCancel at each poll, so once it is set a save is cancelled the first
    // time it asks.
    bool cancelSave = false;
    // The waits begun and not yet ended. Tests expect 0 after an open or a save, so a path that
    // returns without ending its wait shows up there.
    int waitDepth = 0;
    int waitDepthAtProgress = 0;

    std::optional<std::string> AskOpenPath(const std::string& filter,
                                           const std::string& defaultSuffix,
                                           const std::string& initialPath) override {
        // Logged before the answer is taken, because Next quotes the last log entry when it
        // reports an unexpected question.
        log.push_back("open " + filter + " | " + defaultSuffix + " | " + initialPath);
        return Next(openAnswers, std::optional<std::string>());
    }
    std::optional<std::string> AskSavePath(const std::string& filter,
                                           const std::string& initialPath) override {
        log.push_back("save " + filter + " | " + initialPath);
        return Next(saveAnswers, std::optional<std::string>());
    }
    void Beep() override { log.push_back("beep"); }
    void ShowMessage(const std::string& text, Icon icon) override {
        log.push_back((icon == Icon::Warning ? "warning " : "information ") + text);
    }
    // The short text goes to the log through ShowMessage, so there it looks like any plain box.
    // The long text is kept in details and has to be checked separately.
    void ShowDetailedMessage(const std::string& text, const std::string& more, Icon icon) override {
        ShowMessage(text, icon);
        details.push_back(more);
    }
    std::vector<std::string> details;
    bool AskYesNo(const std::string& text) override {
        log.push_back("yes/no " + text);
        return Next(yesNoAnswers, false);
    }
    Answer AskYesNoCancel(const std::string& text) override {
        log.push_back("yes/no/cancel " + text);
        // An unforeseen question is answered with Cancel, which makes the calling command give up
        // rather than save or throw away the map.
        return Next(yesNoCancelAnswers, Answer::Cancel);
    }
    ChangedFileAnswer AskOverwriteChanged(const std::string& text) override {
        log.push_back("overwrite/save as/cancel " + text);
        return Next(overwriteAnswers, ChangedFileAnswer::Cancel);
    }
    bool AskReload(const std::string& text) override {
        log.push_back("reload/keep " + text);
        return Next(reloadAnswers, false);
    }
    void ShowInformation(int textId) override { log.push_back("info " + std::to_string(textId)); }
    // The values are both what the dialog is given and what it leaves. They are set apart from the
    // result, so a test can have a dialog that changed its values and was still cancelled.
    bool RunNewMapDialog(const CZantStyle&, NewMapValues& values) override {
        log.push_back("new map");
        newMapGiven.push_back(values);
        if (newMapResult)
            values = *newMapResult;
        return newMapAccepted;
    }
    std::unique_ptr<ProgressSink> OpenProgress() override {
        log.push_back("progress open");
        waitDepthAtProgress = waitDepth;
        return std::make_unique<Progress>(*this);
    }
    void BeginWait() override { ++waitDepth; }
    void EndWait() override {
        // Checked before the count goes down, so an EndWait without its BeginWait is reported at
        // the very call that makes the mistake.
        EXPECT_GT(waitDepth, 0) << "wait cursor ended more often than begun";
        --waitDepth;
    }

private:
    // Stands for the progress window. Its destructor writes the log entry, so the log shows
    // whether the window was gone before a later message came. It keeps a reference to the FakeUi,
    // which must therefore outlive it.
    class Progress final : public ProgressSink {
    public:
        explicit Progress(FakeUi& ui) : m_ui(ui) {}
        ~Progress() override { m_ui.log.push_back("progress closed"); }
        void SetMessageLine(const std::string&) override {}
        // Gives the position before the step: 0 from the first call, 1 from the second.
        int Advance() override { return m_position++; }
        bool PollCancel() override { return m_ui.cancelSave; }

    private:
        FakeUi& m_ui;
        int m_position = 0;
    };

    // Takes the next prepared answer from the front of a queue. If there is none, the failure is
    // recorded and the fallback returned, so the code under test still runs to its end. T is
    // deduced from both arguments, so a caller must pass a fallback of the queue's own element
    // type: std::optional<std::string>() compiles, a bare std::nullopt would not.
    template <class T> T Next(std::deque<T>& answers, T otherwise) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << log.back();
            return otherwise;
        }
        // Copied out first, because pop_front destroys the element that front refers to.
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Counts the document's notifications. A test usually notes a count, runs a command and compares.
// Only the latest ViewUpdate is kept, so its fields tell about a command only when that command
// sent the last update.
struct CountingEvents final : DocumentEvents {
    int path = 0, modified = 0, recent = 0, views = 0, mapStyles = 0;
    void PathChanged() override { ++path; }
    void ModifiedChanged() override { ++modified; }
    void RecentFilesChanged() override { ++recent; }
    void MapStylesChanged() override { ++mapStyles; }
    ViewUpdate last;
    void ViewsNeedUpdate(const ViewUpdate& update) override {
        ++views;
        last = update;
    }
};

using Log = std::vector<std::string>;

// Held as std::string so that expected log lines can be put together with +, as in "open " +
// MapFilter.
const std::string MapFilter = MapDocument::MapFilter;
const std::string StyleFilter = MapDocument::StyleFilter;

// Gives each test a document over its own map and style, with a scripted user, counted events and
// a scripted clock. The sample and fixtureStyle are separate objects from the map and style that
// the document works on, so they can serve as the expected state after a load.
class MapDocumentTest : public ::testing::Test {
protected:
    MapDocumentTest() {
        StyleFixtures::Load(fixtureStyle);
        RandomMapShape shape;
        // Follows the fixture style, whose CarModelNumbers turn the car indexes of the sample into
        // model numbers when it is written to a file.
        shape.carModels = int(StyleFixtures::Cars.size());
        sample = RandomMap(7, shape);
        // The number decides the name of the style file that the document looks for beside the
        // map: 3 leads to STYLE003.gry, and 4 to STYLE004.gry in the reload test further down.
        sample.styleNumber = 3;
        // Each reading uses up one prepared value, so the queue also checks how often the time is
        // read. A reading too many fails the test and gives 0, since front and pop_front must not
        // be called on an empty deque.
        doc.SetClock([this] {
            EXPECT_FALSE(clock.empty()) << "clock read more often than expected";
            const uint32_t now = clock.empty() ? 0 : clock.front();
            if (!clock.empty())
                clock.pop_front();
            return now;
        });
        // Enough for one compressed save: a start and an end 10 ms apart, too short for a message
        // about the time. Tests that make more such saves set a new pair before each.
        clock = {0, 10};
    }

    // Writes the sample map (style number 3) as a quick file and the fixture style beside it.
    std::string WriteSampleWithStyle(const std::string& name = "city.cmp") {
        EXPECT_TRUE(StyleFixtures::Write(folder.File("STYLE003.gry")));
        return WriteSample(name);
    }
    // Writes the quick format whatever the extension says, so "city.cmp" holds a quick file here.
    // Opening it works all the same, which means that reading goes by the content of the file and
    // not by its name.
    std::string WriteSample(const std::string& name) {
        std::string path = folder.File(name);
        EXPECT_TRUE(sample.WriteQuick(path, fixtureStyle.CarModelNumbers()));
        return path;
    }
    // The sample as the document holds it after a successful open.
    void OpenSample() {
        // Only the log is cleared afterwards. The event counts include this open, so tests that
        // look at them note the count first and compare with that.
        ASSERT_TRUE(doc.OpenFile(WriteSampleWithStyle()));
        ui.log.clear();
    }

    // A map file begins with its version number, and these four bytes are enough to tell the two
    // formats apart. A file shorter than that gives 0.
    uint32_t VersionOf(const std::string& path) {
        const auto bytes = TempFolder::Read(path);
        uint32_t version = 0;
        if (bytes.size() >= 4)
            std::memcpy(&version, bytes.data(), 4);
        return version;
    }

    TempFolder folder;
    CZantStyle fixtureStyle;
    CityMap sample;
    std::deque<uint32_t> clock;

    CityMap map;
    CZantStyle style;
    FakeUi ui;
    CountingEvents events;
    // Declared last because it is built from references to the members above. Members are
    // destroyed in reverse order, so the document goes first and never holds a reference to a dead
    // object.
    MapDocument doc{map, style, ui, &events};
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(MapDocumentTest, OpenReadsMapAndItsStyleAndBindsCars) {
    const std::string path = WriteSampleWithStyle();
    ASSERT_TRUE(doc.OpenFile(path));

    EXPECT_EQ(ui.log, Log{});
    EXPECT_EQ(map, sample); // car types are indexes again, not the model numbers on disk
    EXPECT_EQ(style.lidTileCount, fixtureStyle.lidTileCount);
    EXPECT_EQ(doc.Path(), path);
    EXPECT_EQ(doc.Title(), "city.cmp");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.RecentFiles(), std::vector<std::string>{path});
    // One update for the whole open, although the map and the style are both replaced.
    EXPECT_EQ(events.views, 1);
    // A load replaces the map and reads the style again: the views redo everything.
    EXPECT_TRUE(events.last.style);
    EXPECT_TRUE(events.last.wholeMap);
    EXPECT_EQ(events.last.ChangedBlocks(), CubeBox::WholeGrid());
    EXPECT_TRUE(events.last.objects);
    // Each BeginWait has had its EndWait, so the wait cursor is not left on after a successful
    // open.
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(MapDocumentTest, ARelativePathIsOpenedFromTheCurrentFolderAndRecordedInFull) {
    const std::string path = WriteSampleWithStyle();
    std::filesystem::create_directory(folder.File("sub"));
    const std::filesystem::path here = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back before the first assertion,
    // because a failing ASSERT_TRUE leaves the test at once, and later tests would otherwise run
    // in the wrong folder.
    std::filesystem::current_path(folder.File("sub"));
    const bool opened = doc.OpenFile("../city.cmp");
    std::filesystem::current_path(here);

    ASSERT_TRUE(opened);
    EXPECT_EQ(map, sample);
    // Opened from the folder "sub", "../city.cmp" must be recorded as the full path of city.cmp,
    // with neither the ".." nor "sub" left in it. Otherwise the same file could stand in the
    // recent list under two names.
    EXPECT_EQ(doc.Path(), path);
    EXPECT_EQ(doc.RecentFiles(), std::vector<std::string>{path});
}

TEST_F(MapDocumentTest, CarsOfModelsTheStyleLacksAreReportedOnceAndSavedUnchanged) {
    // Two cars of a model the fixture style does not have.
    for (int i = 0; i < 2; ++i) {
        MapObject car;
        car.type = 0xEE;
        car.remap = 0x80;
        sample.objects.push_back(car);
    }
    std::vector<uint8_t> models(256);
    for (size_t i = 0; i < models.size(); ++i)
        models[i] = uint8_t(i);
    const std::string path = folder.File("city.t7");
    ASSERT_TRUE(StyleFixtures::Write(folder.File("STYLE003.gry")));
    std::vector<uint8_t> bytes;
    // The fixture style has no car of model 0xEE, so the type bytes of the two cars are put in by
    // hand after the map has been turned into bytes. With 14 bytes to an object and its type at
    // offset 6, k = 0 reaches the last object and k = 1 the one before it.
    ASSERT_TRUE(MapFileWriter::QuickBytes(sample, fixtureStyle.CarModelNumbers(), bytes));
    // The two cars' type bytes on disk: model 0xEE.
    for (size_t k = 0; k < 2; ++k)
        bytes[28 + MapGrid::ByteSize + 14 * (sample.objects.size() - 1 - k) + 6] = 0xEE;
    TempFolder::Write(path, bytes);

    ASSERT_TRUE(doc.OpenFile(path));
    EXPECT_EQ(ui.log, Log{"information 2 cars use car models that this style does not have; they "
                          "are kept unchanged but not drawn."});
    ASSERT_TRUE(doc.FileSave());
    // Byte for byte the same file: the unknown model 0xEE has gone through the load and the save
    // without being replaced by an index or a default.
    EXPECT_TRUE(TempFolder::Read(path) == bytes);
}

TEST_F(MapDocumentTest, OpenCommandAsksForAMapFileAndStopsOnCancel) {
    ui.openAnswers = {std::nullopt};
    EXPECT_FALSE(doc.FileOpen());
    EXPECT_EQ(ui.log, Log{"open " + MapFilter + " |  | "});
    // The command stopped at the dialog, so the views have nothing to draw again.
    EXPECT_EQ(events.views, 0);

    const std::string path = WriteSampleWithStyle();
    ui.openAnswers = {path};
    EXPECT_TRUE(doc.FileOpen());
    EXPECT_EQ(doc.Path(), path);
}

TEST_F(MapDocumentTest, UnreadableMapSaysWhereAndWhyAndKeepsThePreviousMapWithoutAStyle) {
    const std::string path = folder.File("broken.cmp");
    // Three bytes are not even enough for the version number at the start of a map file, so the
    // read must fail.
    TempFolder::Write(path, {1, 2, 3});
    // Marks the map with values of its own, so the comparison with before would notice if the
    // failed read or the new map wrote into it.
    map.styleNumber = 9;
    map.grid.At(1, 2, 3).lid = 4;
    const CityMap before = map;

    EXPECT_FALSE(doc.OpenFile(path));

    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_EQ(ui.log[0], "beep");
    const std::string head = "warning There was an error loading " + path + "!\n";
    EXPECT_EQ(ui.log[1].substr(0, head.size()), head);
    EXPECT_GT(ui.log[1].size(), head.size()) << "the reader's reason is missing";
    // No style yet, so the new map leaves everything alone.
    EXPECT_EQ(map, before);
    EXPECT_EQ(doc.Path(), "");
    // The views are told once even though the map is the same, because the failed open goes on
    // into a new document.
    EXPECT_EQ(events.views, 1);
}

TEST_F(MapDocumentTest, UnreadableMapAfterAnOpenMakesANewMapWithTheLoadedStyle) {
    OpenSample();
    // Assigning {} empties the optional; it does not store a NewMapValues full of zeros. The
    // dialog thus leaves the values it was given, and the new map is filled with the defaults.
    ui.newMapResult = {};
    EXPECT_FALSE(doc.OpenFile(folder.File("missing.cmp")));

    // The beep and the warning come first, then the New Map dialog. The dialog can appear because
    // the style of the sample is still loaded.
    ASSERT_EQ(ui.log.size(), 3u);
    EXPECT_EQ(ui.log[2], "new map");
    ASSERT_EQ(ui.newMapGiven.size(), 1u);
    EXPECT_EQ(ui.newMapGiven[0].blocks, 3);
    EXPECT_EQ(ui.newMapGiven[0].floorLevel, 3);
    EXPECT_EQ(ui.newMapGiven[0].tile, 8);
    EXPECT_TRUE(map.objects.empty());
    // Floor level 3 puts the blocks into the layer just below it, z = 2, and the lid with tile 8
    // into z = 3.
    EXPECT_EQ(map.grid.At(10, 20, 2).BlockType(), 3);
    EXPECT_EQ(map.grid.At(10, 20, 3).lid, 8);
    EXPECT_EQ(map.styleNumber, 3);
    EXPECT_EQ(doc.Path(), "");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, MissingStyleAskedAboutAndNoGivesUp) {
    const std::string path = WriteSample("city.cmp");
    const std::string stylePath = folder.File("STYLE003.gry");
    // Answers the question about another style with No, so no open dialog may follow; its queue is
    // empty and would fail the test.
    ui.yesNoAnswers = {false};

    EXPECT_FALSE(doc.OpenFile(path));

    EXPECT_EQ(ui.log, (Log{"beep", "yes/no There was an error loading the style file " + stylePath +
                                       " - Do you want to select another?"}));
    // The map is the file's, unbound; the empty style keeps the new map from touching it.
    EXPECT_EQ(map.grid, sample.grid);
    EXPECT_EQ(style.lidTileCount, 0);
    EXPECT_EQ(doc.Path(), "");
    // An open counts for the recent list only once the style is loaded as well, so a map given up
    // at this point leaves no entry.
    EXPECT_TRUE(doc.RecentFiles().empty());
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(MapDocumentTest, ChosenStyleThatFailsAsksAgainWithItsOwnPath) {
    const std::string path = WriteSample("city.cmp");
    const std::string first = folder.File("STYLE003.gry");
    const std::string second = folder.File("other.gry");
    const std::string good = folder.File("good.gry");
    ASSERT_TRUE(StyleFixtures::Write(good));
    // Two rounds are needed: STYLE003.gry is missing beside the map, then the chosen other.gry is
    // missing too, and only good.gry can be loaded.
    ui.yesNoAnswers = {true, true};
    ui.openAnswers = {second, good};

    EXPECT_TRUE(doc.OpenFile(path));

    const auto question = [](const std::string& p) {
        return "yes/no There was an error loading the style file " + p +
               " - Do you want to select another?";
    };
    // Each question names the style that failed last, and the dialog after it starts from the same
    // path. The second round therefore speaks of other.gry and not of STYLE003.gry again.
    EXPECT_EQ(ui.log,
              (Log{"beep", question(first), "open " + StyleFilter + " | GRY | " + first, "beep",
                   question(second), "open " + StyleFilter + " | GRY | " + second}));
    EXPECT_EQ(map, sample);
    EXPECT_EQ(doc.Path(), path);
}

TEST_F(MapDocumentTest, CancelledStyleDialogGivesUp) {
    OpenSample();
    ui.newMapResult = {};
    // The style is still loaded in memory and only its file goes, so this shows that an open reads
    // the style again instead of keeping the one it has.
    std::filesystem::remove(folder.File("STYLE003.gry"));
    ui.yesNoAnswers = {true};
    ui.openAnswers = {std::nullopt};

    EXPECT_FALSE(doc.OpenFile(folder.File("city.cmp")));
    // The beep, the question and the open dialog. A New Map dialog would be a fourth entry.
    ASSERT_EQ(ui.log.size(), 3u);
    EXPECT_EQ(ui.log[2].substr(0, 5), "open ");
    // The failed load emptied the style, so no New Map dialog follows.
    EXPECT_EQ(doc.Path(), "");
}

// --- The style each map had --------------------------------------------------------------------

std::set<std::string> FilesIn(const std::string& dir) {
    // A directory_iterator gives its entries in no defined order, so the names go into a set that
    // can be compared with an expected one.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(MapDocumentTest, AMapWhoseFolderLacksItsStyleOpensWithTheOneItHadWithoutAsking) {
    const std::string path = WriteSample("city.cmp");
    const std::string beside = folder.File("STYLE003.gry");
    const std::string other = folder.File("styles/other.gry");
    std::filesystem::create_directory(folder.File("styles"));
    ASSERT_TRUE(StyleFixtures::Write(other));
    const auto question = "yes/no There was an error loading the style file " + beside +
                          " - Do you want to select another?";

    ui.yesNoAnswers = {true};
    ui.openAnswers = {other};
    ASSERT_TRUE(doc.OpenFile(path));
    EXPECT_EQ(ui.log, (Log{"beep", question, "open " + StyleFilter + " | GRY | " + beside}));
    // The style the user picked is now tied to the path of this map, and the change is announced
    // once so that it can be stored.
    EXPECT_EQ(doc.MapStyles().StyleFor(path), other);
    EXPECT_EQ(events.mapStyles, 1);

    ui.log.clear();
    // No answers are queued, so any question would fail the test. There is no beep either: a
    // missing file beside the map is no error as long as the remembered style loads.
    ASSERT_TRUE(doc.OpenFile(path));
    EXPECT_EQ(ui.log, Log{});
    EXPECT_EQ(doc.StylePath(), other);
    EXPECT_EQ(map, sample);
    EXPECT_EQ(events.mapStyles, 1) << "nothing new to remember";

    // The style beside the map still comes first once it is there.
    ASSERT_TRUE(StyleFixtures::Write(beside));
    ASSERT_TRUE(doc.OpenFile(path));
    EXPECT_EQ(doc.StylePath(), beside);
    // The style in use takes the place of the remembered one. That is why removing this file below
    // leaves nothing to fall back on, although styles/other.gry is still there.
    EXPECT_EQ(doc.MapStyles().StyleFor(path), beside);

    // A remembered style that is gone too: asked as before.
    std::filesystem::remove(beside);
    ui.log.clear();
    ui.yesNoAnswers = {false};
    EXPECT_FALSE(doc.OpenFile(path));
    EXPECT_EQ(ui.log, (Log{"beep", question}));
}

TEST_F(MapDocumentTest, SaveAsIntoAFolderWithoutTheStyleOffersToCopyIt) {
    OpenSample();
    std::filesystem::create_directory(folder.File("yes"));
    std::filesystem::create_directory(folder.File("no"));
    const std::string question = "yes/no The style file STYLE003.gry is not in this folder. Copy "
                                 "it here so that the map opens with it?";
    const std::string saveDialog = "save " + MapFilter + " | ";

    ui.saveAnswers = {folder.File("yes/a.t7")};
    ui.yesNoAnswers = {true};
    ASSERT_TRUE(doc.FileSaveAs());
    // The question about the style comes after the save dialog, since only the chosen folder tells
    // whether a style file is missing there.
    EXPECT_EQ(ui.log, (Log{"info 61450", saveDialog + folder.File("city.cmp"), question}));
    EXPECT_TRUE(TempFolder::Read(folder.File("yes/STYLE003.gry")) == StyleFixtures::Bytes());
    // The copy is now the style of this map, not the file from which the style was first loaded.
    EXPECT_EQ(doc.MapStyles().StyleFor(folder.File("yes/a.t7")), folder.File("yes/STYLE003.gry"));

    ui.log.clear();
    ui.saveAnswers = {folder.File("no/b.t7")};
    ui.yesNoAnswers = {false};
    ASSERT_TRUE(doc.FileSaveAs());
    EXPECT_EQ(ui.log, (Log{"info 61450", saveDialog + folder.File("yes/a.t7"), question}));
    // Answering No adds no file here, and the next check shows that the folder of the map holds
    // nothing but the map.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"STYLE003.gry", "city.cmp", "no", "yes"}));
    EXPECT_EQ(FilesIn(folder.File("no")), std::set<std::string>{"b.t7"});
    // Left where it was, the style is remembered for the map, which so opens without a question.
    EXPECT_EQ(doc.MapStyles().StyleFor(folder.File("no/b.t7")), folder.File("STYLE003.gry"));

    // Beside a style of that name, or by Save, nothing is asked.
    ui.log.clear();
    // The folder "yes" has had its STYLE003.gry since the first save, so this save has nothing to
    // offer.
    ui.saveAnswers = {folder.File("yes/c.t7")};
    ASSERT_TRUE(doc.FileSaveAs());
    doc.SetModified(true);
    // A plain Save goes to the known path and shows neither the information nor a dialog.
    ASSERT_TRUE(doc.FileSave());
    EXPECT_EQ(ui.log, (Log{"info 61450", saveDialog + folder.File("no/b.t7")}));
}

TEST_F(MapDocumentTest, AStyleThatCannotBeCopiedSaysWhyAndTheMapStaysSaved) {
    OpenSample();
    std::filesystem::create_directory(folder.File("sub"));
    std::filesystem::remove(folder.File("STYLE003.gry")); // gone since it was loaded
    ui.saveAnswers = {folder.File("sub/a.t7")};
    ui.yesNoAnswers = {true};
    // The map is already written when the copy fails. The command therefore reports success, and
    // the path and the modified mark follow the new file.
    EXPECT_TRUE(doc.FileSaveAs());
    // The information, the save dialog, the question, the beep and the warning.
    ASSERT_EQ(ui.log.size(), 5u);
    EXPECT_EQ(ui.log[3], "beep");
    const std::string head =
        "warning There was an error copying the style file to " + folder.File("sub/STYLE003.gry");
    EXPECT_EQ(ui.log[4].substr(0, head.size()), head);
    EXPECT_EQ(doc.Path(), folder.File("sub/a.t7"));
    EXPECT_FALSE(doc.IsModified());
    // The failed copy leaves no empty or partial style file behind. Such a file would be found
    // beside the map at the next open.
    EXPECT_EQ(FilesIn(folder.File("sub")), std::set<std::string>{"a.t7"});
}

TEST_F(MapDocumentTest, StyleReaderMessagesAreShownAndTheOpenGoesOn) {
    WriteSample("city.cmp");
    auto bytes = StyleFixtures::Bytes();
    bytes.resize(100);
    TempFolder::Write(folder.File("STYLE003.gry"), bytes);

    // Complaints of the style reader are only shown. They do not make the open fail, unlike a
    // style file that is missing.
    EXPECT_TRUE(doc.OpenFile(folder.File("city.cmp")));
    ASSERT_FALSE(ui.log.empty());
    // The cut file has lost its cars, which the last box reports.
    EXPECT_TRUE(ui.log.back().ends_with("cars use car models that this style does not have; "
                                        "they are kept unchanged but not drawn."))
        << ui.log.back();
    // The box about the cars is information, not a warning, and comes last. With it gone, each
    // entry left must be a warning from the style reader.
    ui.log.pop_back();
    ASSERT_FALSE(ui.log.empty());
    for (const auto& entry : ui.log)
        EXPECT_EQ(entry.substr(0, 8), "warning ") << entry;
}

TEST_F(MapDocumentTest, ManyStyleMessagesShowThreeBoxesAndGatherTheRestIntoOne) {
    WriteSample("city.cmp");
    // A cut file, and one whose every sprite has too many deltas (a message for each).
    std::vector<uint8_t> cut = StyleFixtures::Bytes();
    cut.resize(100);
    StyleBuilder builder = StyleFixtures::Builder();
    for (auto& spriteClass : builder.spriteClasses)
        for (auto& sprite : spriteClass)
            sprite.deltas.resize(25, {1, 2});
    // The largest number of messages that either file caused, checked at the end. Without that
    // check the test could pass with files that never reach the gathering.
    size_t most = 0;
    for (const std::vector<uint8_t>& bytes : {cut, builder.Build()}) {
        // What the reader says of this file, shown without any gathering.
        CZantStyle probe;
        // The expected messages come from the style reader itself, run on the same bytes, so the
        // test holds whatever their wording and number are.
        CollectingMessages said;
        probe.LoadBytes(bytes, said);
        TempFolder::Write(folder.File("STYLE003.gry"), bytes);

        // The log and the details are cleared for each file, since the checks below use positions
        // counted from 0.
        ui.log.clear();
        ui.details.clear();
        EXPECT_TRUE(doc.OpenFile(folder.File("city.cmp")));
        const size_t n = said.messages.size();
        most = std::max(most, n);
        // A style that lost its cars is followed by the box that says so.
        if (!ui.log.empty() && ui.log.back().starts_with("information "))
            ui.log.pop_back();
        // Up to three messages get a box each and the rest share one more: n = 3 gives 3 entries,
        // n = 4 gives 4, and n = 10 still gives 4.
        ASSERT_EQ(ui.log.size(), std::min<size_t>(n, 3) + (n > 3 ? 1 : 0)) << n;
        for (size_t i = 0; i < std::min<size_t>(n, 3); ++i)
            EXPECT_EQ(ui.log[i], "warning " + said.messages[i]);
        if (n > 3) {
            // The count is of the messages without a box of their own, so n = 4 reads "1 more
            // problem" and n = 10 reads "7 more problems".
            EXPECT_EQ(ui.log[3], "warning " + std::to_string(n - 3) +
                                     (n == 4 ? " more problem" : " more problems") +
                                     " in this style file");
            // The messages from the fourth on, in the order of the reader. Each ends with a line
            // break, the last one included.
            std::string expected;
            for (size_t i = 3; i < n; ++i)
                expected += said.messages[i] + "\n";
            ASSERT_EQ(ui.details.size(), 1u);
            EXPECT_EQ(ui.details[0], expected);
        } else {
            // With three messages or fewer nothing is gathered, so no detailed box may open.
            EXPECT_TRUE(ui.details.empty());
        }
    }
    // More than four, so at least two messages were gathered in one box and the plural wording was
    // compared too.
    EXPECT_GT(most, 4u) << "some file must say more than three things";
}

// --- Saving ----------------------------------------------------------------------------------

TEST_F(MapDocumentTest, ExtensionOfTheFileNameAloneChoosesTheFormat) {
    // The document works on these same map and style objects, so filling them directly gives it
    // something to save without opening a file first.
    StyleFixtures::Load(style);
    map = sample;
    // The letter case of the extension does not matter, and anything other than T7 gives the
    // compressed format. In the last name the only dot stands before the last backslash, in the
    // folder part of a Windows path, so the name has no extension.
    const std::pair<const char*, bool> cases[] = {
        {"city.T7", true},
        {"city.t7", true},
        {"CITY.T7", true},
        {"city.cmp", false},
        {"city.map", false},
        {"city", false},
        {"C:\\maps.old\\city", false},
    };
    for (const auto& [name, quick] : cases) {
        ui.log.clear();
        // A new pair of times for each pass. Quick saves read no clock, so the assignment also
        // drops values that were not used.
        clock = {0, 10};
        const std::string path = folder.File(name);
        ASSERT_TRUE(doc.SaveDocument(path)) << name;
        EXPECT_EQ(VersionOf(path),
                  quick ? MapFileFormat::QuickVersion : MapFileFormat::CompressedVersion)
            << name;
        // Only the compressed format shows the progress window; a quick save leaves no entry at
        // all.
        EXPECT_EQ(ui.log, (quick ? Log{} : Log{"progress open", "progress closed"})) << name;
        CityMap back;
        ASSERT_TRUE(back.ReadMapFile(path)) << name;
        // In the file a car holds its model number. Binding turns it back into an index into the
        // cars of the style, which is what the map in memory has.
        back.BindCars(style.CarModelNumbers());
        EXPECT_EQ(back, map) << name;
    }
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(MapDocumentTest, SlowCompressedSaveReportsWholeSecondsAfterTheWindowCloses) {
    map = sample;
    struct Case {
        uint32_t start, end;
        const char* message; // null: none
    };
    // A message needs more than 5000 ms: 1000 to 6000 gives none, 1000 to 6001 gives one. Seconds
    // are cut off, not rounded, so 5999 ms reads 5, and 61000 ms stays 61 seconds. When the clock
    // wraps, the unsigned difference is still right: 0x00000F00 - 0xFFFFF000 is 0x1F00, or 7936
    // ms. A signed or wider subtraction would break these cases.
    const Case cases[] = {
        {1000, 6000, nullptr},
        {1000, 6001, "Saving Complete\nTime: 5 seconds"},
        {0, 5999, "Saving Complete\nTime: 5 seconds"},
        {0, 61000, "Saving Complete\nTime: 61 seconds"},
        {0xFFFFF000u, 0x00000F00u, "Saving Complete\nTime: 7 seconds"}, // 7936 ms over the wrap
        {0xFFFFFF00u, 0x00001000u, nullptr},                            // 4352 ms over the wrap
    };
    for (const auto& c : cases) {
        ui.log.clear();
        clock = {c.start, c.end};
        ASSERT_TRUE(doc.SaveDocument(folder.File("city.cmp")));
        Log expected{"progress open", "progress closed"};
        if (c.message)
            expected.push_back(std::string("information ") + c.message);
        EXPECT_EQ(ui.log, expected) << c.start << ".." << c.end;
        // Both values are used up, so the save reads the clock exactly twice, at its start and at
        // its end.
        EXPECT_TRUE(clock.empty());
    }
}

TEST_F(MapDocumentTest, CancelledSaveKeepsPathModifiedMarkAndDisk) {
    OpenSample();
    const std::string original = folder.File("city.cmp");
    const auto originalBytes = TempFolder::Read(original);
    // The names in the folder before the saves, so that a temporary file left by a cancelled save
    // would be noticed.
    const auto entries = folder.Entries();
    doc.SetModified(true);
    ui.cancelSave = true;

    ui.saveAnswers = {folder.File("copy.cmp")};
    EXPECT_FALSE(doc.FileSaveAs());
    // This Save has a path and may not ask for one. With the queue empty, a dialog would fail the
    // test.
    ui.saveAnswers = {};
    // Replaces whatever the first cancelled save has left of its times.
    clock = {0, 10};
    EXPECT_FALSE(doc.FileSave());

    // Neither save adds a beep or a warning after its window closes: cancelling is the user's
    // choice and not an error.
    EXPECT_EQ(ui.log, (Log{"info 61450", "save " + MapFilter + " | " + original, "progress open",
                           "progress closed", "progress open", "progress closed"}));
    EXPECT_EQ(doc.Path(), original);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(folder.Entries(), entries);
    // The save was stopped part of the way, yet the old file is complete, so new bytes must not
    // reach it before the save is sure to finish.
    EXPECT_EQ(TempFolder::Read(original), originalBytes);
    EXPECT_EQ(doc.RecentFiles(), std::vector<std::string>{original});
}

TEST_F(MapDocumentTest, FailedSaveSaysWhyAndChangesNothing) {
    OpenSample();
    doc.SetModified(true);
    const auto entries = folder.Entries();
    // One name for each format, as the quick and the compressed save fail in different writers but
    // must report it alike.
    for (const char* name : {"city.t7", "city.cmp"}) {
        ui.log.clear();
        clock = {0, 10};
        // The folder does not exist, so neither writer can create its file.
        const std::string target = folder.File("no such folder/") + name;
        ui.saveAnswers = {target};
        EXPECT_FALSE(doc.FileSaveAs()) << name;

        // The information, the save dialog, the beep and the warning. The two checks below count
        // from the end of the log, so entries of a progress window in between do not disturb them.
        ASSERT_GE(ui.log.size(), 4u) << name;
        EXPECT_EQ(ui.log[ui.log.size() - 2], "beep") << name;
        const std::string head = "warning There was an error saving the map!\n";
        EXPECT_EQ(ui.log.back().substr(0, head.size()), head) << name;
        EXPECT_GT(ui.log.back().size(), head.size()) << "the writer's reason is missing";
    }
    EXPECT_EQ(doc.Path(), folder.File("city.cmp"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(folder.Entries(), entries);
    // Still only the file that was opened: a target that could not be written does not enter the
    // recent list.
    EXPECT_EQ(doc.RecentFiles().size(), 1u);
}

TEST_F(MapDocumentTest, ACompressedSaveOfTooManyBlocksSaysSoBeforeThePasses) {
    OpenSample();
    // Asks for one distinct block more than the compressed format can hold, the smallest number
    // that has to be refused.
    map.grid = ProblemFixtures::WithDistinctBlocks(CompressedLayout::MaxFileBlocks + 1).grid;
    doc.SetModified(true);
    // With no times prepared, any reading of the clock fails the test.
    clock.clear(); // no time is taken: the save does not start
    ui.saveAnswers = {folder.File("big.cmp")};
    EXPECT_FALSE(doc.FileSaveAs());
    // No progress entry stands between the dialog and the beep, so the number of blocks is checked
    // before the window opens.
    EXPECT_EQ(ui.log,
              (Log{"info 61450", "save " + MapFilter + " | " + folder.File("city.cmp"), "beep",
                   "warning There was an error saving the map!\n" +
                       CompressedLayout::TooManyBlocksReason(65537)}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("big.cmp")));
    EXPECT_TRUE(doc.IsModified());

    // The quick format holds any number of blocks.
    ui.log.clear();
    ui.saveAnswers = {folder.File("big.t7")};
    EXPECT_TRUE(doc.FileSaveAs());
    // The dialog starts from city.cmp again, since the refused save did not change the path of the
    // document.
    EXPECT_EQ(ui.log, (Log{"info 61450", "save " + MapFilter + " | " + folder.File("city.cmp")}));
}

TEST_F(MapDocumentTest, SaveAsOffersItsInformationEveryTimeButSaveWithAPathDoesNot) {
    map = sample;
    const std::string a = folder.File("a.t7");
    const std::string b = folder.File("b.t7");

    // Each save dialog gets its own answer just before the command. A leftover or missing answer
    // would point to a command that asked too seldom or too often.
    ui.saveAnswers = {a};
    EXPECT_TRUE(doc.FileSave()); // no path yet: behaves as Save As
    ui.saveAnswers = {b};
    EXPECT_TRUE(doc.FileSaveAs());
    ui.saveAnswers = {std::nullopt};
    EXPECT_FALSE(doc.FileSaveAs());
    doc.SetModified(true);
    EXPECT_TRUE(doc.FileSave());

    // Three pairs for four commands: the last Save knows the path b.t7 and asks nothing. Each
    // dialog starts from the path of that moment, which is none at first, then a.t7, then b.t7.
    EXPECT_EQ(ui.log, (Log{"info 61450", "save " + MapFilter + " | ", "info 61450",
                           "save " + MapFilter + " | " + a, "info 61450",
                           "save " + MapFilter + " | " + b}));
    EXPECT_EQ(doc.Path(), b);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(VersionOf(a), MapFileFormat::QuickVersion);
}

// --- Unsaved changes and new maps ------------------------------------------------------------

TEST_F(MapDocumentTest, SaveModifiedFollowsTheAnswer) {
    using A = DocumentUi::Answer;
    // One run of SaveModified. Its result tells the caller whether it may go on and replace the
    // map, and modifiedAfter whether the mark is still set then.
    struct Case {
        const char* name;
        bool withPath;
        bool modified;
        std::optional<A> answer;           // none: no question expected
        std::optional<std::string> saveAs; // answer of the Save As dialog, if one is expected
        bool result;
        bool modifiedAfter;
    };
    // The same value as the {} in other rows. The name marks the one row in which the save dialog
    // is shown and cancelled.
    const std::optional<std::string> cancelled;
    // No lets the caller go on and leaves the mark set, as SaveModified itself throws nothing
    // away. Yes counts only if the save succeeds: a cancelled or failed Save As gives false, and
    // the changes stay in the map.
    const Case cases[] = {
        {"unmodified", true, false, std::nullopt, {}, true, false},
        {"no", true, true, A::No, {}, true, true},
        {"cancel", true, true, A::Cancel, {}, false, true},
        {"yes saves", true, true, A::Yes, {}, true, false},
        {"yes, Save As cancelled", false, true, A::Yes, cancelled, false, true},
        {"yes, Save As fails", false, true, A::Yes, folder.File("none/x.t7"), false, true},
        {"yes, Save As saves", false, true, A::Yes, folder.File("new.t7"), true, false},
    };
    map = sample;
    for (const auto& c : cases) {
        if (c.withPath) {
            ui.saveAnswers = {folder.File("city.t7")};
            ASSERT_TRUE(doc.FileSaveAs());
        } else {
            doc.NewDocument(); // forgets the path; the empty style leaves the map alone
        }
        // Set after the path is prepared, because the Save As above clears the mark.
        doc.SetModified(c.modified);
        ui.log.clear();
        if (c.answer)
            ui.yesNoCancelAnswers = {*c.answer};
        if (!c.withPath && c.answer == A::Yes)
            ui.saveAnswers = {c.saveAs};

        EXPECT_EQ(doc.SaveModified(), c.result) << c.name;
        EXPECT_EQ(doc.IsModified(), c.modifiedAfter) << c.name;
        // Only the first entry is compared, since a save can add its own entries after the
        // question. A document without a path appears in the question under the title "T7Win".
        if (c.answer)
            EXPECT_EQ(ui.log.at(0), std::string("yes/no/cancel Save changes to ") +
                                        (c.withPath ? "city.t7" : "T7Win") + "?")
                << c.name;
        else
            EXPECT_EQ(ui.log, Log{}) << c.name;
        // An answer left in a queue would mean that an expected question was never asked.
        EXPECT_TRUE(ui.yesNoCancelAnswers.empty() && ui.saveAnswers.empty()) << c.name;
    }
}

TEST_F(MapDocumentTest, CancelledQuestionKeepsTheMapOnNewAndOpen) {
    OpenSample();
    doc.SetModified(true);
    // One Cancel for each of the two commands below, both of which ask before they touch the map.
    ui.yesNoCancelAnswers = {DocumentUi::Answer::Cancel, DocumentUi::Answer::Cancel};
    const int views = events.views;

    EXPECT_FALSE(doc.FileNew());
    EXPECT_FALSE(doc.OpenFile(folder.File("city.cmp")));

    EXPECT_EQ(ui.log.size(), 2u);
    EXPECT_EQ(map, sample);
    EXPECT_TRUE(doc.IsModified());
    // No update at all, so both commands stopped at the question.
    EXPECT_EQ(events.views, views);
}

TEST_F(MapDocumentTest, NewMapFillsWithWhateverTheDialogLeaves) {
    OpenSample();
    doc.SetModified(true);
    ui.yesNoCancelAnswers = {DocumentUi::Answer::No};
    // Blocks of type 2, floor level 1 and tile 300. The tile does not fit into the byte of a lid,
    // so only its low eight bits remain: 300 - 256 = 44.
    ui.newMapResult = DocumentUi::NewMapValues{2, 1, 300};
    const int views = events.views;

    EXPECT_TRUE(doc.FileNew());

    EXPECT_EQ(ui.log, (Log{"yes/no/cancel Save changes to city.cmp?", "new map"}));
    Block road, lid;
    road.SetBlockType(2);
    lid.lid = 44; // 300 & 255
    for (int z = 0; z < MapGrid::Layers; ++z) {
        // Floor level 1 leaves a single layer of blocks at z = 0 with the lid above it at z = 1.
        // The layers higher up must be empty, which also shows that nothing of the sample is left.
        const Block expected = z == 0 ? road : z == 1 ? lid : Block{};
        // This and the next line test opposite corners of the grid, so a fill that stops short at
        // either edge is noticed.
        EXPECT_EQ(map.grid.At(0, 0, z), expected) << z;
        EXPECT_EQ(map.grid.At(255, 255, z), expected) << z;
    }
    EXPECT_TRUE(map.objects.empty());
    EXPECT_EQ(map.styleNumber, 3);
    EXPECT_EQ(doc.Path(), "");
    EXPECT_EQ(doc.Title(), "T7Win");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(events.views, views + 1);
    // A new map keeps the style: its images stay uploaded.
    EXPECT_FALSE(events.last.style);
    EXPECT_TRUE(events.last.wholeMap);
    EXPECT_EQ(events.last.ChangedBlocks(), CubeBox::WholeGrid());
    EXPECT_TRUE(events.last.objects);
}

TEST_F(MapDocumentTest, NewMapCancelledLeavesTheMapAsItWas) {
    OpenSample();
    MapEdit edit;
    // The xor changes the lid whatever the sample holds there. An assigned value might already be
    // in place, and the edit would then change nothing.
    edit.ChangeBlocks(map.grid, CubeBox::Cube(4, 9, 2))[0].lid ^= 0x0F;
    ASSERT_TRUE(doc.Apply(std::move(edit), "Texture Change"));
    const CityMap edited = map;
    const std::string path = doc.Path();
    // No gets past the question without saving, so it is the New Map dialog that stops the
    // command.
    ui.yesNoCancelAnswers = {DocumentUi::Answer::No};
    ui.newMapResult = DocumentUi::NewMapValues{2, 1, 300};
    ui.newMapAccepted = false;
    // These counts must stand still: nothing may be announced to the views or the title before the
    // dialog is accepted.
    const int views = events.views, marks = events.modified, paths = events.path;

    EXPECT_FALSE(doc.FileNew());

    EXPECT_EQ(ui.log, (Log{"yes/no/cancel Save changes to city.cmp?", "new map"}));
    EXPECT_EQ(map, edited);
    EXPECT_EQ(doc.Path(), path);
    EXPECT_TRUE(doc.IsModified());
    // The history is still there, so the edit made before the cancelled command can be undone.
    EXPECT_EQ(doc.UndoName(), "Texture Change");
    EXPECT_EQ(events.views, views);
    EXPECT_EQ(events.modified, marks);
    EXPECT_EQ(events.path, paths);
}

TEST_F(MapDocumentTest, AfterAFailedOpenACancelledNewMapStillFillsWithTheDefaults) {
    OpenSample();
    // Values that must not be used, since the dialog is cancelled. Had they been taken, the blocks
    // would lie in z = 0 and the lid in z = 1.
    ui.newMapResult = DocumentUi::NewMapValues{2, 1, 300};
    ui.newMapAccepted = false;
    EXPECT_FALSE(doc.OpenFile(folder.File("missing.cmp")));
    // The map read is gone either way: a new map takes its place, with the values as they
    // stood before the dialog.
    Block pavement, lid;
    pavement.SetBlockType(NewMapDefaultBlocks);
    lid.lid = NewMapDefaultTile;
    for (int z = 0; z < MapGrid::Layers; ++z) {
        // The blocks fill the layer just below the floor level and the lid lies on the floor level
        // itself. With the default level 3 these are z = 2 and z = 3.
        const Block expected = z == NewMapDefaultFloorLevel - 1 ? pavement
                               : z == NewMapDefaultFloorLevel   ? lid
                                                                : Block{};
        EXPECT_EQ(map.grid.At(17, 200, z), expected) << z;
    }
    EXPECT_EQ(doc.Path(), "");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, NewMapWithoutAStyleShowsNoDialogAndKeepsTheMap) {
    map = sample;
    // True although no dialog appears: without a style there is nothing to choose, and the command
    // counts as done.
    EXPECT_TRUE(doc.FileNew());
    EXPECT_EQ(ui.log, Log{});
    EXPECT_EQ(map, sample);
    EXPECT_EQ(events.views, 1);
}

// --- Recent files ----------------------------------------------------------------------------

TEST_F(MapDocumentTest, RecentFilesKeepFourMostRecentFirstWithoutRepeats) {
    map = sample;
    // After a to e the list reads e, d, c, b, as a.t7 has dropped off the end. Saving c.t7 again
    // moves it to the front and gives c, e, d, b.
    for (const char* name : {"a.t7", "b.t7", "c.t7", "d.t7", "e.t7", "c.t7"}) {
        ui.saveAnswers = {folder.File(name)};
        ASSERT_TRUE(doc.FileSaveAs());
    }
    const std::vector<std::string> expected{folder.File("c.t7"), folder.File("e.t7"),
                                            folder.File("d.t7"), folder.File("b.t7")};
    EXPECT_EQ(doc.RecentFiles(), expected);

    // Saving to the most recent file again changes nothing.
    const int changes = events.recent;
    EXPECT_TRUE(doc.FileSave());
    EXPECT_EQ(events.recent, changes);

    // Four entries have the indexes 0 to 3, so 4 and -1 lie just outside on either side. Both are
    // refused without opening anything.
    EXPECT_FALSE(doc.OpenRecentFile(4));
    EXPECT_FALSE(doc.OpenRecentFile(-1));
    // The maps have style number 3, and opening one needs that style, which the saves above did
    // not.
    ASSERT_TRUE(StyleFixtures::Write(folder.File("STYLE003.gry")));
    // The last entry of the list, b.t7. Opening it brings it to the front.
    EXPECT_TRUE(doc.OpenRecentFile(3));
    EXPECT_EQ(doc.Path(), folder.File("b.t7"));
    EXPECT_EQ(doc.RecentFiles().front(), folder.File("b.t7"));
}

TEST_F(MapDocumentTest, RecentListFromTheSettingsDropsEmptyAndRepeatedEntries) {
    // Blank and repeated entries are dropped before the limit of four is applied. Cutting to four
    // entries first would leave only a.cmp and b.cmp.
    doc.SetRecentFiles({"/m/a.cmp", "", "/m/b.cmp", "/m/a.cmp", "/m/c.cmp", "/m/d.cmp", "/m/e"});
    EXPECT_EQ(doc.RecentFiles(),
              (std::vector<std::string>{"/m/a.cmp", "/m/b.cmp", "/m/c.cmp", "/m/d.cmp"}));
    // No event, because the list comes from the caller and storing it again would be pointless.
    EXPECT_EQ(events.recent, 0);
}

// --- Undo and Redo ---------------------------------------------------------------------------

struct UndoCase {
    const char* name; // the step's name, as the window applying the edit gives it
    // Builds the edit from the map as it is, as the window making it does.
    std::function<MapEdit(const CityMap&)> edit;
};

// Shows the name of the step when a case fails, as a struct holding a std::function has no
// readable form of its own.
void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class MapDocumentUndoTest : public MapDocumentTest,
                            public ::testing::WithParamInterface<UndoCase> {};

// Every kind of edit the windows make is one step that takes the whole map back to what it was,
// pass-through sections and all, and makes it again.
TEST_P(MapDocumentUndoTest, UndoRestoresTheWholeMapAndRedoMakesTheEditAgain) {
    OpenSample();
    const CityMap before = map;
    // The edit is built from the map as it stands at this moment, since it records what it
    // replaces as well as what it writes.
    ASSERT_TRUE(doc.Apply(GetParam().edit(map), GetParam().name));
    const CityMap after = map;
    ASSERT_FALSE(after == before) << "the case must change the map";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_EQ(doc.UndoName(), GetParam().name);

    const int views = events.views;
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(map, before);
    EXPECT_FALSE(doc.IsModified()) << "back at the state loaded";
    EXPECT_EQ(events.views, views + 1);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.RedoName(), GetParam().name);
    // An undo with nothing to take back returns false and sends no update. The count after the
    // redo below is views + 2, one for each step that was really made.
    EXPECT_FALSE(doc.Undo());

    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(map, after);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(events.views, views + 2);
    EXPECT_FALSE(doc.Redo());
    EXPECT_EQ(ui.log, Log{}) << "edits, undo and redo ask nothing";
}

const CubeBox SomeBox{20, 30, 1, 60, 70, 4};

INSTANTIATE_TEST_SUITE_P(
    Edits, MapDocumentUndoTest,
    ::testing::Values(
        UndoCase{"Cube Edit",
                 [](const CityMap& m) {
                     // Goes the way of the cube edit window: the cubes of the box are merged, the
                     // controls are filled from the result, two of them are changed, and the
                     // controls are read back before the edit is made. The other controls keep
                     // what they showed.
                     CubeEditMerge merge;
                     merge.Refresh(m.grid, SomeBox);
                     CubeEditMerge::Controls controls = merge.ShownControls();
                     controls.blockType = 4;
                     controls.railway = CubeEditMerge::Check::Checked;
                     merge.ReadControls(controls, merge.PreviewBlock(), merge.PreviewFaceMixed());
                     return merge.Edit(m.grid, SomeBox);
                 }},
        UndoCase{"Paste",
                 [](const CityMap& m) {
                     const auto bytes = ClipboardBlock::Serialise(m.grid, SomeBox);
                     // The target lies clear of SomeBox, so the paste does not overwrite the cubes
                     // it was copied from.
                     const CubeBox at = CubeBox::Cube(150, 160, 0);
                     EXPECT_EQ(ClipboardPaste::Check(bytes, at), ClipboardPaste::Result::Pasted);
                     return ClipboardPaste::Edit(bytes, at, m.grid);
                 }},
        UndoCase{"Texture Change",
                 [](const CityMap& m) {
                     const Block& b = m.grid.At(77, 88, 3);
                     // Flips two bits of the present tile, so the new number differs from the old
                     // one whatever the sample holds. The test needs each case to change the map.
                     return FaceTextureEdit(m.grid, {77, 88, 3, CubeFace::RightSide},
                                            FaceTile::Tile(b, CubeFace::RightSide) ^ 0x81);
                 }},
        UndoCase{"Add Object",
                 [](const CityMap& m) {
                     return ObjectList::AddEdit(m.objects, {2, 300, 400, 10, 1, 90.0, 3, 4}, false);
                 }},
        UndoCase{"Add Car",
                 [](const CityMap& m) {
                     return ObjectList::AddEdit(m.objects, {1, 500, 600, 0, 2, 45.0, 0, 0}, true);
                 }},
        UndoCase{"Delete Object",
                 [](const CityMap& m) { return ObjectList::DeleteEdit(m.objects, 3); }},
        UndoCase{"Object Properties",
                 [](const CityMap& m) {
                     return ObjectList::PropertiesEdit(m.objects, 5,
                                                       {7, 1234, 2345, 99, 3, 180.0, 5, 6});
                 }}),
    [](const auto& testInfo) {
        // gtest does not accept spaces in the name of a parameter, so "Cube Edit" becomes
        // "CubeEdit".
        std::string name = testInfo.param.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

TEST_F(MapDocumentTest, AWholeDragIsOneStep) {
    OpenSample();
    const CityMap atPress = map;
    for (int move = 1; move <= 4; ++move) {
        // Each pass builds its step from the objects as the pass before left them, so the
        // movements add up.
        MapEdit step = ObjectDrag::StepEdit(map.objects, 2, 3, move, move == 3, false);
        ASSERT_FALSE(step.IsEmpty());
        ASSERT_TRUE(doc.ApplyStep(std::move(step), "Move Object"));
        EXPECT_EQ(doc.UndoName(), "Move Object") << "undo can take back a drag in progress";
    }
    const CityMap atRelease = map;
    // Closes the steps applied so far. The four calls of ApplyStep end up as one entry in the
    // history, and a single Undo returns to the moment of the press.
    doc.FinishSteps();
    EXPECT_EQ(doc.History().StepCount(), 1u);

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(map, atPress);
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(map, atRelease);

    // Undo in the middle of a drag finishes it first and takes all of it back.
    ASSERT_TRUE(doc.Undo());
    MapObject moved = map.objects[2];
    // The sum is an int, and the cast brings it back to 16 bits. Near the upper end it wraps
    // around, but it still differs from the old position.
    moved.x = uint16_t(moved.x + 9);
    MapEdit step;
    // Holds the object before and after the change, which lets the same edit be taken back or made
    // again.
    step.ChangeObject(2, map.objects[2], moved);
    ASSERT_TRUE(doc.ApplyStep(std::move(step), "Move Object"));
    EXPECT_FALSE(doc.CanRedo()) << "the drag replaces the step taken back";
    // No FinishSteps was called here, so Undo has to close the open steps itself before it takes
    // them back.
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(map, atPress);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, AStepThatChangesNothingIsNotMade) {
    OpenSample();
    const CityMap atPress = map;
    const uint64_t generation = doc.Generation();
    const int views = events.views;
    // A pointer step back to where the last one left it.
    ASSERT_TRUE(doc.ApplyStep(ObjectDrag::StepEdit(map.objects, 2, 0, 0, false, false), "Move"));
    EXPECT_FALSE(doc.IsModified());
    // An unchanged number tells whoever watches the generation that the map is still the one seen
    // before.
    EXPECT_EQ(doc.Generation(), generation);
    doc.FinishSteps();
    EXPECT_EQ(events.views, views) << "no steps were made, so none end";
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(map, atPress);
}

TEST_F(MapDocumentTest, ADragBackToItsStartIsNoStepAndLeavesTheMarkAsItWas) {
    OpenSample();
    const CityMap atPress = map;
    const uint16_t start = map.objects[2].x;
    // The first step moves the object by 5 and the second moves it back. Each is a real change
    // against the map of its moment, so both are applied; only the drag as a whole comes to
    // nothing.
    for (uint16_t x : {uint16_t(start + 5), start}) {
        MapObject moved = map.objects[2];
        moved.x = x;
        MapEdit step;
        step.ChangeObject(2, map.objects[2], moved);
        ASSERT_TRUE(doc.ApplyStep(std::move(step), "Move Object"));
    }
    // Still set, although the map already equals its start. The comparison with the start is made
    // in FinishSteps, which then drops the step and brings back the old mark.
    EXPECT_TRUE(doc.IsModified());
    doc.FinishSteps();
    EXPECT_EQ(map, atPress);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, TheModifiedMarkFollowsTheStepLastSaved) {
    OpenSample();
    // Gives an edit that flips four bits of one lid. A different x takes a different cube, so the
    // steps of this test do not touch each other.
    auto lid = [this](int x) {
        MapEdit edit;
        edit.ChangeBlocks(map.grid, CubeBox::Cube(x, 9, 2))[0].lid ^= 0x0F;
        return edit;
    };
    ASSERT_TRUE(doc.Apply(lid(1), "Texture Change"));
    ASSERT_TRUE(doc.Apply(lid(2), "Texture Change"));
    ui.saveAnswers = {folder.File("saved.t7")};
    ASSERT_TRUE(doc.FileSaveAs());
    ui.log.clear();
    EXPECT_FALSE(doc.IsModified());
    const int marks = events.modified;

    // Each undo or redo that leaves or reaches the saved step changes the mark.
    const struct {
        bool undo;
        bool modified;
    } moves[] = {{true, true}, {true, true}, {false, true}, {false, false}, {true, true}};
    // The map was saved after two steps. The moves lead to step 1, 0, 1, 2 and 1, so only the
    // fourth reaches the saved state. The mark changes at the first, fourth and fifth move, which
    // makes the three events expected below.
    for (const auto& m : moves) {
        ASSERT_TRUE(m.undo ? doc.Undo() : doc.Redo());
        EXPECT_EQ(doc.IsModified(), m.modified);
    }
    EXPECT_EQ(events.modified, marks + 3);

    // A new step after undoing below the saved one: the saved state cannot come back.
    ASSERT_TRUE(doc.Apply(lid(3), "Texture Change"));
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified());

    // Saving makes the current step the clean one.
    ASSERT_TRUE(doc.FileSave());
    EXPECT_FALSE(doc.IsModified());
    // The step undone before the save can still be made again. Redo leaves the state just saved
    // and Undo returns to it, so the mark goes on and off.
    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, OpenAndNewForgetTheHistory) {
    OpenSample();
    // Builds a new edit at each call, because the object it erases must be the one in the map at
    // that moment.
    auto edit = [this] {
        MapEdit e;
        e.EraseObject(0, map.objects.at(0));
        return e;
    };
    ASSERT_TRUE(doc.Apply(edit(), "Delete Object"));
    // The deletion has set the mark, so the open asks first; No lets it go on without saving.
    ui.yesNoCancelAnswers = {DocumentUi::Answer::No};
    ASSERT_TRUE(doc.OpenFile(folder.File("city.cmp")));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());

    ASSERT_TRUE(doc.Apply(edit(), "Delete Object"));
    // Back at the state loaded, so the new map raises no question about changes. A step is still
    // waiting for Redo, and the new map has to forget that one as well.
    ASSERT_TRUE(doc.Undo());
    ui.log.clear();
    EXPECT_TRUE(doc.FileNew());
    EXPECT_EQ(ui.log, Log{"new map"});
    EXPECT_FALSE(doc.CanUndo()) << "the new map's fill is where its history starts";
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, AStepTheMapNoLongerFitsIsRefusedAndTheHistoryForgotten) {
    OpenSample();
    MapEdit edit;
    edit.ChangeBlocks(map.grid, CubeBox::FromCorner(4, 4, 4, 2, 2, 1))[0].lid ^= 1;
    ASSERT_TRUE(doc.Apply(std::move(edit), "Cube Edit"));
    // This cube lies in the box of the edit, 2 by 2 cubes from (4, 4, 4), so the step no longer
    // finds the cubes as it left them.
    map.grid.At(5, 5, 4).top ^= 1; // written behind the document's back
    const CityMap changed = map;
    const int views = events.views;

    // Refused before anything is written: the map equals changed below, and the views get no
    // update.
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(map, changed);
    // The whole history goes and not just this step, since older steps rest on a state that can no
    // longer be reached.
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(events.views, views);
}

TEST_F(MapDocumentTest, SetModifiedByHandLeavesNoStepClean) {
    OpenSample();
    MapEdit edit;
    edit.EraseObject(1, map.objects.at(1));
    ASSERT_TRUE(doc.Apply(std::move(edit), "Delete Object"));
    // The undo below returns to the state loaded, which was clean until now. Setting the mark by
    // hand cuts that link, so no undo or redo can clear it.
    doc.SetModified(true);
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified()) << "the map differs from its file in a way no step holds";
}

TEST_F(MapDocumentTest, GenerationGrowsWithEveryChangeOfTheMap) {
    OpenSample();
    uint64_t last = doc.Generation();
    // Compares with the number last seen and then moves on to the present one, so each call covers
    // only what happened since the call before.
    auto grew = [&] {
        const bool result = doc.Generation() > last;
        last = doc.Generation();
        return result;
    };
    MapEdit edit;
    edit.EraseObject(1, map.objects.at(1));
    ASSERT_TRUE(doc.Apply(std::move(edit), "Delete Object"));
    EXPECT_TRUE(grew());
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(grew());
    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(grew());
    // Also keeps the FileNew below from asking about unsaved changes, for which no answer is
    // prepared.
    doc.SetModified(false);
    EXPECT_FALSE(grew()) << "saving or marking changes no cube";
    EXPECT_TRUE(doc.FileNew());
    EXPECT_TRUE(grew());
}

// --- Recovery copies -------------------------------------------------------------------------

TEST_F(MapDocumentTest, ARecoveredCopyBecomesTheOriginalFileWithUnsavedChanges) {
    OpenSample();
    const std::string original = doc.Path();
    MapEdit edit;
    // One edit can change cubes and objects together. The box has 27 cubes, and only the one at
    // index 4 is altered.
    edit.ChangeBlocks(map.grid, CubeBox::FromCorner(9, 9, 1, 3, 3, 3))[4].lid ^= 0x77;
    edit.EraseObject(0, map.objects.at(0));
    ASSERT_TRUE(doc.Apply(std::move(edit), "Cube Edit"));
    const CityMap edited = map;
    const std::string copy = folder.File("recovered.t7");
    // Written straight from the map and not through the document, so its path, mark and recent
    // list do not change.
    ASSERT_TRUE(map.WriteQuick(copy, style.CarModelNumbers()));
    // As a new run of the editor would start.
    doc.SetModified(false);
    // Leaves the document without a path. The style is still loaded, so a New Map dialog may be
    // logged, and the log is cleared after this.
    ASSERT_TRUE(doc.NewDocument());
    ui.log.clear();
    const int paths = events.path;

    // The map is read from the copy, but the path becomes that of the original. No identity of the
    // original is given, so the Save below has nothing to compare and asks nothing.
    ASSERT_EQ(doc.OpenRecovered(copy, original, folder.File("STYLE003.gry"), std::nullopt),
              MapDocument::RecoverResult::Recovered);
    EXPECT_EQ(map, edited);
    EXPECT_EQ(doc.Path(), original);
    // Marked at once, because the original on disk does not have the recovered edits yet.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(events.path, paths + 1);
    EXPECT_EQ(ui.log, Log{}) << "no question about the map it replaces";

    // The next Save writes the original file.
    ASSERT_TRUE(doc.FileSave());
    CityMap saved;
    ASSERT_TRUE(saved.ReadMapFile(original));
    saved.BindCars(style.CarModelNumbers());
    EXPECT_EQ(saved, edited);
}

TEST_F(MapDocumentTest, ARecoveredCopyWithoutAStylePathFindsTheStyleBesideTheOriginal) {
    const std::string original = WriteSampleWithStyle("city.cmp");
    const std::string copy = folder.File("elsewhere.t7");
    ASSERT_TRUE(sample.WriteQuick(copy, fixtureStyle.CarModelNumbers()));
    ASSERT_EQ(doc.OpenRecovered(copy, original, "", std::nullopt),
              MapDocument::RecoverResult::Recovered);
    EXPECT_EQ(doc.StylePath(), folder.File("STYLE003.gry"));
    EXPECT_EQ(map, sample);
}

TEST_F(MapDocumentTest, ATruncatedRecoveryCopyIsRefusedWithTheReadersMessage) {
    OpenSample();
    const CityMap opened = map;
    const std::string copy = folder.File("broken.t7");
    // Written only for its bytes; the document never opens whole.t7.
    auto bytes = TempFolder::Read(WriteSample("whole.t7"));
    // The first half keeps the start of the file, so the reader recognises the format and has to
    // notice that the rest is missing.
    bytes.resize(bytes.size() / 2);
    TempFolder::Write(copy, bytes);

    EXPECT_EQ(
        doc.OpenRecovered(copy, folder.File("city.cmp"), folder.File("STYLE003.gry"), std::nullopt),
        MapDocument::RecoverResult::CopyRefused);
    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_EQ(ui.log[0], "beep");
    EXPECT_EQ(ui.log[1].rfind("warning There was an error loading " + copy + "!\n", 0), 0u)
        << ui.log[1];
    EXPECT_GT(ui.log[1].size(), ("warning There was an error loading " + copy + "!\n").size())
        << "the reader says what is wrong";
    // Unlike a failed OpenFile, a refused copy leaves the map, the path and the mark alone, and no
    // New Map dialog follows the warning.
    EXPECT_EQ(map, opened);
    EXPECT_EQ(doc.Path(), folder.File("city.cmp"));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MapDocumentTest, ARecoveryCopyWhoseStyleIsGoneGivesANewMap) {
    const std::string copy = folder.File("copy.t7");
    ASSERT_TRUE(sample.WriteQuick(copy, fixtureStyle.CarModelNumbers()));
    ui.yesNoAnswers = {false};
    // The given style and the original both lie in a folder that does not exist, so no style is
    // found and the user is asked. The answer No ends the attempt with NoStyle.
    EXPECT_EQ(doc.OpenRecovered(copy, folder.File("gone/city.cmp"), folder.File("gone/S.gry"),
                                std::nullopt),
              MapDocument::RecoverResult::NoStyle);
    // The copy itself could be read, but without a style it is not kept under the path of the
    // original. The document ends up new, so a Save cannot reach that file.
    EXPECT_EQ(doc.Path(), "");
    EXPECT_FALSE(doc.IsModified());
}

// --- Files changed by another program ---------------------------------------------------------

// What another program writes over the sample: another cube, one object fewer, other sections.
class ChangedOnDiskTest : public MapDocumentTest {
protected:
    void SetUp() override {
        // gtest calls SetUp after the constructor of the fixture, so the sample is already filled
        // here.
        theirs = sample;
        theirs.grid.At(200, 200, 4).lid ^= 0x5A;
        theirs.objects.pop_back();
        // The sections that the editor only passes through are changed too, so a comparison with
        // theirs also fails if a reload keeps the old ones.
        theirs.passThroughData = {1, 2, 3};
        theirs.passThroughBlock[7] = 9;
    }
    // Replaces the file at path as most programs save: a new file renamed over it.
    void TheyWrite(const std::string& path, const CityMap& written) {
        const std::string temporary = folder.File("their-temporary");
        ASSERT_TRUE(written.WriteQuick(temporary, fixtureStyle.CarModelNumbers()));
        // The rename puts another file in place of the old one, so what the document finds at this
        // path later is not the file it opened, even when the content is the same.
        std::filesystem::rename(temporary, path);
    }
    // The map in the file at path, with its cars bound to the fixture style.
    CityMap OnDisk(const std::string& path) {
        CityMap back;
        EXPECT_TRUE(back.ReadMapFile(path)) << path;
        // Without this, the cars would hold model numbers and could not be compared with a map in
        // memory, which holds indexes.
        back.BindCars(fixtureStyle.CarModelNumbers());
        return back;
    }
    // The sample in a quick file, whose saves need no clock and show no progress.
    void OpenQuick() {
        ASSERT_TRUE(doc.OpenFile(WriteSampleWithStyle("city.t7")));
        ui.log.clear();
    }
    void EditACube() {
        MapEdit edit;
        // The xor makes each call a change: a second call puts the first lid back, but it still
        // differs from what the file got in between.
        edit.ChangeBlocks(map.grid, CubeBox::Cube(3, 4, 5))[0].lid ^= 0x11;
        ASSERT_TRUE(doc.Apply(std::move(edit), "Cube Edit"));
    }

    CityMap theirs;
};

TEST_F(ChangedOnDiskTest, SaveAsksBeforeOverwritingAFileAnotherProgramChanged) {
    using A = DocumentUi::ChangedFileAnswer;
    // What the other program does to the file.
    enum class Act { Nothing, Touch, WriteBackUnchanged, Remove, Change };
    // Only different content raises the question. A later time, a new file with the old content,
    // or no file at all lets the save go through in silence.
    const struct {
        const char* name;
        Act act;
        std::optional<A> answer; // none: no question
    } cases[] = {
        {"Untouched", Act::Nothing, std::nullopt},
        {"TouchedOnly", Act::Touch, std::nullopt},
        {"WrittenBackUnchanged", Act::WriteBackUnchanged, std::nullopt},
        {"Removed", Act::Remove, std::nullopt},
        {"ChangedAndOverwritten", Act::Change, A::Overwrite},
        {"ChangedAndSavedElsewhere", Act::Change, A::SaveAs},
        {"ChangedAndCancelled", Act::Change, A::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the sample again, so each case starts from the same file, whatever the case
        // before left there.
        OpenQuick();
        const std::string path = doc.Path();
        EditACube();
        switch (c.act) {
        case Act::Nothing:
            break;
        case Act::Touch:
            // An hour ahead, so the time differs for certain, however coarse the times of the file
            // system are.
            std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() +
                                                       std::chrono::hours(1));
            break;
        case Act::WriteBackUnchanged:
            // The sample is what the file held when it was opened, so a new file takes its place
            // with nothing changed inside.
            TheyWrite(path, sample);
            break;
        case Act::Remove:
            // A missing file holds no work that could be lost, so the save simply writes it again.
            std::filesystem::remove(path);
            break;
        case Act::Change:
            TheyWrite(path, theirs);
            break;
        }
        const std::string elsewhere = folder.File("mine.t7");
        if (c.answer)
            ui.overwriteAnswers = {*c.answer};
        if (c.answer == A::SaveAs)
            ui.saveAnswers = {elsewhere};

        const bool saved = doc.FileSave();

        // An empty optional is unequal to any value, so the cases without a question expect a
        // successful save here too.
        EXPECT_EQ(saved, c.answer != A::Cancel);
        Log expected;
        if (c.answer)
            expected.push_back("overwrite/save as/cancel " + path +
                               " has been changed by another program since it was opened here. "
                               "Overwrite it?");
        if (c.answer == A::SaveAs) {
            expected.push_back("info 61450");
            expected.push_back("save " + MapFilter + " | " + path);
        }
        EXPECT_EQ(ui.log, expected);
        // The file written must equal the map. After Cancel the file at path is still theirs, and
        // the comparison must come out false.
        EXPECT_EQ(OnDisk(c.answer == A::SaveAs ? elsewhere : path) == map, c.answer != A::Cancel);
        if (c.answer && c.answer != A::Overwrite) {
            EXPECT_TRUE(OnDisk(path) == theirs) << "their file is kept";
        }
        EXPECT_EQ(doc.IsModified(), c.answer == A::Cancel);

        // Once saved, the file is the document's again: the next save asks nothing.
        ui.log.clear();
        // After Save As the path is mine.t7, so this second save goes there and not to the file
        // that the other program changed.
        if (saved) {
            EditACube();
            EXPECT_TRUE(doc.FileSave());
            EXPECT_EQ(ui.log, Log{});
        }
        // After Cancel the map is still marked as modified. Without this line, the open at the
        // start of the next case would ask whether to save.
        doc.SetModified(false);
        // Removes the file of the SaveAs case. In the other cases there is none, and remove then
        // just returns false.
        std::filesystem::remove(elsewhere);
    }
}

TEST_F(ChangedOnDiskTest, TwoDocumentsOnOneFileDoNotSaveOverEachOthersWork) {
    OpenQuick();
    const std::string path = doc.Path();
    CityMap otherMap;
    CZantStyle otherStyle;
    FakeUi otherUi;
    // Has a map, a style and a user of its own and shares nothing but the file with the first
    // document.
    MapDocument other{otherMap, otherStyle, otherUi};
    // Opened before the first document saves, so both start from the same state of the file and
    // the second one does not know of the save that follows.
    ASSERT_TRUE(other.OpenFile(path));

    EditACube();
    ASSERT_TRUE(doc.FileSave());
    MapEdit edit;
    edit.EraseObject(0, otherMap.objects.at(0));
    ASSERT_TRUE(other.Apply(std::move(edit), "Delete Object"));
    otherUi.overwriteAnswers = {DocumentUi::ChangedFileAnswer::Cancel};
    EXPECT_FALSE(other.FileSave());
    ASSERT_EQ(otherUi.log.size(), 1u);
    EXPECT_TRUE(otherUi.log[0].starts_with("overwrite/save as/cancel " + path + " has been"));
    EXPECT_TRUE(OnDisk(path) == map) << "the first document's work stays";
}

TEST_F(ChangedOnDiskTest, BackInTheEditorAChangedFileIsOfferedOnceForReloadAsOneUndoStep) {
    OpenQuick();
    const std::string path = doc.Path();
    const std::string question =
        "reload/keep " + path +
        " has been changed by another program. Reload it? Your changes here would be lost.";
    doc.CheckFileOnDisk();
    EXPECT_EQ(ui.log, Log{}) << "unchanged: nothing to ask";

    EditACube();
    const CityMap mine = map;
    TheyWrite(path, theirs);
    ui.reloadAnswers = {false};
    doc.CheckFileOnDisk();
    EXPECT_EQ(ui.log, Log{question});
    EXPECT_TRUE(map == mine) << "Keep Mine";
    // The change that was declined is remembered. No answer is queued, so asking a second time
    // would fail the test.
    doc.CheckFileOnDisk();
    EXPECT_EQ(ui.log, Log{question}) << "asked once about one change";

    // Changed again: asked again, and reloaded.
    theirs.grid.At(1, 1, 1).lid = 77;
    // The content differs from the version declined before, so it counts as a new change and the
    // question returns.
    TheyWrite(path, theirs);
    ui.log.clear();
    ui.reloadAnswers = {true};
    const int views = events.views;
    doc.CheckFileOnDisk();
    EXPECT_EQ(ui.log, Log{question});
    EXPECT_TRUE(map == theirs);
    // The map now equals the file, so the mark is cleared even though there were unsaved edits
    // before the reload.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(events.views, views + 1);
    EXPECT_TRUE(events.last.objects);
    EXPECT_EQ(doc.UndoName(), "Reload");

    // The reload is one step: Undo gives back the map as it was before it, changes and all.
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(map == mine);
    // The reload is the clean step now. Undo leaves it and sets the mark, and Redo reaches it
    // again and clears the mark.
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(map == theirs);
    EXPECT_FALSE(doc.IsModified());
    ui.log.clear();
    doc.CheckFileOnDisk();
    // Neither the check nor the save asks anything, as the reload has made the present content of
    // the file the one to compare with.
    EXPECT_TRUE(doc.FileSave());
    EXPECT_EQ(ui.log, Log{}) << "the reloaded file is the document's";
}

TEST_F(ChangedOnDiskTest, AReloadThatCannotBeReadKeepsTheMapAndSaysWhy) {
    OpenQuick();
    const std::string path = doc.Path();
    EditACube();
    const CityMap mine = map;
    // Too short for a map file, but different from what was opened, so the question comes first
    // and the read fails after it.
    TempFolder::Write(path, {1, 2, 3});
    ui.reloadAnswers = {true};
    doc.CheckFileOnDisk();
    // The question, the beep and the warning. A New Map dialog does not follow, although a failed
    // OpenFile would show one.
    ASSERT_EQ(ui.log.size(), 3u);
    EXPECT_EQ(ui.log[1], "beep");
    EXPECT_TRUE(ui.log[2].starts_with("warning There was an error loading " + path + "!\n"))
        << ui.log[2];
    EXPECT_TRUE(map == mine);
    EXPECT_TRUE(doc.IsModified());
    // The last edit is still on top of the history, so no "Reload" step was made for the failed
    // attempt.
    EXPECT_EQ(doc.UndoName(), "Cube Edit");
}

TEST_F(ChangedOnDiskTest, AReloadWithAnotherStyleNumberLoadsThatStyleAfresh) {
    OpenQuick();
    const std::string path = doc.Path();
    EditACube();
    // Leads to STYLE004.gry, written beside the map on the next line, so the reload finds its
    // style without asking.
    theirs.styleNumber = 4;
    ASSERT_TRUE(StyleFixtures::Write(folder.File("STYLE004.gry")));
    TheyWrite(path, theirs);
    ui.reloadAnswers = {true};
    doc.CheckFileOnDisk();
    // Only the question about the reload; changing to the other style adds no entry.
    EXPECT_EQ(ui.log.size(), 1u);
    EXPECT_TRUE(map == theirs);
    EXPECT_EQ(doc.StylePath(), folder.File("STYLE004.gry"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo()) << "a new style starts the history afresh";
}

TEST_F(ChangedOnDiskTest, ARecoveredMapAsksBeforeOverwritingAnOriginalChangedSinceItWasOpened) {
    OpenQuick();
    const std::string original = doc.Path();
    // Taken while the file is still as it was opened. It is handed to OpenRecovered later, after
    // the other program has written.
    const auto identity = doc.FileOnDisk();
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity, FileIdentity::Of(original));
    EditACube();
    const std::string copy = folder.File("copy.t7");
    ASSERT_TRUE(map.WriteQuick(copy, style.CarModelNumbers()));
    const CityMap edited = map;
    // Keeps NewDocument from being entered with the mark still set; the edits live on in the copy.
    doc.SetModified(false);
    ASSERT_TRUE(doc.NewDocument());
    // Without a path there is no file to compare with, so the identity is gone as well.
    EXPECT_FALSE(doc.FileOnDisk());
    // After the crash, another program replaced the original.
    TheyWrite(original, theirs);
    ui.log.clear();

    ASSERT_EQ(doc.OpenRecovered(copy, original, folder.File("STYLE003.gry"), identity),
              MapDocument::RecoverResult::Recovered);
    // The identity handed in is kept and not taken afresh from the file. A fresh one would
    // describe the other program's version, and the save below would overwrite that work without a
    // question.
    EXPECT_EQ(doc.FileOnDisk(), identity);
    ui.overwriteAnswers = {DocumentUi::ChangedFileAnswer::Cancel};
    EXPECT_FALSE(doc.FileSave());
    EXPECT_EQ(ui.log, (Log{"overwrite/save as/cancel " + original +
                           " has been changed by another program since it was opened here. "
                           "Overwrite it?"}));
    // Cancel protects both sides: their file stays on disk and the recovered edits stay in the
    // map.
    EXPECT_TRUE(OnDisk(original) == theirs);
    EXPECT_TRUE(map == edited);
}

} // namespace
} // namespace t7
