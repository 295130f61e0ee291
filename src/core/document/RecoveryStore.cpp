// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryStore.h"

#include "core/format/AtomicFile.h"
#include "core/format/MapFileWriter.h"
#include "core/map/CityMap.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include <sys/stat.h>

namespace t7 {

namespace fs = std::filesystem;

namespace {

// Each editor's files share one id and differ in these endings, by which FindOrphans and
// IsOpenElsewhere tell them apart.
constexpr const char* CopySuffix = ".t7";
constexpr const char* InfoSuffix = ".info";
constexpr const char* LockSuffix = ".lock";
constexpr const char* OpenMapSuffix = ".open";
constexpr size_t MaxLockBytes = 64;
constexpr size_t MaxPathBytes = 64 * 1024;

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::status(path, error)) && !error;
}

// The whole of a regular file of at most maxBytes, or nothing.
std::optional<std::string> ReadSmall(const std::string& path, size_t maxBytes) {
    // Checked before opening, because opening a named pipe for reading can wait until something
    // writes to it.
    if (!IsRegularFile(path))
        return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file)
        return std::nullopt;
    // One byte more than allowed shows a file that is too long: with a limit of 64, reading 65
    // bytes means refusal, without asking for the size first.
    std::string text(maxBytes + 1, '\0');
    const size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get()) || got > maxBytes)
        return std::nullopt;
    text.resize(got);
    return text;
}

bool WriteText(const std::string& path, const std::string& text, std::string* reason) {
    return AtomicFile::Replace(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
        reason);
}

