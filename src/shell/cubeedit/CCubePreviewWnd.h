// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"
#include "core/map/Block.h"
#include "core/style/CDibImage24.h"
#include "core/style/CDibImage32.h"
#include "render/TileTextureCache.h"
#include "shell/cubeedit/FramebufferGLContext.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace t7 {

class CT7WinDoc;
class CZantStyle;

// The Cube Edit window's turning preview of one block; a right click on a face chooses that
// face's texture. It draws with a GL context of its own into an offscreen framebuffer and shows
// the picture read back from it, drawn anew only when what it shows changed; a plain widget, so
// that the window holding it is composed without GL. Without a GL context it shows grey.
class CCubePreviewWnd : public QWidget {
    Q_OBJECT
public:
    explicit CCubePreviewWnd(QWidget* parent = nullptr);
    ~CCubePreviewWnd() override;

    // The style whose tiles are drawn (not owned; may be null). Its images are read anew even
    // when style is the one already set.
    void SetStyle(const CZantStyle* style);

    // The block drawn; the preview changes only its five face tiles.
    Block workingBlock;
    // Faces whose tiles differ across the selection, indexed by CubeFace; such a face shows
    // the Multiple Textures picture and Apply leaves it alone.
    std::array<uint8_t, CubeFaceCount> previewFaceMixed{};

    // The face under point (widget coordinates), or none when the cube is not there or no GL
    // context can be made.
    std::optional<CubeFace> PickFace(QPoint point);

    // The picture the widget shows, at its size in device pixels with their ratio set, drawn
    // first when the block, the faces shown mixed, the angles, the style's images, the size or
    // the device pixel ratio changed since the last one; null without a GL context.
    const QImage& Picture();

    // Turning angles in degrees about the x, y and z axes.
    double AngleX() const { return m_angleX; }
    double AngleY() const { return m_angleY; }
    double AngleZ() const { return m_angleZ; }
    void SetAngles(double x, double y);

    // The document whose dialogs run the texture picker and whose style reloads redraw the
    // picture (not owned; may be null, and then a right click chooses nothing).
    void SetDocument(CT7WinDoc* doc);

    // Runs the texture picker for face, as a right click on it does; the tile chosen goes into
    // the working block and the face is no longer mixed. False when the picker was cancelled.
    bool ChooseTexture(CubeFace face);
    // Runs the side-tile picker once for all four sides: the tile chosen goes on every side.
    bool ChooseAllSides();

signals:
    // The user chose a tile for one face or more of the working block.
    void FacesChosen();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What the picture depends on besides the style's images.
    struct Shown {
        Block block;
        std::array<uint8_t, CubeFaceCount> mixed{};
        double angleX = 0.0;
        double angleY = 0.0;
        double angleZ = 0.0;
        const CZantStyle* style = nullptr;
        QSize size;
        double pixelRatio = 1.0;
        bool operator==(const Shown&) const = default;
    };
    Shown Showing() const;
    // Makes the context current at the widget's size in device pixels with the preview's
    // projection set; false without a context.
    bool PrepareContext();
    // Draws the block into the framebuffer; the context is current.
    void Draw();
    void ApplyModelView() const;
    // Emits one face at the origin; turn is the lid's rotation or the side's flip.
    void EmitFace(CubeFace face, int turn, int slope) const;
    // The image face shows, or null when it is drawn as a wire outline.
    const CDibImage* FaceImage(CubeFace face) const;

    const CZantStyle* m_style = nullptr;
    FramebufferGLContext m_glContext;
    TileTextureCache m_textures; // in m_glContext, which lives as long as the widget
    QImage m_picture;
    // What m_picture shows; none when it must be drawn anew whatever changed.
    std::optional<Shown> m_shown;
    double m_angleX = 0.0;
    double m_angleY = 0.0;
    double m_angleZ = 0.0;
    CDibImage24 m_multipleTextures;
    QPoint m_lastPos;
    bool m_dragging = false;
    bool m_drawLaterPosted = false; // a DrawLaterEvent is on its way
    CT7WinDoc* m_doc = nullptr;
    QMetaObject::Connection m_styleReloads;
};

} // namespace t7
