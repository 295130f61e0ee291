// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/MapPaths.h"

#include <cctype>
#include <cstdio>

namespace t7 {

// Derives folder, style file and save format from a path's text alone, without touching the disk.
std::string FolderPrefix(const std::string& path) {
    for (char separator : {'\\', '/', ':'}) {
        const auto pos = path.rfind(separator);
        if (pos != std::string::npos)
            return path.substr(0, pos + 1);
    }
    return {};
}

std::string StylePathFor(const std::string& mapPath, int styleNumber) {
    char name[32];
    // The precision pads with zeros: style 7 gives STYLE007.gry.
    std::snprintf(name, sizeof name, "STYLE%3.3d.gry", styleNumber);
    return FolderPrefix(mapPath) + name;
}

bool IsQuickFormatName(const std::string& path) {
    const std::string name = path.substr(FolderPrefix(path).size());
    const auto dot = name.rfind('.');
    // Exactly two characters must follow the dot; dots in folder names are already cut off.
    if (dot == std::string::npos || name.size() - dot != 3)
        return false;
    return std::tolower(static_cast<unsigned char>(name[dot + 1])) == 't' && name[dot + 2] == '7';
}

} // namespace t7
