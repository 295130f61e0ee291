// SPDX-License-Identifier: GPL-3.0-or-later
// The T7Win editor.
#include "shell/app/CT7WinApp.h"
#include "shell/app/CommandLine.h"

int main(int argc, char** argv) {
    // Help and version are answered before the application object loads a platform plugin, so
    // that they work without a display.
    const t7::CommandLine early = t7::CommandLine::Parse(t7::CommandLine::FromArgv(argc, argv));
    if (!early.Starts() && early.ExitCode() == 0) {
        early.PrintOutput();
        return 0;
    }
    t7::CT7WinApp app(argc, argv);
    return app.Run();
}
