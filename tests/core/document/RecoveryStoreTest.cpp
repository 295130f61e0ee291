// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryStore.h"

#include "core/format/AtomicFile.h"
#include "core/map/CityMap.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace t7 {
namespace {

// Exercises the store of recovery copies in a real temporary folder. Each editor has an id made
// from its process number and start time, and its files share that id: .lock, .info, .t7 for the
// copy and .open for the map it has open. An editor writes its lock first and its copies after;
// FindOrphans later asks a callback which processes still run and returns the copies of the
// others, newest first. That call also changes the folder, since it sets unreadable copies aside
// and deletes leftovers, so a second call can give another result.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Whole seconds from 1 to 86400 are taken, with blanks around them allowed. Other text gives 60,
// not the nearest bound: 0 and 86401 both become 60. Digits count only if they are ASCII, without
// sign, exponent or prefix.
TEST(RecoveryStore, TheIntervalSettingIsReadAsUntrustedText) {
    const struct {
        const char* text;
        int seconds;
    } cases[] = {
        {"60", 60},    {"1", 1},    {" 15\t", 15}, {"86400", 86400},
        {"", 60},      {"0", 60},   {"-5", 60},    {"86401", 60},
        {"5s", 60},    {"1e3", 60}, {"0x10", 60},  {"99999999999999999999", 60},
        {"12 13", 60}, {"+7", 60},  {"７", 60},    {"3.5", 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecoveryStore::ParseInterval(c.text), c.seconds) << "'" << c.text << "'";
}

// An id is two runs of digits joined by one hyphen. It becomes part of file names, so a form such
// as ../1-2 has to be refused, and so does a run of 21 digits.
TEST(RecoveryStore, IdsAndLocksAreStrictlyShaped) {
    EXPECT_EQ(RecoveryStore::IdFor(4321, 1700000000123), "4321-1700000000123");
    EXPECT_TRUE(RecoveryStore::IsId("4321-1700000000123"));
    for (const char* bad :
         {"", "-", "12", "12-", "-12", "a-1", "1-2-3", "1 -2", "../1-2", "123456789012345678901-1"})
        EXPECT_FALSE(RecoveryStore::IsId(bad)) << bad;

    EXPECT_EQ(RecoveryStore::ParseLock("4321\n"), 4321);
    EXPECT_EQ(RecoveryStore::ParseLock("4321"), 4321);
    for (const char* bad :
         {"", "\n", "0\n", "-4\n", "12 \n", "12\n\n", "x12", "99999999999999999999"})
        EXPECT_FALSE(RecoveryStore::ParseLock(bad)) << bad;
}

// A folder with the copies of editors that ran as processes 11, 22, 33 and 44; the test says
// which of them still run.
class RecoveryStoreTest : public ::testing::Test {
protected:
    RecoveryStoreTest() {
        shape.objects = 4;
        shape.cars = 2;
        shape.carModels = 2;
    }

    // Writes lock, info and copy of the editor pid started at start; returns its id.
    std::string Editor(int64_t pid, int64_t start, int64_t savedAt) {
        std::string id = RecoveryStore::IdFor(pid, start);
        EXPECT_TRUE(store.WriteLock(id, pid));
        // The process number also seeds the map and names its path, so the copy of editor 22 can
        // be recognised by /maps/22.cmp.
        EXPECT_TRUE(store.WriteCopy(
            id, RandomMap(uint32_t(pid), shape), models,
            RecoveryInfo{
                "/maps/" + std::to_string(pid) + ".cmp", "/maps/STYLE001.gry", savedAt, {}}));
        return id;
    }
    // Keeps the order FindOrphans gives, so comparing the result checks the sorting too. The real
    // call runs, with its renaming and deleting.
    std::vector<std::string> OrphanIds(const std::set<int64_t>& running) {
        std::vector<std::string> ids;
        for (const auto& orphan :
             store.FindOrphans([&](int64_t pid) { return running.count(pid) > 0; }))
            ids.push_back(orphan.id);
        return ids;
    }

    TempFolder folder;
    // Must be declared after folder, which its initialiser uses. The recovery folder does not
    // exist at this point: the first write has to create it, and NoFolderMeansNoOrphans relies on
    // its absence.
    RecoveryStore store{folder.File("recovery")};
    RandomMapShape shape;
    std::vector<uint8_t> models{7, 9};
};

TEST_F(RecoveryStoreTest, ACopyHoldsTheMapAndItsInfo) {
    const CityMap map = RandomMap(5, shape);
    const RecoveryInfo info{"/maps/city.cmp", "/maps/STYLE001.gry", 1234,
                            FileIdentity{100, 200, 300, 400, 500}};
    const std::string id = RecoveryStore::IdFor(55, 1);
    ASSERT_TRUE(store.WriteLock(id, 55));
    ASSERT_TRUE(store.WriteCopy(id, map, models, info));

    const auto orphans = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].id, id);
    EXPECT_EQ(orphans[0].info, info);
    EXPECT_TRUE(orphans[0].infoRead);
    EXPECT_EQ(orphans[0].refusal, "");
    CityMap back;
    ASSERT_TRUE(back.ReadMapFile(orphans[0].copyPath));
    back.BindCars(models);
    EXPECT_EQ(back, map) << "byte for byte, pass-through sections and all";
}

