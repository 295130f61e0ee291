// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/MultipleTexturesPicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace t7 {

namespace {

// Paints a fixed picture with QPainter on a 32-bit QImage and then copies it pixel by pixel into a
// CDibImage24. Build starts from an all-white image, lets DrawOrnamentBand paint the rows above
// and below the white band, and writes one word on each half of the band that stays white. The
// colours here are used by the ornament alone.
const QColor BandRed(220, 0, 0);
const QColor DarkRed(120, 0, 0);
const QColor Gold(255, 200, 0);

// One red band from row top to row bottom (inclusive): a gold zigzag between two dark rules,
// with the rule that meets the white band doubled.
void DrawOrnamentBand(QPainter& p, int top, int bottom, bool whiteBelow) {
    // Both rows belong to the band, hence the + 1: rows 0 to 17 make 18, as do rows 46 to 63.
    const int height = bottom - top + 1;
    p.fillRect(0, top, MultipleTexturesPicture::Size, height, BandRed);
    p.setPen(DarkRed);
    p.drawLine(0, top + 2, MultipleTexturesPicture::Size - 1, top + 2);
    p.drawLine(0, bottom - 2, MultipleTexturesPicture::Size - 1, bottom - 2);
    // The doubling rule lies on the band's last row before the white. For the upper band that
    // gives dark rows 15 and 17 with a red row between them.
    const int edge = whiteBelow ? bottom : top;
    p.drawLine(0, edge, MultipleTexturesPicture::Size - 1, edge);

    const int high = top + 5;
    const int low = bottom - 5;
    QPolygon zigzag;
    // The last point, x = 64, lies one past the last column, so the line runs off the edge instead
    // of stopping short.
    for (int x = 0, i = 0; x <= MultipleTexturesPicture::Size; x += 8, ++i)
        zigzag << QPoint(x, i % 2 == 0 ? low : high);
    p.setPen(QPen(Gold, 2));
    p.drawPolyline(zigzag);
    // Dots in the hollows of the zigzag.
    p.setPen(Qt::NoPen);
    p.setBrush(DarkRed);
    // Odd multiples of 8 are the zigzag's peaks, so the room beneath them is free for a dot at the
    // low level; the next loop does the reverse at the low points.
    for (int x = 8; x < MultipleTexturesPicture::Size; x += 16)
        p.drawRect(x - 1, low - 1, 2, 2);
    for (int x = 0; x < MultipleTexturesPicture::Size; x += 16)
        p.drawRect(x - 1, high - 1, 2, 2);
    p.setBrush(Qt::NoBrush);
}

} // namespace

CDibImage24 MultipleTexturesPicture::Build() {
    QImage picture(Size, Size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&picture);
        DrawOrnamentBand(p, 0, BandTop - 1, true);
        DrawOrnamentBand(p, BandBottom + 1, Size - 1, false);

        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setBold(true);
        font.setStretch(QFont::SemiCondensed);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(Qt::black);
        // 28 white rows give two lines of 14: rows 18 to 31 and 32 to 45.
        const int lineHeight = (BandBottom - BandTop + 1) / 2;
        p.drawText(QRect(0, BandTop, Size, lineHeight), Qt::AlignCenter,
                   QCoreApplication::translate("t7::MultipleTexturesPicture", "Multiple"));
        p.drawText(QRect(0, BandTop + lineHeight, Size, lineHeight), Qt::AlignCenter,
                   QCoreApplication::translate("t7::MultipleTexturesPicture", "Textures"));
    }

    CDibImage24 image(Size, Size);
    // pixel() returns the alpha in the top byte; the mask leaves only the 24 colour bits.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.SetPixelValue(x, y, picture.pixel(x, y) & 0xFFFFFFu);
    return image;
}

} // namespace t7