void Remove(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The modification time of the file at path in seconds since 1970; 0 when it cannot be told.
int64_t ModifiedSeconds(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? int64_t(info.st_mtim.tv_sec) : 0;
}

// Whether a and b name the same existing file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    // Device and inode together identify a file, so links and different spellings of a path match.
    // If either file cannot be examined, the answer is false.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

int RecoveryStore::ParseInterval(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // Nine digits always fit an int, so std::stoi cannot throw. Empty text, a sign or a unit also
    // leads to the default.
    if (!AllDigits(text) || text.size() > 9)
        return DefaultIntervalSeconds;
    const int value = std::stoi(std::string(text));
    // A number out of range gives the default; it is not moved to the nearer limit.
    return value >= MinIntervalSeconds && value <= MaxIntervalSeconds ? value
                                                                      : DefaultIntervalSeconds;
}

// Negative numbers become 0, so the only dash is the one between the two parts and IsId accepts
// the result: 1234 and 5000 give "1234-5000".
std::string RecoveryStore::IdFor(int64_t pid, int64_t startMs) {
    return std::to_string(std::max<int64_t>(pid, 0)) + "-" +
           std::to_string(std::max<int64_t>(startMs, 0));
}

bool RecoveryStore::IsId(std::string_view text) {
    const size_t dash = text.find('-');
    // Nineteen digits is the longest an int64_t can be. A second dash falls into the second part
    // and fails the digit check.
    return dash != std::string_view::npos && dash <= 19 && text.size() - dash - 1 <= 19 &&
           AllDigits(text.substr(0, dash)) && AllDigits(text.substr(dash + 1));
}

std::optional<int64_t> RecoveryStore::ParseLock(std::string_view text) {
    // Takes off the one newline WriteLock adds; more than one makes the text invalid.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    // Eighteen digits always fit an int64_t, so std::stoll cannot throw.
    if (!AllDigits(text) || text.size() > 18)
        return std::nullopt;
    const int64_t pid = std::stoll(std::string(text));
    if (pid <= 0)
        return std::nullopt;
    return pid;
}

std::string RecoveryStore::CopyPath(const std::string& id) const {
    return (fs::path(m_folder) / (id + CopySuffix)).string();
}

std::string RecoveryStore::InfoPath(const std::string& id) const {
    return (fs::path(m_folder) / (id + InfoSuffix)).string();
}

std::string RecoveryStore::LockPath(const std::string& id) const {
    return (fs::path(m_folder) / (id + LockSuffix)).string();
}

std::string RecoveryStore::OpenMapPath(const std::string& id) const {
    return (fs::path(m_folder) / (id + OpenMapSuffix)).string();
}

bool RecoveryStore::WriteLock(const std::string& id, int64_t pid, std::string* reason) const {
    std::error_code error;
    // A folder that already exists is not an error here.
    fs::create_directories(m_folder, error);
    if (error) {
        if (reason)
            *reason = "cannot make the folder " + m_folder + ": " + error.message();
        return false;
    }
    return WriteText(LockPath(id), std::to_string(pid) + "\n", reason);
}

bool RecoveryStore::WriteCopy(const std::string& id, const CityMap& map,
                              std::span<const uint8_t> carModels, const RecoveryInfo& info,
                              std::string* reason) const {
    // The map is turned into bytes in memory first, so a failure there leaves both files as they
    // were. The chain stops at the first step that fails, and that step is the one to give the
    // reason.
    std::vector<uint8_t> bytes;
    // The copy goes first: until it is complete the info tells of the copy before. A copy left
    // without an info by a kill in between is still offered, with its own time.
    return MapFileWriter::QuickBytes(map, carModels, bytes, reason) &&
           AtomicFile::Replace(CopyPath(id), bytes, reason) &&
           WriteText(InfoPath(id), info.Format(), reason);
}

bool RecoveryStore::WriteOpenMap(const std::string& id, const std::string& mapPath,
                                 std::string* reason) const {
    // A map never saved has no path. The earlier record must go, or other editors would still take
    // the previous map for open here.
    if (mapPath.empty()) {
        Remove(OpenMapPath(id));
        return true;
    }
    return WriteText(OpenMapPath(id), mapPath, reason);
}

bool RecoveryStore::IsOpenElsewhere(const std::string& id, const std::string& mapPath,
                                    const std::function<bool(int64_t pid)>& isRunning) const {
    if (mapPath.empty())
        return false;
    std::error_code error;
    // A folder that cannot be read, or an error on the way, ends the search, and the map then
    // counts as not open elsewhere.
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path name = it->path().filename();
        const std::string other = name.stem().string();
        // The caller's own record is skipped, or its own map would be reported as open elsewhere.
        if (name.extension() != OpenMapSuffix || other == id || !IsId(other))
            continue;
        const auto text = ReadSmall(OpenMapPath(other), MaxPathBytes);
        // A NUL would cut the path short when it is handed to stat, which could then compare
        // another file.
        if (!text || text->empty() || text->find('\0') != std::string::npos)
            continue;
        const auto lock = ReadSmall(LockPath(other), MaxLockBytes);
        // A record counts only with a lock that names a running process; one left by an editor
        // that was killed is passed over.
        const auto pid = lock ? ParseLock(*lock) : std::nullopt;
        // Equal text is enough even when the file no longer exists; SameFile is asked only when
        // the texts differ.
        if (pid && isRunning(*pid) && (*text == mapPath || SameFile(*text, mapPath)))
            return true;
    }
    return false;
}

void RecoveryStore::RemoveCopy(const std::string& id) const {
    // The copy goes first: if the process stops in between, the info left alone is cleared by
    // FindOrphans, whereas a copy left alone would still be offered.
    Remove(CopyPath(id));
    Remove(InfoPath(id));
}

void RecoveryStore::RemoveAll(const std::string& id) const {
    RemoveCopy(id);
    Release(id);
}

// Leaves the copy and info in place. Without a lock the id no longer counts as running, so a copy
// that is still there is found by FindOrphans.
void RecoveryStore::Release(const std::string& id) const {
    Remove(LockPath(id));
    Remove(OpenMapPath(id));
}

void RecoveryStore::SetAside(const std::string& id) const {
    for (const std::string& path : {CopyPath(id), InfoPath(id)}) {
        std::error_code ignored;
        // Looks at the name itself without following a link, so a link whose target is gone is
        // moved too. An info that does not exist is passed over.
        if (fs::exists(fs::symlink_status(path, ignored)))
            fs::rename(path, path + RefusedSuffix, ignored);
    }
    Release(id);
}

