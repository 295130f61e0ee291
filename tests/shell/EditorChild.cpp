// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorChild.h"

#include "shell/app/CMainFrame.h"
#include "shell/app/CT7WinApp.h"
#include "shell/app/ToolWindows.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/document/CT7WinDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace t7::test {

// Returns 2 for missing arguments, 1 if the editor does not start and 3 if the edit left the map
// unmodified, so the parent can tell these apart.
int RunEditorChild(int argc, char** argv) {
    if (argc < 3)
        return 2;
    CT7WinApp app(argc, argv);
    if (!app.InitInstance(std::vector<std::string>{"t7win", "--no-splash", argv[2]}))
        return 1;
    app.Document()->selection.Set(ChildEditBox);
    CCubeEditDlg& dialog = *app.MainFrame()->Tools().CubeEdit();
    // The entries are one further down than the block types: type 5 is index 6.
    dialog.findChild<QComboBox*>("blockType")->setCurrentIndex(ChildEditBlockType + 1);
    dialog.findChild<QPushButton*>("apply")->click();
    if (!app.Document()->Document().IsModified())
        return 3;
    std::printf("edited\n");
    // Output to a pipe is buffered, and the parent waits for this line while the child still runs.
    std::fflush(stdout);
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

} // namespace t7::test
