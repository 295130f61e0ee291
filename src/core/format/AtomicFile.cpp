#include "core/format/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace t7 {

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

void SetReason(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
}

// Opens a new, unique file beside target; returns the descriptor or -1 with errno set.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::string& tempPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(random()));
        tempPath = (folder / ("." + name + "." + suffix + ".tmp")).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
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

} // namespace

AtomicFile::Faults& AtomicFile::TestFaults() {
    static Faults faults;
    return faults;
}

bool AtomicFile::Replace(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* reason) {
    std::filesystem::path target(path);
    std::error_code error;
    // Saving through a symbolic link replaces the file it points to, not the link.
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(target, error);
        if (!error)
            target = resolved;
    }
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") {
        SetReason(reason, "\"" + path + "\" does not name a file");
        return false;
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    std::string tempPath;
    const int fd = CreateTemporary(folder, name, tempPath);
    if (fd < 0) {
        SetReason(reason,
                  "cannot create a temporary file in " + folder.string() + ": " + ErrorText(errno));
        return false;
    }

    // A replaced file keeps its permission bits; a new one gets the usual ones (0666 - umask).
    const std::string targetPath = target.string();
    struct stat old {};
    if (::stat(targetPath.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    const Faults& faults = TestFaults();
    std::string failure;
    if (!WriteAll(fd, bytes))
        failure = "cannot write " + tempPath + ": " + ErrorText(errno);
    else if (faults.failSync || ::fsync(fd) != 0)
        failure = "cannot flush " + tempPath +
                  " to disk: " + ErrorText(faults.failSync ? faults.error : errno);
    if (::close(fd) != 0 && failure.empty())
        failure = "cannot close " + tempPath + ": " + ErrorText(errno);
    if (failure.empty() &&
        (faults.failRename || ::rename(tempPath.c_str(), targetPath.c_str()) != 0))
        failure = "cannot replace " + targetPath + ": " +
                  ErrorText(faults.failRename ? faults.error : errno);
    if (!failure.empty()) {
        ::unlink(tempPath.c_str());
        SetReason(reason, failure);
        return false;
    }

    // Make the rename itself durable; the new file is already complete and in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace t7