TEST_F(RecoveryStoreTest, OnlyCopiesOfEditorsNoLongerRunningAreOrphansNewestFirst) {
    // The saved times follow neither the process numbers nor the start times, so sorting by id
    // would not give the expected d, a, c, b.
    const std::string a = Editor(11, 100, 3000);
    const std::string b = Editor(22, 200, 1000);
    const std::string c = Editor(33, 300, 2000);
    const std::string d = Editor(44, 400, 4000);
    EXPECT_EQ(OrphanIds({}), (std::vector<std::string>{d, a, c, b}));
    EXPECT_EQ(OrphanIds({22, 44}), (std::vector<std::string>{a, c}));
    EXPECT_EQ(OrphanIds({11, 22, 33, 44}), std::vector<std::string>{});
}

TEST_F(RecoveryStoreTest, AMissingOrMalformedLockMakesAnOrphan) {
    const std::string gone = Editor(11, 1, 10);
    const std::string garbled = Editor(22, 2, 20);
    const std::string huge = Editor(33, 3, 30);
    std::filesystem::remove(store.LockPath(gone));
    TempFolder::Write(store.LockPath(garbled), Bytes("twenty-two\n"));
    // The first line alone would be a valid lock for 33, which is reported as running; the extra
    // newlines have to void it.
    TempFolder::Write(store.LockPath(huge), Bytes("33\n" + std::string(1000, '\n')));
    // All three processes count as running, so the process number in the id must not stand in for
    // an unusable lock.
    EXPECT_EQ(OrphanIds({11, 22, 33}), (std::vector<std::string>{huge, garbled, gone}));
}

