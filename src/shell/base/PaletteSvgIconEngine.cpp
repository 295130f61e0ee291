// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/PaletteSvgIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace t7 {

// Renders an SVG's bytes at the size asked for, with the word currentColor replaced by a palette
// colour. Both paint and pixmap go through Render, which changes a copy: m_svg keeps its
// placeholder, and the next drawing can take another colour. No rendered picture is kept between
// calls.
QIcon PaletteSvgIconEngine::Icon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new PaletteSvgIconEngine(file.readAll()));
}

QColor PaletteSvgIconEngine::MarkColour(const QPalette& palette, QIcon::Mode mode) {
    // The active colours serve a disabled icon too; Render greys the finished picture afterwards.
    return palette.color(QPalette::Active, mode == QIcon::Selected ? QPalette::HighlightedText
                                                                   : QPalette::WindowText);
}

PaletteSvgIconEngine::PaletteSvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

QPixmap PaletteSvgIconEngine::Render(const QSize& size, QIcon::Mode mode) const {
    if (size.isEmpty())
        return {};
    const QColor colour = MarkColour(QGuiApplication::palette(), mode);
    QByteArray svg = m_svg;
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // Bytes that are not a valid SVG give a transparent picture of the full size.
    if (!renderer.isValid())
        return pixmap;
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // style reads it.
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (mode == QIcon::Disabled) {
        // Greyed as the style greys every other picture.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QStyle* style = QApplication::style();
        if (style)
            return style->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    return pixmap;
}

void PaletteSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                 QIcon::State) {
    // Sharp on a high-density screen: drawn at the painter's device pixels.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // For a 16 by 16 rect at ratio 2 this renders 32 by 32 pixels, which the ratio set next brings
    // back to 16 by 16 on the painter.
    QPixmap pixmap = Render(rect.size() * ratio, mode);
    pixmap.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), pixmap);
}

QPixmap PaletteSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    return Render(size, mode);
}

QIconEngine* PaletteSvgIconEngine::clone() const {
    return new PaletteSvgIconEngine(m_svg);
}

QString PaletteSvgIconEngine::key() const {
    return QStringLiteral("t7-palette-svg");
}

bool PaletteSvgIconEngine::isNull() {
    return m_svg.isEmpty();
}

} // namespace t7
