// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace t7 {

// A path is bytes to the system but text to the user: a name that is not valid text is shown
// with stand-in characters, so a path that a window hands back as text may name no file at all.
// Finds the file such a path was shown for.
class PathBytes {
public:
    // How the program shows the bytes of one name, in UTF-8.
    using ShowName = std::function<std::string(const std::string& name)>;

    // The path that shown (a path as the program showed it, '/' between names) stands for: each
    // name that does not exist as given is looked up among the entries of the folder before it,
    // and the one entry that show shows as that name takes its place; a name that none or more
    // than one entry is shown as stays as given (a new file, say).
    static std::string FromShown(const std::string& shown, const ShowName& show);
};

} // namespace t7
