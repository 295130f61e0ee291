// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryStore.h"

#include "core/map/CityMap.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Checks the store that keeps recovery copies of maps, from the parsing of its settings, ids and
// lock texts to the files it leaves on disk. The fixture gives each test its own temporary folder
// and writes lock, info and copy under one id made from a pid and a start time. FindOrphans then
// gets a predicate saying which pids still run, so no real process is needed. That scan also
// cleans up: it removes leftovers and renames copies whose info cannot be read, so tests read the
// bytes they compare before calling it.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Whole numbers from 1 to 86400 are taken, with blanks around them allowed. The other texts give
// 60 instead of being clamped or read in part: "86401" does not become 86400, and "5s" does not
// become 5.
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

// An id is two runs of digits joined by one dash and becomes part of a file name, as in "1-2.t7".
// That is why "../1-2" and a 21-digit number have to be refused.
TEST(RecoveryStore, IdsAndLocksAreStrictlyShaped) {
    EXPECT_EQ(RecoveryStore::IdFor(4321, 1700000000123), "4321-1700000000123");
    EXPECT_TRUE(RecoveryStore::IsId("4321-1700000000123"));
    for (const char* bad :
         {"", "-", "12", "12-", "-12", "a-1", "1-2-3", "1 -2", "../1-2", "123456789012345678901-1"})
        EXPECT_FALSE(RecoveryStore::IsId(bad)) << bad;

    // A lock holds one positive pid with at most one newline after it. "4321" and "4321\n" read
    // the same, while "12\n\n", "12 \n" and "0\n" are refused.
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
    // carModels matches the two entries of models below; keep them equal when changing either.
    RecoveryStoreTest() {
        shape.objects = 4;
        shape.cars = 2;
        shape.carModels = 2;
    }

    // Writes lock, info and copy of the editor pid started at start; returns its id.
    std::string Editor(int64_t pid, int64_t start, int64_t savedAt) {
        std::string id = RecoveryStore::IdFor(pid, start);
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns the id.
        EXPECT_TRUE(store.WriteLock(id, pid));
        // The pid goes into the map and its path, so copies of different editors can be told
        // apart.
        EXPECT_TRUE(store.WriteCopy(
            id, RandomMap(uint32_t(pid), shape), models,
            RecoveryInfo{"/maps/" + std::to_string(pid) + ".cmp", "/maps/STYLE001.gry", savedAt}));
        return id;
    }
    // Keeps the order FindOrphans returns, since callers compare it. The call may also remove or
    // rename files, so a second call can meet a different folder.
    std::vector<std::string> OrphanIds(const std::set<int64_t>& running) {
        std::vector<std::string> ids;
        for (const auto& orphan :
             store.FindOrphans([&](int64_t pid) { return running.count(pid) > 0; }))
            ids.push_back(orphan.id);
        return ids;
    }

    TempFolder folder;
    // Must stay below folder: members are initialized in declaration order and this path is taken
    // from folder. The directory itself does not exist until something is written.
    RecoveryStore store{folder.File("recovery")};
    RandomMapShape shape;
    std::vector<uint8_t> models{7, 9};
};

TEST_F(RecoveryStoreTest, ACopyHoldsTheMapAndItsInfo) {
    const CityMap map = RandomMap(5, shape);
    const RecoveryInfo info{"/maps/city.cmp", "/maps/STYLE001.gry", 1234};
    const std::string id = RecoveryStore::IdFor(55, 1);
    ASSERT_TRUE(store.WriteLock(id, 55));
    ASSERT_TRUE(store.WriteCopy(id, map, models, info));

    // Answering false for every pid makes the copy just written count as left behind.
    const auto orphans = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].id, id);
    EXPECT_EQ(orphans[0].info, info);
    CityMap back;
    ASSERT_TRUE(back.ReadMapFile(orphans[0].copyPath));
    // The file was read without the model list, so the cars are bound to the same models WriteCopy
    // was given before the maps are compared.
    back.BindCars(models);
    EXPECT_EQ(back, map) << "byte for byte, pass-through sections and all";
}

