// SPDX-License-Identifier: GPL-3.0-or-later
// A second editor process for the clipboard window tests: copies the box given on its command
// line (x0 y0 z0 x1 y1 z1) of the test pattern grid, prints "copied", and keeps serving the
// clipboard until it loses it, its standard input closes, or a minute has passed.
#include "core/edit/Selection.h"
#include "core/map/MapGrid.h"
#include "shell/document/MapClipboard.h"

#include "ClipboardTestPattern.h"
#include "FakeWindowUi.h"

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: %s X0 Y0 Z0 X1 Y1 Z1\n", argv[0]);
        return 2;
    }
    t7::Selection box;
    int32_t* fields[] = {&box.x0, &box.y0, &box.z0, &box.x1, &box.y1, &box.z1};
    for (int i = 0; i < 6; ++i)
        *fields[i] = args[i + 1].toInt();

    t7::test::FakeWindowUi ui;
    ui.onMessage = [&ui] { std::fprintf(stderr, "%s\n", ui.messages.back().text.c_str()); };
    auto grid = std::make_unique<t7::MapGrid>();
    t7::ClipboardTestPattern::Fill(*grid);
    if (!t7::MapClipboard::Copy(*grid, box, ui))
        return 1;

    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);

    std::printf("copied\n");
    std::fflush(stdout);
    return app.exec();
}
