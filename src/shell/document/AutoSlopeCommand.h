// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace t7 {

class CT7WinDoc;
class CommandTable;
struct Selection;

// The Auto Slope command: asks for a direction and ramp kind over the selection and slopes its
// surface as one edit of the document.
class AutoSlopeCommand {
    Q_DECLARE_TR_FUNCTIONS(t7::AutoSlopeCommand)

public:
    static constexpr const char* NothingToSlope =
        QT_TRANSLATE_NOOP("t7::AutoSlopeCommand", "There is nothing to slope in the selection.");

    // Installs the handler and update rule, which act on doc's map and selection.
    static void RegisterCommands(CommandTable& commands, CT7WinDoc& doc);
    // Takes them back out of commands (the document calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);

    // Runs the dialog through doc's UI and, on OK, applies the slopes to doc's map as one edit;
    // false when nothing changed (cancelled, or nothing to slope, which is said).
    static bool Run(CT7WinDoc& doc, const Selection& selection);
};

} // namespace t7