TEST_F(RecoveryStoreTest, OnlyCopiesOfEditorsNoLongerRunningAreOrphansNewestFirst) {
    // Save times run in another order than pids and start times, so sorting by the wrong key
    // shows: 4000, 3000, 2000, 1000 gives d, a, c, b.
    const std::string a = Editor(11, 100, 3000);
    const std::string b = Editor(22, 200, 1000);
    const std::string c = Editor(33, 300, 2000);
    const std::string d = Editor(44, 400, 4000);
    EXPECT_EQ(OrphanIds({}), (std::vector<std::string>{d, a, c, b}));
    EXPECT_EQ(OrphanIds({22, 44}), (std::vector<std::string>{a, c}));
    EXPECT_EQ(OrphanIds({11, 22, 33, 44}), std::vector<std::string>{});
}

// The pids of all three editors are reported as running below, yet without a readable lock nothing
// ties a copy to its process, so each one is offered.
TEST_F(RecoveryStoreTest, AMissingOrMalformedLockMakesAnOrphan) {
    const std::string gone = Editor(11, 1, 10);
    const std::string garbled = Editor(22, 2, 20);
    const std::string huge = Editor(33, 3, 30);
    std::filesystem::remove(store.LockPath(gone));
    TempFolder::Write(store.LockPath(garbled), Bytes("twenty-two\n"));
    // This text begins like a valid lock for 33 but is 1003 bytes long; accepting its first line
    // alone would hide the copy.
    TempFolder::Write(store.LockPath(huge), Bytes("33\n" + std::string(1000, '\n')));
    EXPECT_EQ(OrphanIds({11, 22, 33}), (std::vector<std::string>{huge, garbled, gone}));
}

TEST_F(RecoveryStoreTest, CopiesWithUnreadableInfoArePutAsideNotDeleted) {
    const std::string good = Editor(11, 1, 10);
    const std::string truncated = Editor(22, 2, 20);
    const std::string large = Editor(33, 3, 30);
    const auto info = TempFolder::Read(store.InfoPath(truncated));
    TempFolder::Write(store.InfoPath(truncated),
                      std::vector<uint8_t>(info.begin(), info.begin() + long(info.size() / 2)));
    // One byte more than the limit for an info text.
    TempFolder::Write(store.InfoPath(large),
                      std::vector<uint8_t>(RecoveryInfo::MaxTextBytes + 1, uint8_t('a')));
    // Read before the scan, because afterwards the copy has another name.
    const auto copyBytes = TempFolder::Read(store.CopyPath(truncated));

    EXPECT_EQ(OrphanIds({}), std::vector<std::string>{good});
    // Copy and info get the suffix added to their names, while the lock is no longer found under
    // its own.
    for (const std::string& id : {truncated, large}) {
        EXPECT_FALSE(std::filesystem::exists(store.CopyPath(id))) << id;
        EXPECT_TRUE(std::filesystem::exists(store.CopyPath(id) + RecoveryStore::RefusedSuffix));
        EXPECT_TRUE(std::filesystem::exists(store.InfoPath(id) + RecoveryStore::RefusedSuffix));
        EXPECT_FALSE(std::filesystem::exists(store.LockPath(id)));
    }
    EXPECT_EQ(TempFolder::Read(store.CopyPath(truncated) + RecoveryStore::RefusedSuffix),
              copyBytes);
    EXPECT_EQ(OrphanIds({}), std::vector<std::string>{good}) << "set aside once, found no more";
}

