// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace t7 {

namespace fs = std::filesystem;

namespace {

// The kernel's own limit on the links followed while resolving one path.
constexpr int MaxLinkHops = 40;
// A temporary of ours older than this belongs to a save that was killed, not to one running.
constexpr std::chrono::seconds StaleAge{5 * 60};

std::string ErrorText(int error) {
    return std::strerror(error);
}

bool Fail(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
    return false;
}

// Follows symbolic links from path to the file they finally name, which need not exist yet:
// saving through a link writes the file it names and leaves the link as it is.
bool ResolveLinks(const fs::path& path, fs::path& target, std::string* reason) {
    fs::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current;
            return true;
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), text, sizeof text);
        if (length < 0 || size_t(length) >= sizeof text)
            return Fail(reason, "cannot read the link " + current.string() + ": " +
                                    ErrorText(length < 0 ? errno : ENAMETOOLONG));
        const fs::path next(std::string(text, size_t(length)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return Fail(reason, "cannot follow " + path.string() + ": " + ErrorText(ELOOP));
}

// The name of a named temporary of target's file name, with eight hex digits in place of #.
std::string TemporaryName(const std::string& name, unsigned suffix) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", suffix);
    return "." + name + "." + digits + ".tmp";
}

bool IsTemporaryOf(std::string_view entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + 8 + 4 || !entry.starts_with(prefix) ||
        !entry.ends_with(".tmp"))
        return false;
    const std::string_view digits = entry.substr(prefix.size(), 8);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes this user's temporaries of name in folder that a killed save left behind.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const auto modified = std::chrono::system_clock::from_time_t(info.st_mtime);
        if (now - modified > StaleAge)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Opens a new, unique named file beside the target; -1 with errno set on failure.
int CreateNamedTemporary(const fs::path& folder, const std::string& name, std::mt19937& random,
                         std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (folder / TemporaryName(name, unsigned(random()))).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file fd a unique name beside the target; false with errno set.
bool NameUnnamedFile(int fd, const fs::path& folder, const std::string& name, std::mt19937& random,
                     std::string& tempPath) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (folder / TemporaryName(name, unsigned(random()))).string();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// Writes all of bytes, retrying short writes; false with errno set on failure.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    const AtomicFile::Faults& faults = AtomicFile::TestFaults();
    const bool injected =
        faults.failWriteAtByte >= 0 && uint64_t(faults.failWriteAtByte) <= bytes.size();
    const size_t end = injected ? size_t(faults.failWriteAtByte) : bytes.size();
    size_t done = 0;
    while (done < end) {
        const size_t chunk = std::min<size_t>(end - done, size_t(1) << 20);
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    if (injected) {
        errno = faults.error;
        return false;
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

AtomicFile::Faults& AtomicFile::TestFaults() {
    static Faults faults;
    return faults;
}

namespace {

// A complete new file under a temporary name beside the file it is to replace.
struct StagedFile {
    std::string tempPath;
    std::string targetPath;
    fs::path folder;
};

// Everything Replace does before its rename: on true staged names a complete, synced temporary;
// on false nothing is left behind.
bool Stage(const std::string& path, std::span<const uint8_t> bytes, StagedFile& staged,
           std::string* reason) {
    fs::path target;
    if (!ResolveLinks(path, target, reason))
        return false;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return Fail(reason, "\"" + path + "\" does not name a file");
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string targetPath = target.string();

    // An existing file must be one this user may write, as a direct write would require; a
    // rename would otherwise replace a read-only file without a word.
    struct stat old {};
    const bool exists = ::stat(targetPath.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Fail(reason, "cannot replace " + targetPath + ": it is a folder");
    if (exists && ::faccessat(AT_FDCWD, targetPath.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS))
        return Fail(reason, "the file is read-only");

    RemoveStaleTemporaries(folder, name);

    const AtomicFile::Faults& faults = AtomicFile::TestFaults();
    std::random_device seed;
    std::mt19937 random(seed());
    // The new contents go first into a file without a name, so that a save killed at any point
    // before the rename leaves nothing behind; where the file system cannot make one or give it
    // a name, into a named temporary, which the next save of the same file removes if a kill
    // left it.
    std::string tempPath;
    std::string failure;
    for (const bool unnamed : {true, false}) {
        if (unnamed && faults.refuseUnnamed)
            continue;
        tempPath.clear();
        const int fd = unnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                               : CreateNamedTemporary(folder, name, random, tempPath);
        if (fd < 0) {
            if (unnamed)
                continue;
            return Fail(reason, "cannot create a temporary file in " + folder.string() + ": " +
                                    ErrorText(errno));
        }
        // A replaced file keeps its permission bits; a new one gets the usual ones
        // (0666 - umask).
        if (exists && S_ISREG(old.st_mode))
            ::fchmod(fd, old.st_mode & 07777);

        const std::string shown = unnamed ? "the new file in " + folder.string() : tempPath;
        if (!WriteAll(fd, bytes))
            failure = "cannot write " + shown + ": " + ErrorText(errno);
        else if (faults.failSync || ::fsync(fd) != 0)
            failure = "cannot flush " + shown +
                      " to disk: " + ErrorText(faults.failSync ? faults.error : errno);
        if (failure.empty() && faults.abandonAfterWrite) {
            // As a kill would: the descriptor goes, whatever has a name stays.
            ::close(fd);
            return Fail(reason, "the save was abandoned");
        }
        if (failure.empty() && unnamed && !NameUnnamedFile(fd, folder, name, random, tempPath)) {
            // No name for the finished file here (no /proc, say): write it again with one.
            ::close(fd);
            continue;
        }
        if (::close(fd) != 0 && failure.empty())
            failure = "cannot close " + shown + ": " + ErrorText(errno);
        break;
    }
    if (!failure.empty()) {
        if (!tempPath.empty())
            ::unlink(tempPath.c_str());
        return Fail(reason, failure);
    }
    staged = {tempPath, targetPath, folder};
    return true;
}

// Renames a staged file over its target; on false the temporary is removed.
bool Commit(const StagedFile& staged, std::string* reason) {
    const AtomicFile::Faults& faults = AtomicFile::TestFaults();
    if (faults.failRename || ::rename(staged.tempPath.c_str(), staged.targetPath.c_str()) != 0) {
        const int error = faults.failRename ? faults.error : errno;
        ::unlink(staged.tempPath.c_str());
        return Fail(reason, "cannot replace " + staged.targetPath + ": " + ErrorText(error));
    }
    // Make the rename itself durable; the new file is already complete and in place.
    SyncFolder(staged.folder);
    return true;
}

} // namespace

bool AtomicFile::Replace(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* reason) {
    StagedFile staged;
    return Stage(path, bytes, staged, reason) && Commit(staged, reason);
}

bool AtomicFile::ReplaceAll(std::span<const Contents> files, std::string* reason) {
    std::vector<StagedFile> staged(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!Stage(files[i].path, files[i].bytes, staged[i], reason)) {
            for (size_t k = 0; k < i; ++k)
                ::unlink(staged[k].tempPath.c_str());
            return false;
        }
    }
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!Commit(staged[i], reason)) {
            for (size_t k = i + 1; k < staged.size(); ++k)
                ::unlink(staged[k].tempPath.c_str());
            return false;
        }
    }
    return true;
}

} // namespace t7
