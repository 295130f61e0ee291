// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/PathBytes.h"

#include <dirent.h>
#include <sys/stat.h>

namespace t7 {

namespace {

// Rebuilds a path name by name from the left, replacing names that do not exist by the entry shown
// that way. Each lookup runs in the folder as rebuilt so far, so an early replacement decides
// where later names are searched. No state is kept between calls.
bool Exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow a final symbolic link, so a dangling link still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

// The one entry of folder that show shows as name; empty when none or more than one is.
std::string EntryShownAs(const std::string& folder, const std::string& name,
                         const PathBytes::ShowName& show) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string bytes = entry->d_name;
        if (bytes != "." && bytes != ".." && show(bytes) == name) {
            found = bytes;
            ++matches;
        }
    }
    ::closedir(dir);
    return matches == 1 ? found : std::string();
}

} // namespace

std::string PathBytes::FromShown(const std::string& shown, const ShowName& show) {
    if (shown.empty() || Exists(shown))
        return shown;
    std::string path;
    size_t at = 0;
    // The bound includes size() so that "a/" gets a last, empty name: at is 2, nothing is appended
    // and the slash stays.
    while (at <= shown.size()) {
        const size_t slash = shown.find('/', at);
        const size_t end = slash == std::string::npos ? shown.size() : slash;
        const std::string name = shown.substr(at, end - at);
        if (!name.empty() && name != "." && name != ".." && !Exists(path + name)) {
            const std::string entry = EntryShownAs(path, name, show);
            path += entry.empty() ? name : entry;
        } else {
            path += name;
        }
        if (slash == std::string::npos)
            break;
        path += '/';
        at = slash + 1;
    }
    return path;
}

} // namespace t7
