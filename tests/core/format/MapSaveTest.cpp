// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/AtomicFile.h"

#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "fixtures/MapFixtures.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace t7 {
namespace {

// Logs every progress call and presses Cancel at one chosen poll (counted from 1).
class RecordingProgress final : public ProgressSink {
public:
    // With 0 no poll cancels, because the count is already 1 when it is first compared.
    explicit RecordingProgress(int cancelAtPoll = 0) : m_cancelAtPoll(cancelAtPoll) {}
    void SetMessageLine(const std::string& text) override { calls.push_back(text); }
    int Advance() override {
        calls.push_back("advance");
        // Returns the position before the step, so the first call gives 0.
        return m_position++;
    }
    bool PollCancel() override {
        calls.push_back("poll");
        // True for the chosen poll alone; a save that went on polling after it would be told to
        // continue, and its extra calls would show in the log.
        return ++m_polls == m_cancelAtPoll;
    }
    // Messages, steps and polls share one list, so a test can check their order as well as their
    // number.
    std::vector<std::string> calls;

private:
    int m_cancelAtPoll;
    int m_polls = 0;
    int m_position = 0;
};

// Turns on one simulated failure for the life of the object.
class FaultScope {
public:
    // The faults are one static setting that every AtomicFile write sees. The destructor resets it
    // to no faults, not to the earlier value, so scopes must not be nested.
    explicit FaultScope(const AtomicFile::Faults& faults) { AtomicFile::TestFaults() = faults; }
    ~FaultScope() { AtomicFile::TestFaults() = {}; }
};

// Builds the log expected of one whole pass: the message, then a step and a poll for every second
// row. Rows 1, 3 and so on to 255 make 128 pairs, 257 entries in all.
std::vector<std::string> PassCalls(const char* message) {
    std::vector<std::string> calls{message};
    for (int row = 1; row < 256; row += 2) {
        calls.push_back("advance");
        calls.push_back("poll");
    }
    return calls;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and the
// same map, made from seed 8. The style supplies the model numbers that both kinds of save write
// for cars.
class MapSave : public ::testing::Test {
protected:
    TempFolder folder;
    CityMap map = RandomMap(8);
    std::unique_ptr<CZantStyle> style = StyleWithCarModels({1, 2, 3, 4});
};

TEST_F(MapSave, CompressedSaveReportsBothPassesThenTheWrite) {
    RecordingProgress progress;
    ASSERT_EQ(map.WriteCompressed(folder.File("m.cmp"), style->CarModelNumbers(), progress),
              CityMap::SaveOutcome::Saved);
    // Two passes of 257 entries and the final message make 515. No poll follows the message, so a
    // save can no longer be cancelled once the write begins.
    std::vector<std::string> expected = PassCalls("Creating unique blocks...");
    const std::vector<std::string> second = PassCalls("Folding identical columns...");
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("Writing to disk!");
    EXPECT_EQ(progress.calls, expected);
    // The temporary used for the write must be gone, leaving the finished file alone in the
    // folder.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.cmp"}));
}

TEST_F(MapSave, CancelCreatesNothingAndKeepsAnOldFile) {
    const std::vector<uint8_t> old = {1, 2, 3};
    // The first poll, the last of the first pass, the first and last of the second.
    for (int poll : {1, 128, 129, 256}) {
        for (bool oldFileThere : {false, true}) {
            // Clears what the previous round left, so the case without an old file really starts
            // empty.
            std::filesystem::remove(folder.File("m.cmp"));
            if (oldFileThere)
                TempFolder::Write(folder.File("m.cmp"), old);
            RecordingProgress progress(poll);
            EXPECT_EQ(map.WriteCompressed(folder.File("m.cmp"), style->CarModelNumbers(), progress),
                      CityMap::SaveOutcome::Cancelled)
                << poll;
            // The log would otherwise end in "advance", a message or the note about writing; the
            // save has to stop at the poll that said yes.
            EXPECT_EQ(progress.calls.back(), "poll") << "nothing more after the cancel";
            if (oldFileThere) {
                EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.cmp"}));
                EXPECT_EQ(TempFolder::Read(folder.File("m.cmp")), old);
            } else {
                EXPECT_TRUE(folder.Entries().empty()) << poll;
            }
        }
    }
}

TEST_F(MapSave, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        const char* name;
        AtomicFile::Faults faults;
        const char* reasonPart;
    };
    // The first two rows set no error, and the first expects the text for a full disk, so that is
    // the default. Failures at byte 0, midway, at the sync and at the rename cover the stages of a
    // replacement.
    const Case cases[] = {
        {"disk full at the start", {.failWriteAtByte = 0}, "No space left on device"},
        {"disk full midway", {.failWriteAtByte = 100000}, "cannot write"},
        {"sync fails", {.failSync = true, .error = EIO}, "to disk: Input/output error"},
        {"rename fails", {.failRename = true, .error = EACCES}, "cannot replace"},
    };
    const std::vector<uint8_t> old(1000, 0x42);
    // Copied rather than referenced, because the loop sets refuseUnnamed in its own copy.
    for (Case c : cases) {
        for (bool named : {false, true}) {
            // Runs each fault with both kinds of temporary, the unnamed one and the named one used
            // when the former is refused. With two file formats this makes 16 saves.
            c.faults.refuseUnnamed = named;
            for (bool quick : {false, true}) {
                const std::string path = folder.File(quick ? "m.t7" : "m.cmp");
                TempFolder::Write(path, old);
                std::string reason;
                bool saved;
                {
                    // The inner block ends the fault before the checks, so they run with normal
                    // file handling.
                    FaultScope fault(c.faults);
                    NullProgress progress;
                    // WriteQuick returns a bool and WriteCompressed an outcome; both are brought
                    // to one flag, where anything but Saved counts as not saved.
                    saved = quick ? map.WriteQuick(path, style->CarModelNumbers(), &reason)
                                  : map.WriteCompressed(path, style->CarModelNumbers(), progress,
                                                        &reason) == CityMap::SaveOutcome::Saved;
                }
                EXPECT_FALSE(saved) << c.name;
                EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
                EXPECT_EQ(TempFolder::Read(path), old) << c.name;
                // One entry means the old file alone: a temporary left behind would make it two.
                // The remove below keeps this count right for the next round.
                EXPECT_EQ(folder.Entries().size(), 1u) << c.name;
                std::filesystem::remove(path);
            }
        }
    }
    // The same saves go through once the fault is gone.
    NullProgress progress;
    EXPECT_EQ(map.WriteCompressed(folder.File("m.cmp"), style->CarModelNumbers(), progress),
              CityMap::SaveOutcome::Saved);
    EXPECT_TRUE(map.WriteQuick(folder.File("m.t7"), style->CarModelNumbers()));
}

TEST_F(MapSave, FilesReplacedTogetherChangeOnlyWhenAllAreWritten) {
    const std::vector<uint8_t> small = {1, 2, 3}, large(100, 7), other(50, 9);
    const std::vector<std::string> names = {"a.obj", "a.mtl", "a.png"};
    // Offers three files of different lengths, 3, 100 and 50 bytes, to one ReplaceAll call. The
    // reason is optional, for the round that is expected to succeed.
    auto write = [&](std::string* reason = nullptr) {
        const AtomicFile::Contents files[] = {{folder.File(names[0]), small},
                                              {folder.File(names[1]), large},
                                              {folder.File(names[2]), other}};
        return AtomicFile::ReplaceAll(files, reason);
    };
    auto putOld = [&] {
        for (const std::string& name : names)
            TempFolder::Write(folder.File(name), {0x42});
    };
    // Compares names as well as contents, so a leftover temporary fails the check just as a
    // replaced file does.
    auto expectOld = [&](const std::string& why) {
        EXPECT_EQ(folder.Entries(), std::set<std::string>(names.begin(), names.end())) << why;
        for (const std::string& name : names)
            EXPECT_EQ(TempFolder::Read(folder.File(name)), std::vector<uint8_t>{0x42})
                << why << ": " << name;
    };
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporaries" : "unnamed temporaries");
        // The second file fails midway, after the first is complete.
        putOld();
        std::string reason;
        {
            // Byte 10 lies past the 3 bytes of the first file and inside the 100 of the second,
            // whether bytes are counted per file or over the whole call.
            FaultScope fault({.failWriteAtByte = 10, .refuseUnnamed = named});
            EXPECT_FALSE(write(&reason));
        }
        EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
        expectOld("a failed write");
        // The last target cannot be replaced: nothing is.
        std::filesystem::remove(folder.File(names[2]));
        // A rename cannot put a file in place of a folder, so the third target is bound to fail
        // while the first two are fine.
        std::filesystem::create_directory(folder.File(names[2]));
        {
            FaultScope fault({.refuseUnnamed = named});
            EXPECT_FALSE(write(&reason));
        }
        EXPECT_NE(reason.find("it is a folder"), std::string::npos) << reason;
        // The first file still holds its old byte, so the bad third target must be noticed before
        // the first rename, not when its turn comes.
        EXPECT_EQ(TempFolder::Read(folder.File(names[0])), std::vector<uint8_t>{0x42});
        EXPECT_EQ(folder.Entries().size(), 3u) << "no temporary left";
        // Clears the way for the good round, in which the third file is created new while the
        // other two are replaced.
        std::filesystem::remove(folder.File(names[2]));
        // Without a fault all three are replaced.
        {
            FaultScope fault({.refuseUnnamed = named});
            EXPECT_TRUE(write());
        }
        EXPECT_EQ(TempFolder::Read(folder.File(names[0])), small);
        EXPECT_EQ(TempFolder::Read(folder.File(names[1])), large);
        EXPECT_EQ(TempFolder::Read(folder.File(names[2])), other);
        EXPECT_EQ(folder.Entries().size(), 3u);
    }
}

