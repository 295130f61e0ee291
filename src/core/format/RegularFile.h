// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

// A file opened for reading that is known to be a regular file: opening never blocks (a FIFO
// cannot hang the caller) and a device, folder or FIFO is refused, so no reader can be made to
// wait for ever or read without end.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Opens path (following symbolic links); false with a reason such as "cannot open the
    // file: No such file or directory" or "cannot open the file: it is not a regular file".
    bool Open(const std::string& path, std::string* reason);
    // Why the last Open failed: the system's error number, or ENODEV for a path that is not a
    // regular file; 0 after a successful Open.
    int OpenError() const { return m_openError; }
    // The file's size when it was opened, in bytes.
    uint64_t Size() const { return m_size; }
    // Which file it is and when it was last written, as the system told when it was opened:
    // its device and inode numbers and its modification time in nanoseconds since 1970.
    uint64_t Device() const { return m_device; }
    uint64_t Inode() const { return m_inode; }
    int64_t ModifiedNs() const { return m_modifiedNs; }
    // Reads up to count bytes from offset into bytes, which ends up holding what was there
    // (less at the end of the file); false with a reason on a read error or when the memory
    // cannot be had.
    bool Read(uint64_t offset, size_t count, std::vector<uint8_t>& bytes, std::string* reason);

    // Open, then Read of at most limit bytes from the start; openError (when given) receives
    // OpenError().
    static bool ReadAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                        std::string* reason, int* openError = nullptr);

private:
    int m_fd = -1;
    int m_openError = 0;
    uint64_t m_size = 0;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    int64_t m_modifiedNs = 0;
};

} // namespace t7
