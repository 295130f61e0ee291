// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/RecoveryInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t7 {

class CityMap;

// The folder of recovery copies, which is also where the running editors of one user tell each
// other which maps they have open. Each running editor has an id ("<pid>-<start time>") and keeps
// "<id>.lock" (its process id as text) for as long as it runs, "<id>.open" (the path of its map)
// while its map has a file, and while its map has unsaved changes "<id>.t7" (the map in the
// quick format) with "<id>.info" (a RecoveryInfo). Every file is written atomically; nothing
// read from the folder is trusted.
class RecoveryStore {
public:
    // The interval between copies, in seconds.
    static constexpr int DefaultIntervalSeconds = 60;
    static constexpr int MinIntervalSeconds = 1;
    static constexpr int MaxIntervalSeconds = 24 * 60 * 60;
    // The suffix added to the files of a copy that was refused.
    static constexpr const char* RefusedSuffix = ".refused";

    // A copy whose editor is no longer running.
    struct Orphan {
        std::string id;
        // Where the copy is; for one that cannot be read, where it was set aside.
        std::string copyPath;
        // The info as it was written; when it could not be read (infoRead false), what could be
        // salvaged of its paths (RecoveryInfo::Salvage) and the copy's own modification time.
        RecoveryInfo info;
        bool infoRead = true;
        // Why the copy cannot be read as a map; empty when it can.
        std::string refusal;
    };

    explicit RecoveryStore(std::string folder) : m_folder(std::move(folder)) {}

    const std::string& Folder() const { return m_folder; }

    // The interval a setting's text asks for: a whole number of seconds from
    // MinIntervalSeconds to MaxIntervalSeconds, blanks around it allowed; anything else gives
    // DefaultIntervalSeconds.
    static int ParseInterval(std::string_view text);
    // The id of the editor with process id pid started at startMs (milliseconds since 1970).
    static std::string IdFor(int64_t pid, int64_t startMs);
    static bool IsId(std::string_view text);
    // The process id in the text of a lock file: digits and an optional newline, above 0.
    static std::optional<int64_t> ParseLock(std::string_view text);

    std::string CopyPath(const std::string& id) const;
    std::string InfoPath(const std::string& id) const;
    std::string LockPath(const std::string& id) const;
    std::string OpenMapPath(const std::string& id) const;

    // Makes the folder if it is missing and writes the lock of id holding pid. False, with
    // reason, when either fails.
    bool WriteLock(const std::string& id, int64_t pid, std::string* reason = nullptr) const;
    // Writes map in the quick format with car indexes turned into carModels (as a save would) as
    // the copy of id, then, once the copy is complete, info: a copy that cannot be written leaves
    // the copy and info before it as they were, and an info never tells of a later state than
    // its copy holds. Safe on any thread for a map no other thread writes.
    bool WriteCopy(const std::string& id, const CityMap& map, std::span<const uint8_t> carModels,
                   const RecoveryInfo& info, std::string* reason = nullptr) const;
    // Records mapPath as the map the editor id has open; an empty path records none.
    bool WriteOpenMap(const std::string& id, const std::string& mapPath,
                      std::string* reason = nullptr) const;
    // Whether another editor than id for whose process isRunning says true has the file at
    // mapPath open: the same path, or one naming the same file.
    bool IsOpenElsewhere(const std::string& id, const std::string& mapPath,
                         const std::function<bool(int64_t pid)>& isRunning) const;

    // Removes the copy and info of id; RemoveAll its lock and open map as well. Missing files are
    // no error.
    void RemoveCopy(const std::string& id) const;
    void RemoveAll(const std::string& id) const;
    // Removes the lock and open map of id and leaves its copy, for a later search to offer.
    void Release(const std::string& id) const;
    // Keeps the copy and info of id aside under their names with RefusedSuffix, where no later
    // search finds them, and removes its lock and open map.
    void SetAside(const std::string& id) const;
    // Makes the copy of from the copy of to, with info, and removes what is left of from. False
    // when the copy cannot be moved; then nothing of to has changed.
    bool Adopt(const std::string& from, const std::string& to, const RecoveryInfo& info) const;

    // The copies whose lock is missing, unreadable or names a process for which isRunning says
    // false, newest first, whether their info can be read or not. Each copy is read: one that
    // cannot be read as a map is put aside (see SetAside) and comes with its refusal. On the way,
    // removes what is left of stopped editors that left no copy: info, lock and open map.
    std::vector<Orphan> FindOrphans(const std::function<bool(int64_t pid)>& isRunning) const;

private:
    std::string m_folder;
};

} // namespace t7
