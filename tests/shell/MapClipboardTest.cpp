// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/MapClipboard.h"

#include "core/format/ClipboardBlock.h"
#include "core/format/ClipboardStyleTag.h"
#include "sample/SampleStyle.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/QtDocumentUi.h"
#include "shell/document/CT7WinDoc.h"

#include "ClipboardTestPattern.h"
#include "FakeWindowUi.h"
#include "FrameTestSupport.h"
#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace t7 {
namespace {

// One message as the document's ui received it. SetUp installs the callback that adds these to the
// fixture's list.
struct Report {
    QString text;
    bool beep = false;
};

const QString MapFormat = QStringLiteral("T7_MAP");

QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

void PutText(const QString& text) {
    // Not deleted here because setMimeData takes ownership of the object.
    auto* mime = new QMimeData;
    mime->setText(text);
    Clipboard().setMimeData(mime);
}

// Puts the bytes on the clipboard unchecked and without a style tag, so tests can also offer
// damaged blocks.
void PutMapBytes(const std::vector<uint8_t>& bytes) {
    auto* mime = new QMimeData;
    mime->setData(MapFormat,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    Clipboard().setMimeData(mime);
}

// Clipboard bytes of an nx x ny x nz box of the test pattern taken at the map's corner.
std::vector<uint8_t> PatternBox(int nx, int ny, int nz) {
    auto grid = std::make_unique<MapGrid>();
    ClipboardTestPattern::Fill(*grid);
    // Both corners of a selection are included, hence the minus one: a box of 2 x 2 x 1 runs from
    // (0, 0, 0) to (1, 1, 0).
    return ClipboardBlock::Serialise(*grid, {0, 0, 0, nx - 1, ny - 1, nz - 1});
}

// The cubes of grid that are not empty.
size_t FilledCubes(const MapGrid& grid) {
    // Counting over the whole map catches cubes that a paste wrote outside its box, which checks
    // on single cubes would miss.
    size_t n = 0;
    for (size_t i = 0; i < MapGrid::CubeCount; ++i)
        n += !grid.Data()[i].IsEmpty();
    return n;
}

// The name of a lock shared by every test process on this display: ctest runs tests in parallel
// on one display, which has one clipboard.
QString DisplayLockPath() {
    // A display name may contain slashes, which would turn the file name into a path. With DISPLAY
    // set to ":0" the lock file is t7-clipboard-test:0.lock in the temporary folder.
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir::tempPath() + "/t7-clipboard-test" + display + ".lock";
}

// A document with an empty map and its commands (Copy and Paste among them) and every message
// recorded instead of shown; holds the display's clipboard for itself while it runs.
class MapClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Zero means that a lock does not go stale through age. With the default of 30 seconds, a
        // slow test could lose the clipboard to another process while still using it.
        lock.setStaleLockTime(0);
        // Waits up to three minutes for its turn. A failure here is fatal in SetUp, so the test
        // body does not run without the lock.
        ASSERT_TRUE(lock.tryLock(180000)) << "another test kept the clipboard";
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        // Called while a command runs, so a message is already in the list when Run returns.
        ui->onMessage = [this] {
            reports.push_back(
                {QString::fromStdString(ui->messages.back().text), ui->messages.back().beep});
        };
        doc.RegisterCommands(commands);
        // The window system lets a process take the clipboard only with a time no earlier than
        // the last owner's; showing a window brings this process events with a fresh one.
        window = std::make_unique<QWidget>();
        window->resize(160, 120);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    void Select(const Selection& s) { doc.selection.Set(s); }
    // Returns false when the command is disabled. A command that runs and then reports an error
    // still returns true.
    bool Run(CommandId id) { return commands.Trigger(id); }

    // Declared first and so destroyed last: the clipboard stays reserved until the window, the
    // document and the commands are gone.
    QLockFile lock{DisplayLockPath()};
    CommandTable commands;
    // Must stand before doc, whose initialiser wraps this pointer and takes ownership. Likewise
    // commands stands before doc, so the table outlives the document that registered on it.
    test::FakeWindowUi* ui = new test::FakeWindowUi; // owned by doc
    CT7WinDoc doc{std::unique_ptr<WindowUi>(ui)};
    std::unique_ptr<QWidget> window;
    std::vector<Report> reports;
};

TEST_F(MapClipboardTest, CopyThenPasteThroughTheSystemClipboard) {
    ClipboardTestPattern::Fill(doc.map.grid);
    // Gives the copy something to replace; the format list checked below would show text that was
    // left over.
    PutText(QStringLiteral("earlier contents"));
    // Both corners count, so this is 2 x 3 x 2 = 12 cubes.
    const Selection from{10, 20, 1, 11, 22, 2};
    Select(from);

    ASSERT_TRUE(Run(CommandId::EditCopy));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(doc.Document().IsModified());
    const QMimeData* mime = Clipboard().mimeData();
    ASSERT_NE(mime, nullptr);
    // No map file is open, so there is no style to name. With one open, a copy adds a second
    // format, as the next test shows.
    EXPECT_EQ(mime->formats(), QStringList{MapFormat}) << "only the map format, nothing else";
    const auto expected = ClipboardBlock::Serialise(doc.map.grid, from);
    EXPECT_EQ(mime->data(MapFormat), QByteArray(reinterpret_cast<const char*>(expected.data()),
                                                qsizetype(expected.size())));

    // Emptied so that every filled cube found afterwards was written by the paste.
    doc.map.grid = MapGrid();
    // A selection of one cube marks the lowest corner of the paste and does not limit its size.
    const Selection at{200, 30, 3, 200, 30, 3};
    Select(at);
    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);
    ASSERT_TRUE(Run(CommandId::EditPaste));

    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(doc.Document().IsModified());
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(doc.selection.Get(), at) << "the selection stays one cube";
    // i counts layers, j rows and k columns. For i = 1, j = 2, k = 1 the cube at (201, 32, 4) must
    // equal the pattern at (11, 22, 2).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(doc.map.grid.At(200 + k, 30 + j, 3 + i),
                          ClipboardTestPattern::At(10 + k, 20 + j, 1 + i));
    EXPECT_EQ(FilledCubes(doc.map.grid), 12u);
}