TEST_F(RecoveryStoreTest, CopiesWithoutAReadableInfoAreOfferedWithWhatIsKnown) {
    const std::string good = Editor(11, 1, 10);
    const std::string truncated = Editor(22, 2, 20);
    const std::string large = Editor(33, 3, 30);
    const std::string missing = Editor(44, 4, 40);
    const auto info = TempFolder::Read(store.InfoPath(truncated));
    // Cut inside the style line: the map line is still whole.
    TempFolder::Write(store.InfoPath(truncated),
                      std::vector<uint8_t>(info.begin(), info.begin() + long(info.size() / 2)));
    // One byte over the limit, so nothing of this info is used and the map path stays empty.
    TempFolder::Write(store.InfoPath(large),
                      std::vector<uint8_t>(RecoveryInfo::MaxTextBytes + 1, uint8_t('a')));
    std::filesystem::remove(store.InfoPath(missing));
    // Each copy's own time stands for the time the info would have given.
    const auto setTime = [&](const std::string& id, int64_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, store.CopyPath(id).c_str(), times, 0), 0);
    };
    // These times are set out of order and lie far above the 10 in the good info. The expected
    // order large, truncated, missing, good therefore comes from sorting file times and saved
    // times together.
    setTime(truncated, 1700000200);
    setTime(large, 1700000300);
    setTime(missing, 1700000100);
    const std::set<std::string> before = folder.Entries();

    const auto orphans = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(orphans.size(), 4u);
    const struct {
        std::string id;
        std::string mapPath;
        int64_t savedAtNear;
        bool infoRead;
    } expected[] = {
        {large, "", 1700000300, false},
        {truncated, "/maps/22.cmp", 1700000200, false},
        {missing, "", 1700000100, false},
        {good, "/maps/11.cmp", 10, true},
    };
    for (size_t i = 0; i < orphans.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(orphans[i].id, expected[i].id);
        EXPECT_EQ(orphans[i].copyPath, store.CopyPath(expected[i].id));
        EXPECT_EQ(orphans[i].info.mapPath, expected[i].mapPath);
        EXPECT_NEAR(double(orphans[i].info.savedAt), double(expected[i].savedAtNear), 2.0);
        EXPECT_EQ(orphans[i].infoRead, expected[i].infoRead);
        EXPECT_EQ(orphans[i].refusal, "");
    }
    EXPECT_EQ(folder.Entries(), before) << "nothing set aside, renamed or removed";
}

TEST_F(RecoveryStoreTest, ACopyThatCannotBeReadIsSetAsideAndNamedOnce) {
    const std::string good = Editor(11, 1, 10);
    const std::string broken = Editor(22, 2, 20);
    auto bytes = TempFolder::Read(store.CopyPath(broken));
    bytes.resize(bytes.size() / 3);
    TempFolder::Write(store.CopyPath(broken), bytes);

    const auto orphans = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].id, broken);
    EXPECT_FALSE(orphans[0].refusal.empty()) << "the reader's reason";
    // The copy is renamed, not deleted, and the orphan reports the new name, with the bytes
    // unchanged. Its info gets the same suffix and the lock goes. The id then has no file ending
    // in .t7 left, so the next search does not report it again.
    EXPECT_EQ(orphans[0].copyPath, store.CopyPath(broken) + RecoveryStore::RefusedSuffix)
        << "where it is kept";
    EXPECT_EQ(orphans[0].info.mapPath, "/maps/22.cmp");
    EXPECT_EQ(TempFolder::Read(orphans[0].copyPath), bytes);
    EXPECT_TRUE(std::filesystem::exists(store.InfoPath(broken) + RecoveryStore::RefusedSuffix));
    EXPECT_FALSE(std::filesystem::exists(store.LockPath(broken)));
    EXPECT_EQ(orphans[1].id, good);
    EXPECT_EQ(orphans[1].refusal, "");

    EXPECT_EQ(OrphanIds({}), std::vector<std::string>{good}) << "named once, found no more";
}

TEST_F(RecoveryStoreTest, ACopyThatCannotBeWrittenLeavesTheInfoOfTheCopyBefore) {
    const std::string id = RecoveryStore::IdFor(11, 1);
    ASSERT_TRUE(store.WriteLock(id, 11));
    const CityMap first = RandomMap(1, shape);
    const RecoveryInfo firstInfo{"/maps/city.cmp", "/maps/STYLE001.gry", 1000, {}};
    ASSERT_TRUE(store.WriteCopy(id, first, models, firstInfo));
    {
        // The disk fills up: a few bytes of info still fit, the 3 MB of the copy do not.
        AtomicFile::Faults full;
        // This info is far shorter than 4096 bytes, so it could still be written. If it replaced
        // the old one although the copy failed, the first map would be offered with the time 2000
        // instead of 1000.
        full.failWriteAtByte = 4096;
        AtomicFile::TestFaults() = full;
        std::string reason;
        const bool written = store.WriteCopy(
            id, RandomMap(2, shape), models,
            RecoveryInfo{"/maps/city.cmp", "/maps/STYLE001.gry", 2000, {}}, &reason);
        // The fault is shared state that would also hit later writes, so it is cleared as soon as
        // the call returns.
        AtomicFile::TestFaults() = {};
        EXPECT_FALSE(written);
        EXPECT_NE(reason.find("No space left on device"), std::string::npos) << reason;
    }

    const auto orphans = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].info.savedAt, 1000) << "the time offered is that of the state kept";
    EXPECT_EQ(orphans[0].info, firstInfo);
    CityMap back;
    ASSERT_TRUE(back.ReadMapFile(orphans[0].copyPath));
    back.BindCars(models);
    EXPECT_EQ(back, first);
}

