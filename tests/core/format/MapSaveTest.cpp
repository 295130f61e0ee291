#include "core/format/AtomicFile.h"

#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "fixtures/MapFixtures.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace t7 {
namespace {

// Logs every progress call and presses Cancel at one chosen poll (counted from 1).
class RecordingProgress final : public ProgressSink {
public:
    explicit RecordingProgress(int cancelAtPoll = 0) : m_cancelAtPoll(cancelAtPoll) {}
    void SetMessageLine(const std::string& text) override { calls.push_back(text); }
    int Advance() override {
        calls.push_back("advance");
        return m_position++;
    }
    bool PollCancel() override {
        calls.push_back("poll");
        return ++m_polls == m_cancelAtPoll;
    }
    std::vector<std::string> calls;

private:
    int m_cancelAtPoll;
    int m_polls = 0;
    int m_position = 0;
};

// Turns on one simulated failure for the life of the object.
class FaultScope {
public:
    explicit FaultScope(const AtomicFile::Faults& faults) { AtomicFile::TestFaults() = faults; }
    ~FaultScope() { AtomicFile::TestFaults() = {}; }
};

std::vector<std::string> PassCalls(const char* message) {
    std::vector<std::string> calls{message};
    for (int row = 1; row < 256; row += 2) {
        calls.push_back("advance");
        calls.push_back("poll");
    }
    return calls;
}

class MapSave : public ::testing::Test {
protected:
    TempFolder folder;
    CityMap map = RandomMap(8);
    std::unique_ptr<CZantStyle> style = StyleWithCarModels({1, 2, 3, 4});
};

TEST_F(MapSave, CompressedSaveReportsBothPassesThenTheWrite) {
    RecordingProgress progress;
    ASSERT_EQ(map.WriteCompressed(folder.File("m.cmp"), *style, progress),
              CityMap::SaveOutcome::Saved);
    std::vector<std::string> expected = PassCalls("Creating unique blocks...");
    const std::vector<std::string> second = PassCalls("Folding identical columns...");
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("Writing to disk!");
    EXPECT_EQ(progress.calls, expected);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.cmp"}));
}

TEST_F(MapSave, CancelCreatesNothingAndKeepsAnOldFile) {
    const std::vector<uint8_t> old = {1, 2, 3};
    // The first poll, the last of the first pass, the first and last of the second.
    for (int poll : {1, 128, 129, 256}) {
        for (bool oldFileThere : {false, true}) {
            std::filesystem::remove(folder.File("m.cmp"));
            if (oldFileThere)
                TempFolder::Write(folder.File("m.cmp"), old);
            RecordingProgress progress(poll);
            EXPECT_EQ(map.WriteCompressed(folder.File("m.cmp"), *style, progress),
                      CityMap::SaveOutcome::Cancelled)
                << poll;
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
    const Case cases[] = {
        {"disk full at the start", {.failWriteAtByte = 0}, "No space left on device"},
        {"disk full midway", {.failWriteAtByte = 100000}, "cannot write"},
        {"sync fails", {.failSync = true, .error = EIO}, "to disk: Input/output error"},
        {"rename fails", {.failRename = true, .error = EACCES}, "cannot replace"},
    };
    const std::vector<uint8_t> old(1000, 0x42);
    for (const Case& c : cases) {
        for (bool quick : {false, true}) {
            const std::string path = folder.File(quick ? "m.t7" : "m.cmp");
            TempFolder::Write(path, old);
            std::string reason;
            bool saved;
            {
                FaultScope fault(c.faults);
                NullProgress progress;
                saved = quick ? map.WriteQuick(path, *style, &reason)
                              : map.WriteCompressed(path, *style, progress, &reason) ==
                                    CityMap::SaveOutcome::Saved;
            }
            EXPECT_FALSE(saved) << c.name;
            EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
            EXPECT_EQ(TempFolder::Read(path), old) << c.name;
            EXPECT_EQ(folder.Entries().size(), 1u) << c.name;
            std::filesystem::remove(path);
        }
    }
    // The same saves go through once the fault is gone.
    NullProgress progress;
    EXPECT_EQ(map.WriteCompressed(folder.File("m.cmp"), *style, progress),
              CityMap::SaveOutcome::Saved);
    EXPECT_TRUE(map.WriteQuick(folder.File("m.t7"), *style));
}

TEST_F(MapSave, AnUnwritablePlaceFailsWithAReason) {
    TempFolder::Write(folder.File("plain-file"), {1});
    std::filesystem::create_directory(folder.File("a-folder"));
    const std::string paths[] = {
        folder.File("no-such-folder/m.cmp"), folder.File("plain-file/m.cmp"),
        folder.File("a-folder"), // a folder cannot be replaced by a file
    };
    for (const std::string& path : paths) {
        for (bool quick : {false, true}) {
            std::string reason;
            NullProgress progress;
            const bool saved = quick ? map.WriteQuick(path, *style, &reason)
                                     : map.WriteCompressed(path, *style, progress, &reason) ==
                                           CityMap::SaveOutcome::Saved;
            EXPECT_FALSE(saved) << path;
            EXPECT_FALSE(reason.empty()) << path;
        }
    }
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"plain-file", "a-folder"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a-folder")));
}

TEST_F(MapSave, ReplacingKeepsPermissionsAndSymbolicLinks) {
    const std::string path = folder.File("m.t7");
    TempFolder::Write(path, {1});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::filesystem::create_symlink("m.t7", folder.File("link.t7"));
    ASSERT_TRUE(map.WriteQuick(folder.File("link.t7"), *style));

    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.t7")));
    EXPECT_EQ(TempFolder::Read(path).size(), 3145728u + 28 + 108 + 14 * map.objects.size() +
                                                 map.passThroughData.size() +
                                                 35 * map.passThroughRecords.size());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"m.t7", "link.t7"}));
}

} // namespace
} // namespace t7
