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
    // The hash of no bytes.
    static constexpr uint64_t HashStart = 14695981039346656037ull;
    // The hash of the bytes so far (whose hash is seed) followed by bytes.
    static uint64_t Hash(std::span<const uint8_t> bytes, uint64_t seed = HashStart);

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
