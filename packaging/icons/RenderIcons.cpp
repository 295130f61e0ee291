// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the editor's hicolor PNG icons into packaging/icons: the 16 pixel one from its own
// simplified drawing, every larger size from the full drawing. Run by hand after changing
// either SVG:  t7icons PACKAGING_FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // Must be set before the application object is built, which is when Qt picks its platform
    // plugin. With it the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built before the arguments are counted, since Qt takes its own options out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: t7icons PACKAGING_FOLDER\n", stderr);
        return 2;
    }
    const QDir packaging(QString::fromLocal8Bit(argv[1]));
    const QString id = QStringLiteral("org.tarnwell.T7Win");
    const struct {
        int size;
        QString drawing;
    } icons[] = {
        {16, packaging.filePath("icons/" + id + "-16.svg")},
        {32, packaging.filePath(id + ".svg")},
        {48, packaging.filePath(id + ".svg")},
        {64, packaging.filePath(id + ".svg")},
        {128, packaging.filePath(id + ".svg")},
        {256, packaging.filePath(id + ".svg")},
    };
    // Stops at the first failure; icons already written stay in place.
    for (const auto& icon : icons) {
        QSvgRenderer drawing(icon.drawing);
        if (!drawing.isValid()) {
            std::fprintf(stderr, "t7icons: cannot read %s\n", qPrintable(icon.drawing));
            return 1;
        }
        QImage image(icon.size, icon.size, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so without this the areas the drawing leaves
        // open would show garbage.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scales the drawing to the whole square, whatever its own size.
        drawing.render(&painter, QRectF(0, 0, icon.size, icon.size));
        // Finishes painting before the image is saved.
        painter.end();
        // Both %1 marks take the same number: 48 gives icons/48x48.
        const QString folder = QStringLiteral("icons/%1x%1").arg(icon.size);
        const QString path = packaging.filePath(folder + "/" + id + ".png");
        // mkpath also succeeds when the folder exists, so the tool can be run again over its
        // earlier output.
        if (!packaging.mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "t7icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
