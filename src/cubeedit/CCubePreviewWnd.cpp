/*
 * Holds the style for the preview without owning it and schedules a repaint whenever one is set.
 */
#include "cubeedit/CCubePreviewWnd.h"

namespace t7 {

CCubePreviewWnd::CCubePreviewWnd(QWidget* parent) : QOpenGLWidget(parent) {}
CCubePreviewWnd::~CCubePreviewWnd() = default;

void CCubePreviewWnd::SetStyle(const CZantStyle* style) {
    m_style = style;
    update();
}

} // namespace t7
