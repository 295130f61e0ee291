// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

class CT7WinDoc;
class CommandTable;
class MapGrid;
class WindowUi;
struct Selection;

// Copy and Paste of boxes of cubes through the system clipboard in the "T7_MAP" format, beside
// which a copy puts the style the blocks were drawn with (ClipboardStyleTag), so that a paste into
// a map of another style asks first.
class MapClipboard {
    Q_DECLARE_TR_FUNCTIONS(t7::MapClipboard)

public:
    // Installs the Copy and Paste handlers, which act on doc's map and selection.
    static void RegisterCommands(CommandTable& commands, CT7WinDoc& doc);
    // Takes the handlers back out of commands (the document calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);

    // Puts the cubes of selection on the clipboard as the only content, with styleTag (the
    // bytes of a ClipboardStyleTag) beside them unless it is empty; false (after the message
    // through ui) when nothing was put there.
    static bool Copy(const MapGrid& grid, const Selection& selection, WindowUi& ui,
                     const std::vector<uint8_t>& styleTag = {});
    // The style tag of the style file at stylePath: its name and the SHA-256 of its bytes;
    // empty when it cannot be read.
    static std::vector<uint8_t> StyleTag(const std::string& stylePath);
    // Applies the clipboard's cubes at selection to doc's map as one edit, which marks it
    // modified and updates all views, once the user agreed when they were copied from a map of
    // another style; false (after the message through doc's UI) when the map was left
    // unchanged.
    static bool Paste(CT7WinDoc& doc, const Selection& selection);

    // The messages, shown translated.
    static constexpr const char* NoSelectionToCopy =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "No selection to copy!");
    static constexpr const char* CannotAllocate =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "Error: Could not allocate memory for clipboard!");
    static constexpr const char* CannotOpen =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "Error: Cannot open the Clipboard!");
    static constexpr const char* CannotEmpty =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "Error: Cannot empty the Clipboard!");
    static constexpr const char* CannotSet =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "Error: Unable to set Clipboard data");
    static constexpr const char* NoMapData =
        QT_TRANSLATE_NOOP("t7::MapClipboard", "Error: No map data on the clipboard.");

private:
    // A warning box with text, after the warning beep if beep is set.
    static void Report(const QString& text, bool beep, WindowUi& ui);
    // One of ClipboardPaste's messages, translated.
    static QString PasteMessage(const char* text);
};

} // namespace t7
