// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace t7 {

// Replaces a file with new contents so that a failure at any step leaves the old file untouched.
class AtomicFile {
public:
    // Writes bytes to a fresh temporary file beside the file path names (following symbolic
    // links, so a link stays a link), flushes and syncs it, then renames it over that file. An
    // existing file this user may not write is refused ("the file is read-only"). On false
    // nothing at path has changed, no temporary is left and reason (when given) says which step
    // failed and the system's error text. The temporary has no name until it is complete, so a
    // killed save leaves nothing; where the system cannot do that, a killed save's named
    // temporary is removed by a later save of the same file once it is a few minutes old.
    static bool Replace(const std::string& path, std::span<const uint8_t> bytes,
                        std::string* reason = nullptr);

    struct Contents {
        std::string path;
        std::span<const uint8_t> bytes;
    };
    // Replaces several files that belong together as Replace does each, writing every new file
    // before renaming any: a failure while writing leaves every file as it was. Only a rename
    // failing after others succeeded (the folder gone, say) leaves some replaced; reason then
    // names the file that was not. The new files have names from the end of their writing, so
    // a kill before the renames leaves temporaries, which later saves of those files remove.
    static bool ReplaceAll(std::span<const Contents> files, std::string* reason = nullptr);

    // Simulated failures for tests; each fails the step as the system would, with the given
    // error number. All off by default; the hook is process-wide and not thread-safe.
    struct Faults {
        int64_t failWriteAtByte = -1; // a write reaching this byte count fails after it
        bool failSync = false;
        bool failRename = false;
        bool refuseUnnamed = false;     // as on a file system without unnamed temporaries
        bool abandonAfterWrite = false; // stop after the temporary is complete, as a kill would
        int error = ENOSPC;
    };
    static Faults& TestFaults();
};

} // namespace t7