// A copy names the style its blocks were drawn with; a paste into a map drawn with another
// style asks first, and pastes only on Yes.
TEST_F(MapClipboardTest, BlocksOfAnotherStyleAskBeforeTheyPaste) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each map gets its own folder because both style files are called STYLE001.gry. With equal
    // names, only the contents can tell them apart.
    QDir(dir.path()).mkpath("one");
    QDir(dir.path()).mkpath("two");
    const QString one = test::WriteMapWithStyle(dir.filePath("one"));
    const QString two = test::WriteMapWithStyle(dir.filePath("two"));
    // The second folder's style differs in one palette entry.
    StyleBuilder other = SampleStyle::Build();
    other.palette[255] = {1, 2, 3};
    ASSERT_TRUE(other.WriteFile(dir.filePath("two/STYLE001.gry").toStdString()));

    ASSERT_TRUE(doc.Document().OpenFile(one.toStdString()));
    // Marks a cube by hand, so that a paste can be recognised by lid 3 where the freshly opened
    // map has 0.
    doc.map.grid.At(5, 5, 5).lid = 3;
    Select({5, 5, 5, 5, 5, 5});
    ASSERT_TRUE(Run(CommandId::EditCopy));
    const QMimeData* mime = Clipboard().mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->formats(), (QStringList{MapFormat, "application/x-t7win-style"}));
    const QByteArray tagged = mime->data("application/x-t7win-style");
    const auto tag = ClipboardStyleTag::Decode(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(tagged.constData()), size_t(tagged.size())));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->styleName, "STYLE001.gry");
    QFile styleFile(dir.filePath("one/STYLE001.gry"));
    ASSERT_TRUE(styleFile.open(QIODevice::ReadOnly));
    // The tag carries the hash of the complete style file, so the one palette entry changed above
    // is enough to make the styles differ.
    EXPECT_EQ(tag->sha256, QCryptographicHash::hash(styleFile.readAll(), QCryptographicHash::Sha256)
                               .toHex()
                               .toStdString());

    const std::string question = "These blocks were copied from a map drawn with STYLE001.gry. "
                                 "Their tiles will show this style's pictures. Paste anyway?";
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The Yes round leaves the document modified. The mark is cleared before each opening so
        // that no unsaved changes stand in the way, and opening the file again brings back an
        // untouched map.
        doc.Document().SetModified(false);
        ASSERT_TRUE(doc.Document().OpenFile(two.toStdString()));
        ui->yesNoQuestions.clear();
        ui->answerYesNo = [yes](const std::string&) { return yes; };
        Select({7, 7, 4, 7, 7, 4});
        // True even when the answer is No: the command did run, and it was the paste that was
        // declined.
        EXPECT_TRUE(Run(CommandId::EditPaste));
        EXPECT_EQ(ui->yesNoQuestions, std::vector<std::string>{question});
        EXPECT_EQ(doc.map.grid.At(7, 7, 4).lid, yes ? 3 : 0);
        EXPECT_EQ(doc.Document().IsModified(), yes);
    }
    EXPECT_TRUE(reports.empty());

    // Into a map of the same style, or from a block that names no style, nothing is asked.
    ui->yesNoQuestions.clear();
    doc.Document().SetModified(false);
    // The map the block came from, so the styles match. The paste lands at (7, 7, 4), the cube
    // selected in the loop.
    ASSERT_TRUE(doc.Document().OpenFile(one.toStdString()));
    EXPECT_TRUE(Run(CommandId::EditPaste));
    EXPECT_EQ(doc.map.grid.At(7, 7, 4).lid, 3);
    doc.Document().SetModified(false);
    ASSERT_TRUE(doc.Document().OpenFile(two.toStdString()));
    // These bytes come without a style tag, so there is nothing to compare with the open map's
    // style, although the map is the other one.
    PutMapBytes(PatternBox(1, 1, 1));
    EXPECT_TRUE(Run(CommandId::EditPaste));
    EXPECT_TRUE(ui->yesNoQuestions.empty());
    EXPECT_TRUE(doc.Document().IsModified());
}

