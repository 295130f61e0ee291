// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/ColumnCommands.h"

#include "core/document/CommandIds.h"
#include "core/document/MapDocument.h"
#include "core/edit/BuildUp.h"
#include "core/edit/DigDown.h"
#include "shell/base/CommandTable.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"

#include <optional>
#include <utility>

namespace t7 {

// Offers two edits of the columns under the selection and shares one update rule between them.
// Each takes the same path: a core operation works out an edit from the grid and the selection, or
// returns nothing, which is told to the user, and the document's Apply then puts the edit into the
// map. The lambdas refer to the document, so they have to be unregistered before it goes.
void ColumnCommands::RegisterCommands(CommandTable& commands, CT7WinDoc& doc) {
    const auto enabled = [&doc] {
        CommandState s;
        s.enabled = !doc.selection.Get().ClippedToGrid().IsEmpty();
        return s;
    };
    commands.SetHandler(CommandId::EditBuildUp, [&doc] { BuildUp(doc); });
    commands.SetUpdateRule(CommandId::EditBuildUp, enabled);
    commands.SetHandler(CommandId::EditDigDown, [&doc] { DigDown(doc); });
    commands.SetUpdateRule(CommandId::EditDigDown, enabled);
}

void ColumnCommands::UnregisterCommands(CommandTable& commands) {
    for (CommandId id : {CommandId::EditBuildUp, CommandId::EditDigDown}) {
        commands.SetUpdateRule(id, nullptr);
        commands.SetHandler(id, nullptr);
    }
}

bool ColumnCommands::BuildUp(CT7WinDoc& doc) {
    // The t7:: prefix is needed: inside this class a plain BuildUp means the method itself.
    std::optional<t7::BuildUp::Result> built =
        t7::BuildUp::Run(doc.map.grid, doc.selection.Get(), doc.tiles.Brush().sideTile);
    if (!built) {
        doc.Ui().ShowMessage(Translated("t7::BuildUp", t7::BuildUp::NothingToBuildOn).toStdString(),
                             DocumentUi::Icon::Information);
        return false;
    }
    if (!doc.Document().Apply(std::move(built->edit),
                              QT_TRANSLATE_NOOP("t7::EditHistory", "Build Up")))
        return false;
    // Set only once Apply has succeeded, so a refused edit leaves the selection where it was.
    // Moving out built->edit did not touch built->selection.
    doc.selection.Set(Selection(built->selection));
    return true;
}

bool ColumnCommands::DigDown(CT7WinDoc& doc) {
    std::optional<MapEdit> dug = t7::DigDown::Run(doc.map.grid, doc.selection.Get());
    if (!dug) {
        doc.Ui().ShowMessage(Translated("t7::DigDown", t7::DigDown::NothingToDig).toStdString(),
                             DocumentUi::Icon::Information);
        return false;
    }
    // Unlike BuildUp, this leaves the selection as it is.
    return doc.Document().Apply(std::move(*dug), QT_TRANSLATE_NOOP("t7::EditHistory", "Dig Down"));
}

} // namespace t7
