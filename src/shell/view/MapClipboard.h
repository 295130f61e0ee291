#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace t7 {

class CT7WinView;
class CT7WinDoc;
class CommandTable;
class MapGrid;
struct Selection;

// Copy and Paste of boxes of cubes through the system clipboard in the "T7_MAP" format.
class MapClipboard {
public:
    // Installs the Copy and Paste handlers, which act on view's selection and document.
    static void RegisterCommands(CommandTable& commands, CT7WinView& view);
    // Takes the handlers back out of commands (the view calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);

    // Puts the cubes of selection on the clipboard as the only content; false (after the
    // message) when nothing was put there. parent owns the message boxes and may be null.
    static bool Copy(const MapGrid& grid, const Selection& selection, QWidget* parent);
    // Writes the clipboard's cubes into doc's map at selection, then marks doc modified and
    // updates all views; false (after the message) when the map was left unchanged.
    static bool Paste(CT7WinDoc& doc, const Selection& selection, QWidget* parent);

    // Replaces how a message is shown: hook gets the text and whether the warning beep goes with
    // it. An empty hook restores the beep and the OK box titled "T7Win".
    using ReportHook = std::function<void(const QString& text, bool beep)>;
    static void SetReportHook(ReportHook hook);

    static constexpr const char* NoSelectionToCopy = "No selection to copy!";
    static constexpr const char* CannotAllocate = "Error: Could not allocate memory for clipboard!";
    static constexpr const char* CannotOpen = "Error: Cannot open the Clipboard!";
    static constexpr const char* CannotEmpty = "Error: Cannot empty the Clipboard!";
    static constexpr const char* CannotSet = "Error: Unable to set Clipboard data";
    static constexpr const char* NoMapData = "Error: No map data on the clipboard.";

private:
    static void Report(const char* text, bool beep, QWidget* parent);
};

} // namespace t7
