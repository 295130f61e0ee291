// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/AutoSlopeCommand.h"

#include "core/document/CommandIds.h"
#include "core/document/MapDocument.h"
#include "core/document/MapEdit.h"
#include "core/edit/AutoSlope.h"
#include "shell/base/CommandTable.h"
#include "shell/base/Translations.h"
#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/dialogs/WindowUi.h"
#include "shell/document/CT7WinDoc.h"

#include <QString>

#include <new>
#include <optional>

namespace t7 {

// Puts the slope command into a command table and carries it out. The handler and the update rule
// ask the document for its selection when they are called, so they follow it as it changes, and
// both clip it to the grid, so the command is disabled exactly when running it would return at
// once. A run turns the clipped box into a dialog, the answers into a MapEdit, and hands that to
// the document's Apply.
void AutoSlopeCommand::RegisterCommands(CommandTable& commands, CT7WinDoc& doc) {
    commands.SetHandler(CommandId::ToolsAutoSlope, [&doc] { Run(doc, doc.selection.Get()); });
    commands.SetUpdateRule(CommandId::ToolsAutoSlope, [&doc] {
        CommandState s;
        s.enabled = !AutoSlope::ClipToGrid(doc.selection.Get()).IsEmpty();
        return s;
    });
}

void AutoSlopeCommand::UnregisterCommands(CommandTable& commands) {
    commands.SetUpdateRule(CommandId::ToolsAutoSlope, nullptr);
    commands.SetHandler(CommandId::ToolsAutoSlope, nullptr);
}

bool AutoSlopeCommand::Run(CT7WinDoc& doc, const Selection& selection) {
    const Selection box = AutoSlope::ClipToGrid(selection);
    if (box.IsEmpty())
        return false;
    WindowUi& ui = doc.Ui();
    CAutoSlopeDlg dialog(box, AutoSlope::GuessDirection(doc.map.grid, box), doc.MainWindow());
    dialog.SetRampText(Translated(AutoSlope::RampText(doc.map.grid, box)));
    if (!ui.RunAutoSlopeDialog(dialog))
        return false;

    // The dialog ran its own event loop, in which the map may have changed: slope it as it is.
    try {
        // The grid is read again here, while box is still the one the dialog was opened for.
        std::optional<MapEdit> edit =
            AutoSlope::Edit(doc.map.grid, box, dialog.Direction(), dialog.Kind());
        if (!edit) {
            ui.ShowMessage(tr(NothingToSlope).toStdString(), DocumentUi::Icon::Information);
            return false;
        }
        // The name goes in untranslated; the macro only marks it, and the Undo and Redo entries
        // translate it when they are shown.
        return doc.Document().Apply(std::move(*edit),
                                    QT_TRANSLATE_NOOP("t7::EditHistory", "Auto Slope"));
    } catch (const std::bad_alloc&) {
        ui.Beep();
        ui.ShowMessage(tr("There is not enough memory to slope the selection.").toStdString(),
                       DocumentUi::Icon::Warning);
        return false;
    }
}

} // namespace t7
