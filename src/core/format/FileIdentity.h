// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace t7 {

// What a file held when this program read or wrote it: its size, modification time, device and
// inode numbers and a hash of all its bytes, so that a later look tells whether another program
// has changed it since.
class FileIdentity {
public:
    enum class Change {
        // The same bytes: untouched, or touched or written back without a change.
        Same,
        // Other bytes, another kind of file, or a file that can no longer be read.
        Changed,
        // Nothing at the path any more.
        Gone,
    };

    uint64_t size = 0;
    int64_t modifiedNs = 0; // nanoseconds since 1970-01-01 UTC
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t hash = 0; // Hash of every byte

    // The identity of the regular file at path now (read whole, through RegularFile); nothing,
    // with reason, when it cannot be read.
    static std::optional<FileIdentity> Of(const std::string& path, std::string* reason = nullptr);
    // The size, time, device and inode of the regular file at path now, with hash 0, without
    // reading it; nothing when there is none.
    static std::optional<FileIdentity> StatOf(const std::string& path);
    // The identity of what a read of path that began when the file was before (StatOf) read:
    // Of(path) when the file is still the one it was, else before itself, whose hash no later
    // look matches (but by a chance of one in 2^64), so that the change is seen.
    static std::optional<FileIdentity> AfterRead(const std::string& path,
                                                 const std::optional<FileIdentity>& before);
    // The hash of a file's bytes, fed in pieces of any size; any accidental change of the bytes
    // changes it. Not for telling bytes apart that someone made to look alike.
    class Hasher {
    public:
        void Add(std::span<const uint8_t> bytes);
        uint64_t Value() const;

    private:
        void Mix(uint64_t word);

        uint64_t m_state = 0x243F6A8885A308D3ull;
        uint64_t m_length = 0;
        uint8_t m_pending[8] = {};
        size_t m_pendingCount = 0;
    };
    // The Hasher's value for bytes.
    static uint64_t Hash(std::span<const uint8_t> bytes);

    // What became of the file this identity describes, looked at through path. The bytes are
    // read and hashed only when the size, time, device or inode differ. now (when given)
    // receives the identity of the file there when it could be read.
    Change Compare(const std::string& path, std::optional<FileIdentity>* now = nullptr) const;

    // Whether size, time, device and inode are those of other.
    bool SameStat(const FileIdentity& other) const;

    // Five numbers with a space between: size, time, device, inode and hash, in decimal.
    std::string Format() const;
    // The identity in text as Format writes it; nothing for anything else.
    static std::optional<FileIdentity> Parse(std::string_view text);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

} // namespace t7
