// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

// The version text the editor, its About box and t7map show.
inline constexpr const char* VersionText = "0.95 (Beta)";

// The licence's SPDX identifier, as the About box and the AppStream data name it.
inline constexpr const char* LicenceId = "GPL-3.0-or-later";

// The lines that follow the version line of --version in both programs.
inline constexpr const char* LicenceNotice =
    "License GPL-3.0-or-later: GNU GPL version 3 or later "
    "<https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace t7