TEST_F(RecoveryStoreTest, LeftoversWithoutACopyAreCleanedAndStrangersLeftAlone) {
    // Three kinds of leftovers follow: an info and lock whose copy is gone, a bare lock of a
    // stopped editor and a bare lock of a running one. Only the last may stay, since it still
    // marks process 33 as the owner of its id.
    const std::string noCopy = Editor(11, 1, 10);
    std::filesystem::remove(store.CopyPath(noCopy));
    const std::string stoppedClean = RecoveryStore::IdFor(22, 2);
    ASSERT_TRUE(store.WriteLock(stoppedClean, 22));
    const std::string stillRunning = RecoveryStore::IdFor(33, 3);
    ASSERT_TRUE(store.WriteLock(stillRunning, 33));
    // Files that are not ours, and a folder named like a copy.
    TempFolder::Write(store.Folder() + "/notes.txt", Bytes("keep"));
    TempFolder::Write(store.Folder() + "/1-2.t7", Bytes("no info, no lock"));
    std::filesystem::create_directories(store.Folder() + "/5-5.info");

    // A copy without info or lock is offered too, if it can be read: this one cannot.
    const auto orphans = store.FindOrphans([](int64_t pid) { return pid == 33; });
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].id, "1-2");
    EXPECT_FALSE(orphans[0].refusal.empty());
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(store.Folder()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"notes.txt", "1-2.t7.refused", "5-5.info",
                                           stillRunning + ".lock"}));
}

TEST_F(RecoveryStoreTest, NoFolderMeansNoOrphans) {
    EXPECT_TRUE(store.FindOrphans([](int64_t) { return false; }).empty());
}

TEST_F(RecoveryStoreTest, RemovingAndAdoptingCopies) {
    const std::string mine = RecoveryStore::IdFor(11, 1);
    const std::string old = Editor(22, 2, 20);
    ASSERT_TRUE(store.WriteLock(mine, 11));
    const auto copyBytes = TempFolder::Read(store.CopyPath(old));
    const RecoveryInfo info{"/maps/22.cmp", "/maps/STYLE001.gry", 99, {}};

    // Adopt moves the copy to the new id, stores the info passed in, so the time becomes 99
    // instead of 20, and deletes the old lock. The adopter needs a lock of its own: without one
    // the copy would count as an orphan even while process 11 runs.
    ASSERT_TRUE(store.Adopt(old, mine, info));
    EXPECT_EQ(TempFolder::Read(store.CopyPath(mine)), copyBytes);
    for (const std::string& path : {store.CopyPath(old), store.InfoPath(old), store.LockPath(old)})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(OrphanIds({11}), std::vector<std::string>{}) << "adopted by a running editor";
    const auto adopted = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(adopted.size(), 1u);
    EXPECT_EQ(adopted[0].info, info);
    EXPECT_FALSE(store.Adopt(old, mine, info)) << "nothing left to adopt";

    // RemoveCopy takes the copy and its info but keeps the lock that marks the editor as running;
    // RemoveAll takes the lock too.
    store.RemoveCopy(mine);
    EXPECT_FALSE(std::filesystem::exists(store.CopyPath(mine)));
    EXPECT_FALSE(std::filesystem::exists(store.InfoPath(mine)));
    EXPECT_TRUE(std::filesystem::exists(store.LockPath(mine)));
    store.RemoveAll(mine);
    EXPECT_FALSE(std::filesystem::exists(store.LockPath(mine)));
}

