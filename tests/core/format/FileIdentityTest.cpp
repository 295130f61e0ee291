// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/FileIdentity.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace t7 {
namespace {

// Checks that a file's identity tells whether the file on disk is still the one that was read. The
// tests write files into a TempFolder, fix their times with SetTime so that the clock plays no
// part, and take an identity with Of or StatOf. They then alter the file and ask Compare what
// happened. The remaining checks cover hashing in pieces, a file replaced during a read, and the
// text form that Format writes and Parse reads.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Sets the modification time of path to seconds since 1970.
void SetTime(const std::string& path, int64_t seconds) {
    // The first entry is the access time and the second the modification time. Both get zero
    // nanoseconds, so the expected stamp is a whole number of seconds.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileIdentity, IsTheFilesStatAndTheHashOfEveryByte) {
    TempFolder folder;
    const std::string path = folder.File("city.cmp");
    // More than one piece of reading, so that the pieces' hashes are seen to join up.
    std::vector<uint8_t> bytes(3 * 1024 * 1024 + 5);
    // Multiples of 7 alone would repeat every 256 bytes and make each mebibyte the same. The
    // second term shifts them: byte 0 is 0, while byte 1048576 gets 1073 added, which is 49 in a
    // byte. Pieces joined in the wrong order would therefore show.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7 + i / 977);
    TempFolder::Write(path, bytes);
    SetTime(path, 1700000000);

    const auto identity = FileIdentity::Of(path);
    ASSERT_TRUE(identity);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(identity->size, bytes.size());
    // The cast comes before the multiplication because the product, 1.7e18, fits 64 bits but not
    // an int.
    EXPECT_EQ(identity->modifiedNs, int64_t(1700000000) * 1000000000);
    EXPECT_EQ(identity->inode, uint64_t(info.st_ino));
    EXPECT_EQ(identity->device, uint64_t(info.st_dev));
    EXPECT_EQ(identity->hash, FileIdentity::Hash(bytes));
    // Fed in pieces of any size, the same hash.
    const std::span<const uint8_t> all(bytes);
    for (size_t piece : {size_t(1), size_t(3), size_t(8), size_t(13), size_t(4096 + 5)}) {
        FileIdentity::Hasher hasher;
        // The last piece may be shorter. The data has 3145733 bytes, so pieces of 8 end with one
        // of 5; subspan must not be asked for more than is left.
        for (size_t at = 0; at < all.size(); at += piece)
            hasher.Add(all.subspan(at, std::min(piece, all.size() - at)));
        EXPECT_EQ(hasher.Value(), identity->hash) << piece;
    }
    // One bit anywhere, a byte more or less: another hash.
    for (size_t at : {size_t(0), bytes.size() / 2, bytes.size() - 1}) {
        // The same bit is flipped back below, so each position is tried alone and the later checks
        // start from the original bytes.
        bytes[at] ^= 1;
        EXPECT_NE(FileIdentity::Hash(bytes), identity->hash) << at;
        bytes[at] ^= 1;
    }
    EXPECT_NE(FileIdentity::Hash(all.first(all.size() - 1)), identity->hash);
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_NE(FileIdentity::Hash(longer), identity->hash);
    // Nothing but the length differs here, so the hash must depend on the number of bytes even
    // when they are all zero.
    EXPECT_NE(FileIdentity::Hash(std::vector<uint8_t>(8, 0)),
              FileIdentity::Hash(std::vector<uint8_t>(9, 0)));

    std::string reason;
    // A file that cannot be opened gives no identity, and the reason carries the system's own
    // words.
    EXPECT_FALSE(FileIdentity::Of(folder.File("missing.cmp"), &reason));
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
}

struct ChangeCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Does to the file at path what another program might.
    std::function<void(const TempFolder& folder, const std::string& path)> act;
    FileIdentity::Change change;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would dump the raw
// bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class FileIdentityChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FileIdentityChange, IsToldFromWhatIsOnDiskNow) {
    TempFolder folder;
    const std::string path = folder.File("city.cmp");
    TempFolder::Write(path, Bytes("the map as it was read"));
    SetTime(path, 1000);
    // Taken before the act, this is the identity a program would remember from its own read.
    const auto known = FileIdentity::Of(path);
    ASSERT_TRUE(known);

    GetParam().act(folder, path);
    std::optional<FileIdentity> now;
    // Compare also fills in now, so a caller can take over the new identity without reading the
    // file again.
    EXPECT_EQ(known->Compare(path, &now), GetParam().change);
    // What is there now, as a later Of would give it.
    const auto again = FileIdentity::Of(path);
    // When the file is gone, Of gives nothing, so now must be empty too.
    EXPECT_EQ(now, again);
}

// Makes an act that moves a newly written file over the path, with the old time of 1000 seconds.
// The inner lambda copies the text because it runs long after this call has returned.
const auto Replace = [](const std::string& text) {
    return [text](const TempFolder& folder, const std::string& path) {
        const std::string other = folder.File("other");
        TempFolder::Write(other, Bytes(text));
        SetTime(other, 1000);
        std::filesystem::rename(other, path);
    };
};

