// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/CubeFace.h"
#include "core/map/Block.h"
#include "core/style/CDibImage24.h"
#include "core/style/CDibImage32.h"
#include "shell/view/WidgetGLContext.h"

#include <QOpenGLWidget>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace t7 {

class CT7WinDoc;
class CZantStyle;

// The Cube Edit window's turning preview of one block, with its own GL context; a right click
// on a face chooses that face's texture.
class CCubePreviewWnd : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit CCubePreviewWnd(QWidget* parent = nullptr);
    ~CCubePreviewWnd() override;

    // The style whose tiles are drawn (not owned; may be null).
    void SetStyle(const CZantStyle* style);

    // The block drawn; the preview changes only its five face tiles.
    Block workingBlock;
    // Faces whose tiles differ across the selection, indexed by CubeFace; such a face shows
    // the Multiple Textures picture and Apply leaves it alone.
    std::array<uint8_t, CubeFaceCount> previewFaceMixed{};

    // The face under point (widget coordinates), or none when the cube is not there or the
    // widget has no GL context yet.
    std::optional<CubeFace> PickFace(QPoint point);

    // Turning angles in degrees about the x, y and z axes.
    double AngleX() const { return m_angleX; }
    double AngleY() const { return m_angleY; }
    double AngleZ() const { return m_angleZ; }
    void SetAngles(double x, double y);

    // The document whose dialogs run the texture picker (not owned; may be null, and then a
    // right click chooses nothing).
    void SetDocument(CT7WinDoc* doc) { m_doc = doc; }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyModelView() const;
    // Emits one face at the origin; turn is the lid's rotation or the side's flip.
    void EmitFace(CubeFace face, int turn, int slope) const;
    // The image face shows, or null when it is drawn as a wire outline.
    const CDibImage* FaceImage(CubeFace face) const;
    void ChooseTexture(CubeFace face);

    const CZantStyle* m_style = nullptr;
    WidgetGLContext m_glContext{*this};
    bool m_initialized = false;
    double m_angleX = 0.0;
    double m_angleY = 0.0;
    double m_angleZ = 0.0;
    CDibImage24 m_multipleTextures;
    QPoint m_lastPos;
    bool m_dragging = false;
    CT7WinDoc* m_doc = nullptr;
};

} // namespace t7
