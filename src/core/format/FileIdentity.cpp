// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/FileIdentity.h"

#include "core/format/RegularFile.h"

#include <cerrno>
#include <charconv>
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

uint64_t FileIdentity::Hash(std::span<const uint8_t> bytes, uint64_t seed) {
    // 64-bit FNV-1a: cheap, and any accidental change of the bytes changes it.
    uint64_t hash = seed;
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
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
    identity.hash = HashStart;
    std::vector<uint8_t> chunk;
    for (uint64_t at = 0; at < identity.size; at += ChunkBytes) {
        if (!file.Read(at, ChunkBytes, chunk, reason))
            return std::nullopt;
        identity.hash = Hash(chunk, identity.hash);
        if (chunk.size() < ChunkBytes)
            break; // the file has shrunk since it was opened: the hash is of what is there
    }
    return identity;
}

bool FileIdentity::SameStat(const FileIdentity& other) const {
    return size == other.size && modifiedNs == other.modifiedNs && device == other.device &&
           inode == other.inode;
}

FileIdentity::Change FileIdentity::Compare(const std::string& path,
                                           std::optional<FileIdentity>* now) const {
    if (now)
        now->reset();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Change::Gone : Change::Changed;
    if (!S_ISREG(info.st_mode))
        return Change::Changed;
    FileIdentity seen;
    seen.size = uint64_t(info.st_size);
    seen.modifiedNs = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    seen.device = uint64_t(info.st_dev);
    seen.inode = uint64_t(info.st_ino);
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