// The cases that end in Same show that a new time or a new file does not count as a change while
// the bytes are equal. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileIdentityChange,
    ::testing::Values(ChangeCase{"Untouched", [](const TempFolder&, const std::string&) {},
                                 FileIdentity::Change::Same},
                      ChangeCase{
                          "Touched",
                          [](const TempFolder&, const std::string& path) { SetTime(path, 2000); },
                          FileIdentity::Change::Same},
                      ChangeCase{"ReplacedByTheSameBytes", Replace("the map as it was read"),
                                 FileIdentity::Change::Same},
                      ChangeCase{"ReplacedWithTheOldTime", Replace("the map as another made it"),
                                 FileIdentity::Change::Changed},
                      ChangeCase{"RewrittenInPlace",
                                 [](const TempFolder&, const std::string& path) {
                                     // Writes to the existing path instead of renaming over it,
                                     // with a longer text and whatever time the write gives.
                                     TempFolder::Write(path,
                                                       Bytes("the map as it was read, and more"));
                                 },
                                 FileIdentity::Change::Changed},
                      ChangeCase{"OneByteChangedWithTheTimeKeptButTheSizeCut",
                                 [](const TempFolder&, const std::string& path) {
                                     TempFolder::Write(path, Bytes("the map as it was rea"));
                                     // Puts the known time back after the write, so the time
                                     // cannot reveal the change; the text is one byte shorter, 21
                                     // instead of 22.
                                     SetTime(path, 1000);
                                 },
                                 FileIdentity::Change::Changed},
                      ChangeCase{"Removed",
                                 [](const TempFolder&, const std::string& path) {
                                     std::filesystem::remove(path);
                                 },
                                 FileIdentity::Change::Gone},
                      ChangeCase{"ItsFolderRemoved",
                                 [](const TempFolder& folder, const std::string& path) {
                                     std::filesystem::remove(path);
                                     // File("") is the folder itself. The file has to go first,
                                     // because remove deletes a folder only when it is empty.
                                     std::filesystem::remove(folder.File(""));
                                 },
                                 FileIdentity::Change::Gone},
                      ChangeCase{"ReplacedByAFolder",
                                 [](const TempFolder&, const std::string& path) {
                                     std::filesystem::remove(path);
                                     std::filesystem::create_directory(path);
                                 },
                                 FileIdentity::Change::Changed},
                      ChangeCase{"ReplacedByAFifo", // must not wait for a writer
                                 [](const TempFolder&, const std::string& path) {
                                     std::filesystem::remove(path);
                                     // Opening a FIFO for reading normally blocks until somebody
                                     // opens it for writing, so a plain open in Compare or Of
                                     // would hang the test.
                                     ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                 },
                                 FileIdentity::Change::Changed}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FileIdentity, AFileChangedWhileItWasReadIsSeenAsChangedLater) {
    TempFolder folder;
    const std::string path = folder.File("city.cmp");
    TempFolder::Write(path, Bytes("first"));
    // Stands for the stat taken before the contents are read. The hash is still 0 because no byte
    // has been looked at.
    const auto before = FileIdentity::StatOf(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->hash, 0u);
    // Nothing happened during the read: what is there is what was read.
    EXPECT_EQ(FileIdentity::AfterRead(path, before), FileIdentity::Of(path));

    // Another program replaced it during the read.
    const std::string other = folder.File("other");
    TempFolder::Write(other, Bytes("second"));
    // The rename puts a different file under the same name, as a program that saves through a
    // temporary does.
    std::filesystem::rename(other, path);
    const auto read = FileIdentity::AfterRead(path, before);
    // AfterRead must not return the identity of "second", which the reader never saw. It returns
    // the earlier stat with hash 0, and the later Compare then reports the change.
    EXPECT_EQ(read, before);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Compare(path), FileIdentity::Change::Changed);

    EXPECT_FALSE(FileIdentity::StatOf(folder.File("missing")));
    EXPECT_FALSE(FileIdentity::StatOf(folder.File(""))) << "a folder";
}

TEST(FileIdentity, FormatsAsFiveNumbersAndReadsOnlyThat) {
    const FileIdentity cases[] = {
        {},
        {3145856, 1700000000123456789, 2049, 1234567, 0xCBF29CE484222325},
        {UINT64_MAX, INT64_MIN, UINT64_MAX, UINT64_MAX, UINT64_MAX},
        {1, -1, 0, 0, 1},
    };
    // The cases include the extremes of the unsigned fields and the lowest signed time, so each
    // must survive the trip through text without being cut.
    for (const FileIdentity& identity : cases) {
        const std::string text = identity.Format();
        EXPECT_EQ(FileIdentity::Parse(text), identity) << text;
    }
    // The second number is the time and may be negative; a minus on the first is refused below.
    EXPECT_EQ(FileIdentity::Parse("1 -2 3 4 5"), (FileIdentity{1, -2, 3, 4, 5}));
    // Each identity has one spelling: single spaces, no plus, no leading zero, no minus zero. The
    // last two texts are one past the range, 2^64 for an unsigned field and 2^63 for the signed
    // time.
    for (const char* bad : {"", "1 2 3 4", "1 2 3 4 5 6", "1 2 3 4 5 ", " 1 2 3 4 5", "1  2 3 4 5",
                            "01 2 3 4 5", "+1 2 3 4 5", "1 -0 3 4 5", "-1 2 3 4 5", "1 2 3 4 x",
                            "1 2 3 4 18446744073709551616", "1 9223372036854775808 3 4 5"})
        EXPECT_FALSE(FileIdentity::Parse(bad)) << "'" << bad << "'";
}

} // namespace
} // namespace t7
