// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/FileIdentity.h"

#include "core/format/RegularFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include <sys/stat.h>

namespace t7 {

namespace {

// Read in pieces of this size, so that a large file costs no more memory than a small one.
constexpr size_t ChunkBytes = size_t(1) << 20;

// A number as std::to_string writes it: no sign but a minus, no leading zero, no "-0".
template <class T> bool ParseNumber(std::string_view text, T& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits[0] < '0' || digits[0] > '9' ||
        (digits[0] == '0' && (digits.size() > 1 || negative)))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void FileIdentity::Hasher::Mix(uint64_t word) {
    m_state = (m_state ^ word) * 0x9E3779B97F4A7C15ull;
    m_state ^= m_state >> 32;
}

void FileIdentity::Hasher::Add(std::span<const uint8_t> bytes) {
    m_length += bytes.size();
    size_t at = 0;
    while (at < bytes.size() && m_pendingCount > 0) {
        m_pending[m_pendingCount++] = bytes[at++];
        if (m_pendingCount == sizeof m_pending) {
            uint64_t word = 0;
            std::memcpy(&word, m_pending, sizeof word);
            Mix(word);
            m_pendingCount = 0;
        }
    }
    // Eight bytes at a time, in the machine's order: the value is this machine's.
    for (; bytes.size() - at >= sizeof(uint64_t); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    while (at < bytes.size())
        m_pending[m_pendingCount++] = bytes[at++];
}

uint64_t FileIdentity::Hasher::Value() const {
    uint64_t tail = 0;
    std::memcpy(&tail, m_pending, m_pendingCount);
    uint64_t h = (m_state ^ tail) * 0x9E3779B97F4A7C15ull ^ m_length;
    // The finish of MurmurHash3: every bit of the state reaches every bit of the value.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

uint64_t FileIdentity::Hash(std::span<const uint8_t> bytes) {
    Hasher hasher;
    hasher.Add(bytes);
    return hasher.Value();
}

std::optional<FileIdentity> FileIdentity::Of(const std::string& path, std::string* reason) {
    RegularFile file;
    if (!file.Open(path, reason))
        return std::nullopt;
    FileIdentity identity;
    identity.size = file.Size();
    identity.modifiedNs = file.ModifiedNs();
    identity.device = file.Device();
    identity.inode = file.Inode();
    Hasher hasher;
    std::vector<uint8_t> chunk;
    for (uint64_t at = 0; at < identity.size; at += ChunkBytes) {
        if (!file.Read(at, ChunkBytes, chunk, reason))
            return std::nullopt;
        hasher.Add(chunk);
        if (chunk.size() < ChunkBytes)
            break; // the file has shrunk since it was opened: the hash is of what is there
    }
    identity.hash = hasher.Value();
    return identity;
}

bool FileIdentity::SameStat(const FileIdentity& other) const {
    return size == other.size && modifiedNs == other.modifiedNs && device == other.device &&
           inode == other.inode;
}

namespace {

// The stat of path into seen; false with errno set when there is none, or for a file that is not
// a regular one (errno then 0).
bool Stat(const std::string& path, FileIdentity& seen) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode)) {
        errno = 0;
        return false;
    }
    seen.size = uint64_t(info.st_size);
    seen.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    seen.device = uint64_t(info.st_dev);
    seen.inode = uint64_t(info.st_ino);
    seen.hash = 0;
    return true;
}

} // namespace

std::optional<FileIdentity> FileIdentity::StatOf(const std::string& path) {
    FileIdentity seen;
    if (!Stat(path, seen))
        return std::nullopt;
    return seen;
}

std::optional<FileIdentity> FileIdentity::AfterRead(const std::string& path,
                                                    const std::optional<FileIdentity>& before) {
    const auto now = Of(path);
    if (now && before && !now->SameStat(*before))
        return before;
    return now;
}

FileIdentity::Change FileIdentity::Compare(const std::string& path,
                                           std::optional<FileIdentity>* now) const {
    if (now)
        now->reset();
    FileIdentity seen;
    if (!Stat(path, seen))
        return errno == ENOENT || errno == ENOTDIR ? Change::Gone : Change::Changed;
    if (SameStat(seen)) {
        seen.hash = hash;
        if (now)
            *now = seen;
        return Change::Same;
    }
    const std::optional<FileIdentity> read = Of(path);
    if (now)
        *now = read;
    return read && read->size == size && read->hash == hash ? Change::Same : Change::Changed;
}

std::string FileIdentity::Format() const {
    return std::to_string(size) + " " + std::to_string(modifiedNs) + " " + std::to_string(device) +
           " " + std::to_string(inode) + " " + std::to_string(hash);
}

std::optional<FileIdentity> FileIdentity::Parse(std::string_view text) {
    std::string_view fields[5];
    for (size_t i = 0; i < 5; ++i) {
        const size_t space = text.find(' ');
        if ((space == std::string_view::npos) != (i == 4))
            return std::nullopt;
        fields[i] = text.substr(0, space);
        text = i == 4 ? std::string_view() : text.substr(space + 1);
    }
    FileIdentity identity;
    if (!ParseNumber(fields[0], identity.size) || !ParseNumber(fields[1], identity.modifiedNs) ||
        !ParseNumber(fields[2], identity.device) || !ParseNumber(fields[3], identity.inode) ||
        !ParseNumber(fields[4], identity.hash))
        return std::nullopt;
    return identity;
}

} // namespace t7
