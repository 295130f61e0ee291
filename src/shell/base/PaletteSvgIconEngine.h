// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QString>

class QPalette;

namespace t7 {

// Draws one of our SVG pictures with the parts marked "currentColor" (letters, plus and minus
// marks, lines on the bare background) in the application palette's text colour, so that they
// show on dark palettes as on light ones; every other colour stays as drawn. Each picture is
// drawn afresh with the palette of the moment, so a palette change shows at the next repaint.
class PaletteSvgIconEngine : public QIconEngine {
public:
    // An icon drawing the SVG file at path (a resource path or a file); a null icon when the
    // file cannot be read.
    static QIcon Icon(const QString& path);

    // The colour the marks take in mode: the palette's window text, or highlighted text for a
    // selected item.
    static QColor MarkColour(const QPalette& palette, QIcon::Mode mode);

    explicit PaletteSvgIconEngine(QByteArray svg);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The picture at size pixels, marks coloured for mode, greyed by the style when disabled.
    QPixmap Render(const QSize& size, QIcon::Mode mode) const;

    QByteArray m_svg;
};

} // namespace t7
