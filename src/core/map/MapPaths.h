// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace t7 {

// The part of path up to and including its last backslash; failing that its last forward
// slash; failing that its last colon; otherwise empty.
std::string FolderPrefix(const std::string& path);

// Folder prefix of mapPath followed by "STYLE%3.3d.gry" of the style number (0..255).
std::string StylePathFor(const std::string& mapPath, int styleNumber);

// True when the file name's extension (from the last dot of the file name) is ".t7" in any case:
// such names are saved in the quick format, every other name in the compressed format.
bool IsQuickFormatName(const std::string& path);

} // namespace t7