// The other accepted kind of selection: not a single cube but a box of exactly the block's size.
// Both are 2 x 2 x 1, so the far corner (31, 41, 5) receives the pattern's (1, 1, 0).
TEST_F(MapClipboardTest, PasteIntoTheSameShapeWritesInPlace) {
    PutMapBytes(PatternBox(2, 2, 1));
    const Selection at{30, 40, 5, 31, 41, 5};
    Select(at);
    ASSERT_TRUE(Run(CommandId::EditPaste));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(doc.map.grid.At(31, 41, 5), ClipboardTestPattern::At(1, 1, 0));
    EXPECT_EQ(FilledCubes(doc.map.grid), 4u);
    EXPECT_EQ(doc.selection.Get(), at);
}

struct FailureCase {
    // Also serves as the name of the test instance, for which GoogleTest needs unique names
    // without spaces or punctuation.
    std::string name;
    CommandId command;
    Selection selection;
    std::function<void()> clipboard; // what is on the clipboard before the command
    QString text;
    bool beep;
};

// Found by GoogleTest when it prints a parameter; without it the output would show the raw bytes
// of the structure.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class MapClipboardFailure : public MapClipboardTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Every case must give exactly one message and leave the map, the modified mark, the selection and
// the clipboard as they were.
TEST_P(MapClipboardFailure, ReportsAndChangesNothing) {
    const FailureCase& c = GetParam();
    ClipboardTestPattern::Fill(doc.map.grid);
    const auto before = std::make_unique<MapGrid>(doc.map.grid);
    c.clipboard();
    const QStringList formatsBefore = Clipboard().mimeData()->formats();
    // value(0) gives an empty string instead of reading past the end when the clipboard offers no
    // format.
    const QByteArray bytesBefore = Clipboard().mimeData()->data(formatsBefore.value(0));
    Select(c.selection);
    QSignalSpy updates(&doc, &CT7WinDoc::ViewsNeedUpdate);

    ASSERT_TRUE(Run(c.command)) << "the command is enabled";

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, c.text);
    EXPECT_EQ(reports[0].beep, c.beep);
    // Written as a plain comparison, so a failure does not try to print two whole maps.
    EXPECT_TRUE(doc.map.grid == *before);
    EXPECT_FALSE(doc.Document().IsModified());
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(doc.selection.Get(), c.selection);
    EXPECT_EQ(Clipboard().mimeData()->formats(), formatsBefore);
    EXPECT_EQ(Clipboard().mimeData()->data(formatsBefore.value(0)), bytesBefore);
}

