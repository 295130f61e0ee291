// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <string>

namespace t7 {

class CT7WinDoc;
class CommandTable;

// The File > Export command: asks for a model file and whether to export the whole map or the
// selection, then writes the file t7map export writes, behind the progress window.
class ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(t7::ExportCommand)

public:
    static constexpr const char* ModelFilter =
        "Binary glTF files (*.glb)|*.glb|glTF files (*.gltf)|*.gltf|"
        "Wavefront OBJ files (*.obj)|*.obj||";
    static constexpr const char* BadName =
        QT_TRANSLATE_NOOP("t7::ExportCommand", "The file name must end in .glb, .gltf or .obj.");

    // Installs the handler, which acts on doc's map, style and selection.
    static void RegisterCommands(CommandTable& commands, CT7WinDoc& doc);
    // Takes it back out of commands (the document calls this when it goes).
    static void UnregisterCommands(CommandTable& commands);

    // Runs the file and Export dialogs through doc's UI and writes the model; true when it was
    // written. A failure is said and changes no file; a cancel changes nothing.
    static bool Run(CT7WinDoc& doc);

    // The file the file dialog offers first: the map's path with the extension .glb, or
    // "untitled.glb" for a map never saved.
    static std::string InitialPath(const std::string& mapPath);
};

} // namespace t7