bool RecoveryStore::Adopt(const std::string& from, const std::string& to,
                          const RecoveryInfo& info) const {
    std::error_code error;
    // The rename comes first: if it fails, nothing of from has changed.
    fs::rename(CopyPath(from), CopyPath(to), error);
    if (error)
        return false;
    // The info is written anew from the caller's values instead of renaming the old file, which
    // may be missing or unreadable.
    if (!WriteText(InfoPath(to), info.Format(), nullptr)) {
        // A copy without its info would never be offered: give it back.
        fs::rename(CopyPath(to), CopyPath(from), error);
        return false;
    }
    // The old files go only once the copy and its info both stand under the new id. The lock of
    // the new id is not touched here; that is left to WriteLock.
    Remove(InfoPath(from));
    Remove(LockPath(from));
    Remove(OpenMapPath(from));
    return true;
}

std::vector<RecoveryStore::Orphan>
RecoveryStore::FindOrphans(const std::function<bool(int64_t pid)>& isRunning) const {
    // The ids are collected before anything is removed or renamed, since changing a folder while
    // iterating over it may or may not show in the iteration.
    std::set<std::string> copies, infos, others;
    std::error_code error;
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path name = it->path().filename();
        const std::string stem = name.stem().string();
        std::error_code kind;
        // Files whose stem is not an id are left alone, so nothing else kept in the folder is read
        // or deleted.
        if (!IsId(stem) || !it->is_regular_file(kind))
            continue;
        if (name.extension() == CopySuffix)
            copies.insert(stem);
        else if (name.extension() == InfoSuffix)
            infos.insert(stem);
        else if (name.extension() == LockSuffix || name.extension() == OpenMapSuffix)
            others.insert(stem);
    }

    // A lock that is missing, too long or malformed counts as not running, so the files of that id
    // are treated as left behind.
    const auto running = [&](const std::string& id) {
        const auto text = ReadSmall(LockPath(id), MaxLockBytes);
        const auto pid = text ? ParseLock(*text) : std::nullopt;
        return pid && isRunning(*pid);
    };

    std::vector<Orphan> orphans;
    for (const std::string& id : infos)
        if (!copies.count(id) && !running(id))
            RemoveAll(id); // an info whose copy is gone
    // The copy alone decides whether there is something to offer; a missing or bad info only
    // lessens what can be told about it.
    for (const std::string& id : copies) {
        if (running(id))
            continue;
        Orphan orphan{id, CopyPath(id), {}, true, {}};
        const auto text = ReadSmall(InfoPath(id), RecoveryInfo::MaxTextBytes);
        if (auto info = text ? RecoveryInfo::Parse(*text) : std::nullopt) {
            orphan.info = std::move(*info);
        } else {
            orphan.info = RecoveryInfo::Salvage(text ? *text : std::string());
            // Salvage yields paths only, so the time comes from the copy file itself. This also
            // gives the sort below a value to go by.
            orphan.info.savedAt = ModifiedSeconds(orphan.copyPath);
            orphan.infoRead = false;
        }
        CityMap map;
        // The copy is read in full to find out whether it can be opened; the map read is then
        // dropped.
        if (!map.ReadMapFile(orphan.copyPath, &orphan.refusal)) {
            if (orphan.refusal.empty())
                orphan.refusal = "it is not a map";
            // The refused copy is kept under another name and still listed, with the reason, so
            // that the caller can tell of it. copyPath follows the file to its new name.
            SetAside(id);
            orphan.copyPath += RefusedSuffix;
        }
        orphans.push_back(std::move(orphan));
    }
    // Editors that stopped without unsaved changes.
    for (const std::string& id : others)
        if (!copies.count(id) && !infos.count(id) && !running(id)) {
            // Only ids with neither copy nor info come here; the lock of a copy that is offered
            // stays until Adopt, RemoveAll or Release takes it away.
            Remove(LockPath(id));
            Remove(OpenMapPath(id));
        }

    // Newest first. Copies of the same second keep the order of the set, which sorts ids as text:
    // "10-5" comes before "9-5".
    std::stable_sort(orphans.begin(), orphans.end(), [](const Orphan& a, const Orphan& b) {
        return a.info.savedAt > b.info.savedAt;
    });
    return orphans;
}

} // namespace t7
