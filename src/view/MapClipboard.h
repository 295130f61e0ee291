#pragma once

namespace t7 {

class CT7WinView;
class CommandTable;

// Copy and Paste of boxes of cubes through the system clipboard in the "T7_MAP" format.
class MapClipboard {
public:
    // Installs the Copy and Paste handlers, which act on view's selection and document.
    static void RegisterCommands(CommandTable& commands, CT7WinView& view);
    // Takes the handlers back out of commands (the view calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);
};

} // namespace t7
