// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace t7 {

namespace {

// Opens a path read-only, checks the kind of file on the open descriptor and then reads byte
// ranges from it. Open records the size that caps every later Read, so it has to succeed first.
// Failures return false through Fail, which writes the text only when a reason was given. ReadAll
// runs both steps on a local object, whose destructor closes the descriptor.
bool Fail(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
    return false;
}

} // namespace

RegularFile::~RegularFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RegularFile::Open(const std::string& path, std::string* reason) {
    // The earlier file is dropped before the new one is tried, so after a failed Open, Read
    // refuses rather than reading the old file.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        m_openError = errno;
        return Fail(reason, std::string("cannot open the file: ") + std::strerror(errno));
    }
    // Asking the descriptor, not the path, describes the very file that will be read, even if the
    // path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved before close, which may change errno.
        m_openError = errno;
        ::close(fd);
        return Fail(reason, std::string("cannot open the file: ") + std::strerror(m_openError));
    }
    if (!S_ISREG(info.st_mode)) {
        m_openError = ENODEV;
        ::close(fd);
        return Fail(reason, "cannot open the file: it is not a regular file");
    }
    m_openError = 0;
    m_fd = fd;
    m_size = uint64_t(info.st_size);
    m_device = uint64_t(info.st_dev);
    m_inode = uint64_t(info.st_ino);
    m_modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool RegularFile::Read(uint64_t offset, size_t count, std::vector<uint8_t>& bytes,
                       std::string* reason) {
    if (m_fd < 0)
        return Fail(reason, "cannot read the file: it is not open");
    // Never more than the file held when it was opened, whatever it has grown to since.
    const uint64_t available = offset < m_size ? m_size - offset : 0;
    // With a size of 100, offset 90 and count 50 give 10; an offset of 100 or more gives 0, a
    // successful empty read. The cast loses nothing, since available is below count here.
    if (count > available)
        count = size_t(available);
    // Filled apart from bytes, which therefore keeps its old contents on failure.
    std::vector<uint8_t> contents;
    try {
        contents.resize(count);
    } catch (const std::bad_alloc&) {
        return Fail(reason, "the file is too large to read (" + std::to_string(count) + " bytes)");
    }
    size_t done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked, so each round continues at offset + done.
        const ssize_t n = ::pread(m_fd, contents.data() + done, count - done, off_t(offset + done));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return Fail(reason, std::string("cannot read the file: ") + std::strerror(errno));
        if (n == 0)
            break; // the file has shrunk since it was opened
        done += size_t(n);
    }
    contents.resize(done);
    bytes.swap(contents);
    return true;
}

bool RegularFile::ReadAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                          std::string* reason, int* openError) {
    RegularFile file;
    const bool opened = file.Open(path, reason);
    // Taken before Read, so it is 0 when only the reading fails.
    if (openError)
        *openError = file.OpenError();
    return opened && file.Read(0, limit, bytes, reason);
}

} // namespace t7