TEST_F(MapSave, AnUnwritablePlaceFailsWithAReason) {
    TempFolder::Write(folder.File("plain-file"), {1});
    std::filesystem::create_directory(folder.File("a-folder"));
    // The three paths fail for different reasons: a parent that does not exist, a parent that is a
    // file, and a target that is a folder.
    const std::string paths[] = {
        folder.File("no-such-folder/m.cmp"), folder.File("plain-file/m.cmp"),
        folder.File("a-folder"), // a folder cannot be replaced by a file
    };
    for (const std::string& path : paths) {
        for (bool quick : {false, true}) {
            std::string reason;
            NullProgress progress;
            const bool saved = quick ? map.WriteQuick(path, style->CarModelNumbers(), &reason)
                                     : map.WriteCompressed(path, style->CarModelNumbers(), progress,
                                                           &reason) == CityMap::SaveOutcome::Saved;
            EXPECT_FALSE(saved) << path;
            EXPECT_FALSE(reason.empty()) << path;
        }
    }
    // Neither the missing folder nor a temporary may have been created on the way to the failure.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plain-file", "a-folder"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a-folder")));
}

TEST_F(MapSave, ReplacingKeepsPermissionsAndSymbolicLinks) {
    const std::string path = folder.File("m.t7");
    TempFolder::Write(path, {1});
    // Mode 0640 differs from what a new file gets under the common umask, so a save that forgot to
    // copy the mode would show.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::filesystem::create_symlink("m.t7", folder.File("link.t7"));
    // Saves through the link. A rename onto the link's own name would replace the link with a file
    // and leave m.t7 old.
    ASSERT_TRUE(map.WriteQuick(folder.File("link.t7"), style->CarModelNumbers()));

    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.t7")));
    // The grid takes 3145728 bytes, 8 for each of 256 x 256 x 6 cubes. The header adds 28 and the
    // tail 108, then come 14 bytes per object, the pass-through bytes and 35 per record.
    EXPECT_EQ(TempFolder::Read(path).size(), 3145728u + 28 + 108 + 14 * map.objects.size() +
                                                 map.passThroughData.size() +
                                                 35 * map.passThroughRecords.size());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type from the mode, leaving the permission and special bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.t7", "link.t7"}));
}

