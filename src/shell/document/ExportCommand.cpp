// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/ExportCommand.h"

#include "core/document/CommandIds.h"
#include "core/document/MapDocument.h"
#include "core/map/ProgressSink.h"
#include "export/MapExport.h"
#include "shell/base/CommandTable.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/dialogs/WindowUi.h"
#include "shell/document/CT7WinDoc.h"

#include <filesystem>
#include <new>

namespace t7 {

// Writes the map or the selected part of it to a model file. A run asks for the path, checks its
// extension, asks for the options and only then exports, and it can stop after each question
// without having written anything. Failures, including running out of memory, meet in one warning
// at the end.
void ExportCommand::RegisterCommands(CommandTable& commands, CT7WinDoc& doc) {
    commands.SetHandler(CommandId::FileExport, [&doc] { Run(doc); });
}

void ExportCommand::UnregisterCommands(CommandTable& commands) {
    commands.SetHandler(CommandId::FileExport, nullptr);
}

namespace {

// The names of ModelFilter's filters, marked for the translation tools.
[[maybe_unused]] constexpr const char* FilterNames[] = {
    QT_TRANSLATE_NOOP("t7::FileFilters", "Binary glTF files"),
    QT_TRANSLATE_NOOP("t7::FileFilters", "glTF files"),
    QT_TRANSLATE_NOOP("t7::FileFilters", "Wavefront OBJ files"),
};

} // namespace

std::string ExportCommand::InitialPath(const std::string& mapPath) {
    if (mapPath.empty())
        return "untitled.glb";
    // Only the last extension is replaced: "maps/city.old.map" becomes "maps/city.old.glb".
    return std::filesystem::path(mapPath).replace_extension(".glb").string();
}

bool ExportCommand::Run(CT7WinDoc& doc) {
    WindowUi& ui = doc.Ui();
    const std::optional<std::string> path =
        ui.AskSavePath(ModelFilter, InitialPath(doc.Document().Path()));
    if (!path || path->empty())
        return false;
    // Checked before the second dialog, so nobody fills in options for a name that cannot be
    // exported.
    if (!MapExport::FormatFor(*path)) {
        ui.Warn(tr(BadName).toStdString());
        return false;
    }
    const CubeBox selection = doc.selection.Get().ClippedToGrid();
    CExportDlg dialog(!selection.IsEmpty(), doc.MainWindow());
    if (!ui.RunExportDialog(dialog))
        return false;

    // The dialogs ran event loops of their own: export the map and selection as they are now.
    MapExport::Options options;
    // For the whole map, box keeps its default. The selection is clipped anew because the earlier
    // copy only decided what the dialog offers.
    if (!dialog.WholeMap())
        options.box = doc.selection.Get().ClippedToGrid();
    options.objects = dialog.Objects();
    MapExport exporter;
    std::string reason;
    // Starts as Failed so that an exception, which skips the assignment below, still leads to the
    // warning.
    MapExport::Outcome outcome = MapExport::Outcome::Failed;
    ui.BeginWait();
    try {
        // The window lives only inside the try block, so it is gone before the wait ends and a
        // warning appears. If there is none, hidden takes the progress reports instead.
        const auto window = ui.OpenProgress();
        NullProgress hidden;
        outcome =
            exporter.Export(doc.map, doc.style, options, *path, window ? *window : hidden, &reason);
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory";
    }
    ui.EndWait();
    if (outcome == MapExport::Outcome::Failed) {
        ui.Warn(tr("There was an error exporting the map!").toStdString() + "\n" + reason);
        return false;
    }
    // An outcome that is neither Written nor Failed returns false without a message.
    return outcome == MapExport::Outcome::Written;
}

} // namespace t7
