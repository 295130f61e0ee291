// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/RegularFile.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace t7 {
namespace {

// A path that is not a regular file, made in folder.
struct HostilePath {
    const char* name;
    // Called inside the test, because the path has to be made in that test's own folder. It
    // returns the full path to open.
    std::function<std::string(const TempFolder&)> make;
};

// The names become part of the test names, where gtest accepts just letters, digits and
// underscores, and they must differ from one another.
const HostilePath kHostilePaths[] = {
    {"Fifo",
     [](const TempFolder& folder) {
         std::string path = folder.File("fifo.cmp");
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path;
     }},
    {"LinkToDevZero",
     [](const TempFolder& folder) {
         std::string path = folder.File("zero.cmp");
         // The path itself is a link, so the check has to look at what the link leads to, here a
         // device that delivers bytes without end.
         std::filesystem::create_symlink("/dev/zero", path);
         return path;
     }},
    {"LinkToDevUrandom",
     [](const TempFolder& folder) {
         std::string path = folder.File("random.cmp");
         std::filesystem::create_symlink("/dev/urandom", path);
         return path;
     }},
    {"Folder",
     [](const TempFolder& folder) {
         std::string path = folder.File("folder.cmp");
         std::filesystem::create_directory(path);
         return path;
     }},
};

class HostilePathTest : public ::testing::TestWithParam<HostilePath> {
protected:
    TempFolder folder;
};

// Each would block for ever (a FIFO without a writer) or never end (a device).
TEST_P(HostilePathTest, MapReaderRefusesAtOnce) {
    const std::string path = GetParam().make(folder);
    // A filled map rather than a new one, so a reader that cleared or half filled the map before
    // refusing would be noticed.
    const CityMap before = RandomMap(3);
    CityMap map = before;
    std::string reason;
    EXPECT_FALSE(map.ReadMapFile(path, &reason));
    EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;
    EXPECT_EQ(map, before);
}

// The loader must report the refusal once, with the path and the cause, and leave the style
// without lid tiles.
TEST_P(HostilePathTest, StyleLoaderRefusesAtOnceWithAStyleError) {
    const std::string path = GetParam().make(folder);
    CZantStyle style;
    CollectingMessages messages;
    EXPECT_FALSE(style.Load(path, messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "Style Error: " + path + ": cannot open the file: it is not a regular file");
    EXPECT_EQ(style.lidTileCount, 0);
}

// Runs both tests above for the four paths, eight tests, each with the path's name at its end.
INSTANTIATE_TEST_SUITE_P(Paths, HostilePathTest, ::testing::ValuesIn(kHostilePaths),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With no models given, a car's type is written as 0 whatever its index. Bytes from a map just
// read can therefore be compared with the original's without calling BindCars.
std::vector<uint8_t> QuickBytes(const CityMap& map) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(MapFileWriter::QuickBytes(map, {}, bytes));
    return bytes;
}

// The header gives the section lengths, so the reader can tell where the map ends. LoadFile must
// return exactly the original bytes and drop the 67108864 that follow.
TEST(MapReaderLimits, ALongTailIsNeitherReadNorKept) {
    TempFolder folder;
    const CityMap original = RandomMap(4);
    const std::vector<uint8_t> bytes = QuickBytes(original);
    const std::string path = folder.File("tail.t7");
    TempFolder::Write(path, bytes);
    // 64 MB of tail, as a sparse file so the test itself costs nothing.
    ASSERT_EQ(::truncate(path.c_str(), off_t(bytes.size()) + (off_t(64) << 20)), 0);

    std::vector<uint8_t> read;
    std::string reason;
    ASSERT_TRUE(MapReader::LoadFile(path, read, &reason)) << reason;
    EXPECT_EQ(read, bytes);
    CityMap map;
    ASSERT_TRUE(map.ReadMapFile(path, &reason)) << reason;
    EXPECT_EQ(QuickBytes(map), bytes);
}

// Bytes 8 to 11 hold the length of the pass-through data. Set to 0xFF they promise 4294967295
// bytes, which must be refused with the output still empty.
TEST(MapReaderLimits, AHeaderPromisingMoreThanAnyMapIsRefused) {
    TempFolder folder;
    std::vector<uint8_t> bytes = QuickBytes(RandomMap(4));
    // Pass-through data of 4 GB - 1.
    for (int i = 0; i < 4; ++i)
        bytes[8 + size_t(i)] = 0xFF;
    const std::string path = folder.File("huge.t7");
    TempFolder::Write(path, bytes);
    std::vector<uint8_t> read;
    std::string reason;
    EXPECT_FALSE(MapReader::LoadFile(path, read, &reason));
    EXPECT_NE(reason.find("more than any map holds"), std::string::npos) << reason;
    EXPECT_TRUE(read.empty());
}

// LoadFile succeeds with the three bytes it found, and the refusal comes from the parsing step in
// ReadMapFile, whose message names the header.
TEST(MapReaderLimits, AFileShorterThanItsHeaderIsReadWholeForTheParserToRefuse) {
    TempFolder folder;
    const std::string path = folder.File("short.cmp");
    TempFolder::Write(path, {1, 2, 3});
    std::vector<uint8_t> read;
    ASSERT_TRUE(MapReader::LoadFile(path, read));
    EXPECT_EQ(read, (std::vector<uint8_t>{1, 2, 3}));
    CityMap map;
    std::string reason;
    EXPECT_FALSE(map.ReadMapFile(path, &reason));
    EXPECT_NE(reason.find("shorter than the 28-byte map header"), std::string::npos) << reason;
}

// A missing file returns false in silence, unlike the paths above that exist but are refused with
// a message. The caller has to tell the user.
TEST(StyleLoader, AMissingFileFailsWithoutAMessage) {
    TempFolder folder;
    CZantStyle style;
    CollectingMessages messages;
    EXPECT_FALSE(style.Load(folder.File("STYLE001.gry"), messages));
    EXPECT_TRUE(messages.messages.empty());
}

TEST(RegularFileRead, NeverReadsPastWhatTheFileHeldWhenOpened) {
    TempFolder folder;
    const std::string path = folder.File("f");
    TempFolder::Write(path, {1, 2, 3, 4, 5});
    RegularFile file;
    ASSERT_TRUE(file.Open(path, nullptr));
    EXPECT_EQ(file.Size(), 5u);
    std::vector<uint8_t> bytes{9};
    // Asks for up to 100 bytes from offset 3 of 5 and gets the last two. The 9 already in the
    // vector must be replaced, not added to.
    ASSERT_TRUE(file.Read(3, 100, bytes, nullptr));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{4, 5}));
    // An offset past the end is no failure: the read succeeds and empties the vector.
    ASSERT_TRUE(file.Read(7, 100, bytes, nullptr));
    EXPECT_TRUE(bytes.empty());
    // Grown after opening: the new bytes are not taken.
    TempFolder::Write(path, {1, 2, 3, 4, 5, 6, 7, 8});
    // The limit is the size noted by Open, 5, although the file now has 8 bytes.
    ASSERT_TRUE(file.Read(0, 100, bytes, nullptr));
    EXPECT_EQ(bytes.size(), 5u);
}

} // namespace
} // namespace t7