// Saves m.t7 through path with the fault set; true when saved.
bool SaveQuick(const CityMap& map, const CZantStyle& style, const std::string& path,
               const AtomicFile::Faults& faults = {}, std::string* reason = nullptr) {
    // Set even when no fault is asked for; the scope ends with the return, so the next call starts
    // clear.
    FaultScope fault(faults);
    return map.WriteQuick(path, style.CarModelNumbers(), reason);
}

void Age(const std::string& path, int seconds) {
    // Counts back from now, since a save judges the age of a leftover temporary by the clock.
    const struct timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(MapSave, DanglingLinksCreateTheFileTheyName) {
    std::filesystem::create_directory(folder.File("maps"));
    // A link to a file not there yet, and a chain of two relative links ending in one.
    std::filesystem::create_symlink("maps/new.t7", folder.File("link.t7"));
    // chain.t7 leads to link2.t7 and that to maps/other.t7, so following one link is not enough.
    // Each relative target is taken from the folder that holds the link.
    std::filesystem::create_symlink("link2.t7", folder.File("chain.t7"));
    std::filesystem::create_symlink("maps/other.t7", folder.File("link2.t7"));
    for (const char* link : {"link.t7", "chain.t7"}) {
        std::string reason;
        ASSERT_TRUE(SaveQuick(map, *style, folder.File(link), {}, &reason)) << link << reason;
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File(link))) << link;
    }
    // The new files belong in maps, so the top folder must show just the folder and the three
    // links, with no temporary.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"maps", "link.t7", "chain.t7", "link2.t7"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("maps/new.t7")));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("maps/other.t7")));

    // A loop of links is refused with the system's reason, and nothing is created.
    std::filesystem::create_symlink("loop-b", folder.File("loop-a"));
    // Each link names the other, so no file is ever reached and the system gives up with its error
    // about symbolic links.
    std::filesystem::create_symlink("loop-a", folder.File("loop-b"));
    std::string reason;
    EXPECT_FALSE(SaveQuick(map, *style, folder.File("loop-a"), {}, &reason));
    EXPECT_NE(reason.find("symbolic links"), std::string::npos) << reason;
}