TEST_F(RecoveryStoreTest, LeftoversWithoutACopyAreCleanedAndStrangersLeftAlone) {
    const std::string noCopy = Editor(11, 1, 10);
    // Info and lock stay behind without the copy they describe.
    std::filesystem::remove(store.CopyPath(noCopy));
    const std::string stoppedClean = RecoveryStore::IdFor(22, 2);
    ASSERT_TRUE(store.WriteLock(stoppedClean, 22));
    // A lock alone is normal for a running editor that has no copy yet, so this one has to survive
    // the scan that removes the lock of 22.
    const std::string stillRunning = RecoveryStore::IdFor(33, 3);
    ASSERT_TRUE(store.WriteLock(stillRunning, 33));
    // Files that are not ours, and a folder named like a copy.
    TempFolder::Write(store.Folder() + "/notes.txt", Bytes("keep"));
    // The name is a well-formed id, but with neither info nor lock beside it the file is neither
    // offered nor removed.
    TempFolder::Write(store.Folder() + "/1-2.t7", Bytes("no info, no lock"));
    std::filesystem::create_directories(store.Folder() + "/5-5.info");

    EXPECT_EQ(OrphanIds({33}), std::vector<std::string>{});
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(store.Folder()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left,
              (std::set<std::string>{"notes.txt", "1-2.t7", "5-5.info", stillRunning + ".lock"}));
}

TEST_F(RecoveryStoreTest, NoFolderMeansNoOrphans) {
    EXPECT_TRUE(store.FindOrphans([](int64_t) { return false; }).empty());
}

TEST_F(RecoveryStoreTest, RemovingAndAdoptingCopies) {
    const std::string mine = RecoveryStore::IdFor(11, 1);
    const std::string old = Editor(22, 2, 20);
    ASSERT_TRUE(store.WriteLock(mine, 11));
    const auto copyBytes = TempFolder::Read(store.CopyPath(old));
    // The save time 99 differs from the 20 that Editor wrote, so the check on adopted[0].info
    // shows that Adopt stores the info passed in.
    const RecoveryInfo info{"/maps/22.cmp", "/maps/STYLE001.gry", 99};

    // mine already has its lock, and adopting moves the copy under that id. From then on the lock
    // of pid 11 decides whether it is an orphan.
    ASSERT_TRUE(store.Adopt(old, mine, info));
    EXPECT_EQ(TempFolder::Read(store.CopyPath(mine)), copyBytes);
    for (const std::string& path : {store.CopyPath(old), store.InfoPath(old), store.LockPath(old)})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(OrphanIds({11}), std::vector<std::string>{}) << "adopted by a running editor";
    const auto adopted = store.FindOrphans([](int64_t) { return false; });
    ASSERT_EQ(adopted.size(), 1u);
    EXPECT_EQ(adopted[0].info, info);
    EXPECT_FALSE(store.Adopt(old, mine, info)) << "nothing left to adopt";

    // RemoveCopy drops copy and info but keeps the lock, so the editor stays marked; RemoveAll
    // takes the lock too.
    store.RemoveCopy(mine);
    EXPECT_FALSE(std::filesystem::exists(store.CopyPath(mine)));
    EXPECT_FALSE(std::filesystem::exists(store.InfoPath(mine)));
    EXPECT_TRUE(std::filesystem::exists(store.LockPath(mine)));
    store.RemoveAll(mine);
    EXPECT_FALSE(std::filesystem::exists(store.LockPath(mine)));
}

TEST_F(RecoveryStoreTest, AFailedWriteSaysWhy) {
    // A plain file at the folder's path makes creating the folder fail.
    TempFolder::Write(folder.File("recovery"), Bytes("a file where the folder should be"));
    std::string reason;
    EXPECT_FALSE(store.WriteLock("1-1", 1, &reason));
    EXPECT_FALSE(reason.empty());
    // Emptied so that the second call has to give its own reason.
    reason.clear();
    EXPECT_FALSE(store.WriteCopy("1-1", CityMap(), models, RecoveryInfo{}, &reason));
    EXPECT_FALSE(reason.empty());
}

} // namespace
} // namespace t7
