#pragma once

#include "map/Block.h"

#include <QOpenGLWidget>

#include <array>
#include <cstdint>

namespace t7 {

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
    // Faces whose tiles differ across the selection, in face order lid, top, bottom, left,
    // right; such a face shows the Multiple Textures picture and Apply leaves it alone.
    std::array<uint8_t, 5> previewFaceMixed{};

private:
    const CZantStyle* m_style = nullptr;
};

} // namespace t7