const auto Text = [] { PutText(QStringLiteral("just text")); };
const auto Box2x2x2 = [] { PutMapBytes(PatternBox(2, 2, 2)); };
const auto Row3x1x1 = [] { PutMapBytes(PatternBox(3, 1, 1)); };
// Takes one byte off a valid 2 x 2 x 1 block. Its case selects an area of just that shape, so only
// the length can be the reason for the refusal.
const auto ShortData = [] {
    auto bytes = PatternBox(2, 2, 1);
    bytes.pop_back();
    PutMapBytes(bytes);
};
const auto ZeroLayers = [] {
    auto bytes = PatternBox(2, 2, 1);
    bytes[8] = 0;
    PutMapBytes(bytes);
};

// A selection is empty when an upper bound lies below its lower one, as with layers 3 to 2 in the
// first case. At column 255 a block two wide would need column 256, past the edge. The row case
// has three cubes on both sides, along x on the clipboard and along y from 4 to 6 in the
// selection, so equal counts are not enough. Only the failed copy beeps.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapClipboardFailure,
    ::testing::Values(FailureCase{"CopyEmptySelection",
                                  CommandId::EditCopy,
                                  {5, 5, 3, 5, 5, 2},
                                  Text,
                                  "No selection to copy!",
                                  true},
                      FailureCase{"PasteEmptySelection",
                                  CommandId::EditPaste,
                                  {6, 5, 0, 5, 5, 0},
                                  Box2x2x2,
                                  "No selection to paste into!",
                                  false},
                      FailureCase{"PasteWithoutMapData",
                                  CommandId::EditPaste,
                                  {5, 5, 0, 5, 5, 0},
                                  Text,
                                  "Error: No map data on the clipboard.",
                                  false},
                      FailureCase{"PasteShortData",
                                  CommandId::EditPaste,
                                  {5, 5, 0, 6, 6, 0},
                                  ShortData,
                                  "Error: Cannot get the clipboard data!",
                                  false},
                      FailureCase{"PasteZeroLayers",
                                  CommandId::EditPaste,
                                  {5, 5, 0, 5, 5, 0},
                                  ZeroLayers,
                                  "Error: Cannot get the clipboard data!",
                                  false},
                      FailureCase{"PasteOffTheLastColumn",
                                  CommandId::EditPaste,
                                  {255, 0, 0, 255, 0, 0},
                                  Box2x2x2,
                                  "Map blocks on the clipboard wouldn't fit there!",
                                  false},
                      FailureCase{"PasteRowIntoColumn",
                                  CommandId::EditPaste,
                                  {4, 4, 0, 4, 6, 0},
                                  Row3x1x1,
                                  "Selected area is not the same shape as the clipboard blocks!",
                                  false}),
    [](const ::testing::TestParamInfo<FailureCase>& testInfo) { return testInfo.param.name; });

TEST_F(MapClipboardTest, CommandsAreAlwaysEnabledUntilUnregistered) {
    PutText(QStringLiteral("no map here"));
    // Empty in all three directions, and the clipboard holds no map. Both commands stay enabled
    // even so, because they explain the problem by a message when run.
    Select({5, 5, 1, 4, 4, 0});
    commands.UpdateAll();
    EXPECT_TRUE(commands.Action(CommandId::EditCopy)->isEnabled());
    EXPECT_TRUE(commands.Action(CommandId::EditPaste)->isEnabled());

    MapClipboard::UnregisterCommands(commands);
    // Takes effect without another UpdateAll. That no message is reported at the end shows that no
    // handler ran.
    EXPECT_FALSE(commands.Action(CommandId::EditCopy)->isEnabled());
    EXPECT_FALSE(commands.Action(CommandId::EditPaste)->isEnabled());
    EXPECT_FALSE(Run(CommandId::EditCopy));
    EXPECT_FALSE(Run(CommandId::EditPaste));
    EXPECT_TRUE(reports.empty());
}