TEST_F(MapSave, AFileTheUserMayNotWriteIsRefusedAndKept) {
    const std::string path = folder.File("m.t7");
    const std::vector<uint8_t> old(100, 7);
    TempFolder::Write(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Root may write any file, so the save runs in a child that drops to an ordinary user;
    // the folder is open to everybody so that only the file's own bits can refuse.
    ASSERT_EQ(::chmod(std::filesystem::path(path).parent_path().c_str(), 0777), 0);
    // The child gets its own copy of the map and style. Failed expectations there would not reach
    // this process, so it reports through its exit status, and _exit ends it without running
    // destructors or the rest of the tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group must change first, because after setuid the process no longer has the right to
        // do it. Where the tests already run as an ordinary user, no switch is needed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(10);
        std::string reason;
        const bool saved = map.WriteQuick(path, style->CarModelNumbers(), &reason);
        NullProgress progress;
        std::string compressedReason;
        // Any outcome but Failed counts as wrong here, Cancelled included.
        const bool compressed =
            map.WriteCompressed(path, style->CarModelNumbers(), progress, &compressedReason) !=
            CityMap::SaveOutcome::Failed;
        ::_exit(saved || compressed                           ? 11
                : reason != "the file is read-only"           ? 12
                : compressedReason != "the file is read-only" ? 13
                                                              : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so this must hold before WEXITSTATUS means
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user switch, 11 saved, 12/13 wrong reason";
    EXPECT_EQ(TempFolder::Read(path), old);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.t7"}));
}

TEST_F(MapSave, AKilledSaveLeavesNoTemporaryForGood) {
    const std::string path = folder.File("m.t7");
    const std::vector<uint8_t> old(100, 7);
    TempFolder::Write(path, old);

    // With an unnamed temporary a kill before the rename leaves nothing at all.
    EXPECT_FALSE(SaveQuick(map, *style, path, {.abandonAfterWrite = true}));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.t7"}));
    EXPECT_EQ(TempFolder::Read(path), old);

    // Without one, the named temporary stays until a later save of the same file finds it
    // old; a young one may belong to a save still running and stays, as do other files'.
    EXPECT_FALSE(SaveQuick(map, *style, path, {.refuseUnnamed = true, .abandonAfterWrite = true}));
    std::set<std::string> entries = folder.Entries();
    // The old file and the abandoned temporary. With m.t7 erased from the set, the one name left
    // is the temporary's, which the test need not know in advance.
    ASSERT_EQ(entries.size(), 2u);
    entries.erase("m.t7");
    const std::string killed = folder.File(*entries.begin());
    // Ten minutes count as old enough to be removed; the file named young below keeps its fresh
    // time.
    Age(killed, 10 * 60);
    const std::string young = folder.File(".m.t7.0badcafe.tmp");
    const std::string otherFiles = folder.File(".n.t7.0badcafe.tmp");
    // Has the prefix and ending of a temporary for m.t7, but "backup" is not eight hex digits. It
    // must stay although it is as old as the abandoned one.
    const std::string notOurs = folder.File(".m.t7.backup.tmp");
    for (const std::string& file : {young, otherFiles, notOurs})
        TempFolder::Write(file, {1});
    Age(otherFiles, 10 * 60);
    Age(notOurs, 10 * 60);

    ASSERT_TRUE(SaveQuick(map, *style, path, {.refuseUnnamed = true}));
    // The abandoned temporary is the one file missing from this list; the young one, the one for
    // n.t7 and the backup are still there.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.t7", ".m.t7.0badcafe.tmp",
                                                       ".n.t7.0badcafe.tmp", ".m.t7.backup.tmp"}));
    EXPECT_NE(TempFolder::Read(path), old);
}

} // namespace
} // namespace t7