// An .open file names the map its editor has open. IsOpenElsewhere considers the entries of
// editors other than the asker whose processes run, and it compares files rather than names, so
// link.cmp and city.cmp match. A path with no file behind it can still match as text.
TEST_F(RecoveryStoreTest, RunningEditorsTellWhichMapTheyHaveOpen) {
    const std::string mine = RecoveryStore::IdFor(11, 1), other = RecoveryStore::IdFor(22, 2),
                      third = RecoveryStore::IdFor(33, 3), stopped = RecoveryStore::IdFor(44, 4);
    for (const auto& [id, pid] : {std::pair{mine, 11}, {other, 22}, {third, 33}, {stopped, 44}})
        ASSERT_TRUE(store.WriteLock(id, pid));
    const std::string city = folder.File("city.cmp");
    TempFolder::Write(city, Bytes("map"));
    std::filesystem::create_symlink(city, folder.File("link.cmp"));
    ASSERT_TRUE(store.WriteOpenMap(mine, city));
    ASSERT_TRUE(store.WriteOpenMap(other, folder.File("link.cmp"))); // the same file
    ASSERT_TRUE(store.WriteOpenMap(third, "/maps/never saved\nhere.cmp"));
    ASSERT_TRUE(store.WriteOpenMap(stopped, folder.File("old.cmp")));
    // Hostile entries of editors that seem to run.
    TempFolder::Write(store.Folder() + "/55-5.open", Bytes(std::string("/a\0b", 4)));
    TempFolder::Write(store.Folder() + "/66-6.open", Bytes(std::string(70000, '/')));
    for (const auto& [id, pid] : {std::pair{"55-5", 55}, {"66-6", 66}})
        ASSERT_TRUE(store.WriteLock(id, pid));

    const std::set<int64_t> all{11, 22, 33, 55, 66};
    // In the third case 22 has stopped and mine still has city.cmp open itself, yet the answer is
    // false: the asker's own entry does not count.
    const struct {
        std::string asker;
        std::string path;
        std::set<int64_t> running;
        bool elsewhere;
    } cases[] = {
        {mine, city, all, true},
        {other, folder.File("link.cmp"), all, true},
        {mine, city, {11, 33}, false}, // the other editor has stopped
        {mine, "/maps/never saved\nhere.cmp", all, true},
        {third, "/maps/never saved\nhere.cmp", all, false}, // only the asker has it
        {mine, folder.File("old.cmp"), all, false},         // its editor stopped
        {mine, "/a", all, false},
        {mine, "", all, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asker + " " + c.path);
        EXPECT_EQ(store.IsOpenElsewhere(c.asker, c.path,
                                        [&](int64_t pid) { return c.running.count(pid) > 0; }),
                  c.elsewhere);
    }

    // A map no longer open, and an editor gone: their entries go.
    ASSERT_TRUE(store.WriteOpenMap(other, ""));
    // The empty path has withdrawn the entry of other. Each process counts as running here, so
    // only the asker's own entry still names the file.
    EXPECT_FALSE(store.IsOpenElsewhere(mine, city, [](int64_t) { return true; }));
    store.FindOrphans([&](int64_t pid) { return pid != 44; });
    EXPECT_FALSE(std::filesystem::exists(store.Folder() + "/" + stopped + ".open"));
    EXPECT_TRUE(std::filesystem::exists(store.Folder() + "/" + mine + ".open"));
    store.RemoveAll(mine);
    EXPECT_FALSE(std::filesystem::exists(store.Folder() + "/" + mine + ".open"));
}

TEST_F(RecoveryStoreTest, AFailedWriteSaysWhy) {
    // A regular file takes the name the store needs for its folder, so neither write can succeed.
    // The id is well shaped and not the cause, and the reason is cleared in between so that the
    // second call has to fill it itself.
    TempFolder::Write(folder.File("recovery"), Bytes("a file where the folder should be"));
    std::string reason;
    EXPECT_FALSE(store.WriteLock("1-1", 1, &reason));
    EXPECT_FALSE(reason.empty());
    reason.clear();
    EXPECT_FALSE(store.WriteCopy("1-1", CityMap(), models, RecoveryInfo{}, &reason));
    EXPECT_FALSE(reason.empty());
}

} // namespace
} // namespace t7
