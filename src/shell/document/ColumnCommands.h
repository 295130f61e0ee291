// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

class CT7WinDoc;
class CommandTable;

// Build Up and Dig Down: each column of the selection one storey higher, or its uppermost block
// taken away, as one edit of the document; enabled while the selection holds a cube.
class ColumnCommands {
public:
    // Installs the handlers and update rules, which act on doc's map, selection and side tile.
    static void RegisterCommands(CommandTable& commands, CT7WinDoc& doc);
    // Takes them back out of commands (the document calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);

    // Build Up on doc's selection, which then moves up a layer; false when nothing was built
    // (which is said).
    static bool BuildUp(CT7WinDoc& doc);
    // Dig Down on doc's selection; false when nothing was dug (which is said).
    static bool DigDown(CT7WinDoc& doc);
};

} // namespace t7