TEST_F(MapClipboardTest, MessageIsAnOkBoxTitledT7Win) {
    // From here on messages go to real message boxes and no longer to the recording ui, so this
    // test reads the box itself and not reports.
    doc.SetUi(std::make_unique<QtDocumentUi>([] { return nullptr; }));
    Select({5, 5, 1, 4, 4, 0});
    QString title, text;
    QMessageBox::StandardButtons buttons;
    // Has to exist before the command runs: the box is modal, and Run does not return until the
    // click on Ok closes it.
    ModalWatcher<QMessageBox> watcher([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(Run(CommandId::EditCopy));
    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(title, "T7Win");
    EXPECT_EQ(text, "No selection to copy!");
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A copy made by another editor process on the same display pastes here: the format travels by
// its name.
TEST_F(MapClipboardTest, CopyInAnotherProcessPastesHere) {
    // Only the xcb platform is taken here to share its clipboard with another process; elsewhere
    // the test is skipped and not failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a clipboard shared between processes";
    const QString helper = QCoreApplication::applicationDirPath() + "/t7clipboard_helper";
    ASSERT_TRUE(QFileInfo::exists(helper)) << helper.toStdString();
    // Makes this process the owner first, so that the loss of ownership waited for below is a real
    // change.
    PutText(QStringLiteral("ours, to be replaced"));

    QProcess other;
    // The helper's errors appear in the test's own output, while its standard output stays
    // readable for the "copied" line.
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The corners of the box to copy, (40, 50, 2) to (42, 51, 3): 3 x 2 x 2 cubes.
    other.start(helper, {"40", "50", "2", "42", "51", "3"});
    ASSERT_TRUE(other.waitForStarted(10000));
    // The helper serves the clipboard until its input closes, so stop it however this ends.
    struct Stop {
        QProcess& p;
        ~Stop() {
            // Runs on every way out, including a failed assertion, and before the QProcess is
            // destroyed, since stop is declared after it. A helper that has not ended after ten
            // seconds is killed.
            p.closeWriteChannel();
            if (!p.waitForFinished(10000))
                p.kill(), p.waitForFinished(5000);
        }
    } stop{other};

    // Also ends when the helper exits, so a crash shows at once instead of after 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return other.canReadLine() || other.state() != QProcess::Running; }, 30000));
    ASSERT_EQ(other.readLine().trimmed(), "copied");
    // The change of owner reaches this process through the window system, not at once.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QMimeData* mime = Clipboard().mimeData();
            return !Clipboard().ownsClipboard() && mime && mime->hasFormat(MapFormat);
        },
        10000));
    // Besides the window system's own protocol targets, only the map format is offered.
    QStringList offered = Clipboard().mimeData()->formats();
    // These are targets of the X11 selection protocol and not contents, so they are removed before
    // the comparison.
    for (const char* protocol : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"})
        offered.removeAll(QString::fromLatin1(protocol));
    EXPECT_EQ(offered, QStringList{MapFormat});

    const Selection at{100, 100, 1, 100, 100, 1};
    Select(at);
    ASSERT_TRUE(Run(CommandId::EditPaste));
    EXPECT_TRUE(reports.empty());
    // For i = 1, j = 1, k = 2 the cube at (102, 101, 2) must equal the pattern at (42, 51, 3).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(doc.map.grid.At(100 + k, 100 + j, 1 + i),
                          ClipboardTestPattern::At(40 + k, 50 + j, 2 + i));
    EXPECT_EQ(FilledCubes(doc.map.grid), 12u);
    EXPECT_TRUE(doc.Document().IsModified());
}

} // namespace
} // namespace t7
