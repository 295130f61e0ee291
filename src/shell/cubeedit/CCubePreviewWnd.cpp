// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/CCubePreviewWnd.h"

#include "core/edit/FaceTile.h"
#include "core/style/CZantStyle.h"
#include "render/CCubeGeometry.h"
#include "render/UploadTexture.h"
#include "shell/cubeedit/MultipleTexturesPicture.h"
#include "shell/document/CT7WinDoc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace t7 {

namespace {

// Draws one block as a turning cube into an offscreen framebuffer and lets the user pick a face to
// give it a tile. Picture() compares a snapshot of what should be visible with the one behind the
// last image, and only on a difference makes the context current, draws and reads the pixels back;
// paintEvent just paints that image. PickFace replays the same projection and model view in GL
// selection mode, so the face hit is the one seen. A chosen tile goes into workingBlock and clears
// the face's mixed flag before FacesChosen is emitted. Dragging changes the angles, and so the
// snapshot.
constexpr double FieldOfView = 45.0;
constexpr double Shift = -3.0;
constexpr double NearPlane = 0.1;
constexpr double FarPlane = 500.0;

// Width of the zone along each screen edge in which a drag moves the pointer across the screen.
constexpr int EdgeZone = 5;
// Each hit record takes four values here, since the name stack holds one name: five faces need at
// most 20.
constexpr int SelectBufferSize = 100;

// An lvalue to stand in for a style's tile list, so that the pickers' conditional expressions bind
// a reference; a vector of unique_ptr cannot be copied.
const std::vector<std::unique_ptr<CDibImage32>> NoTiles;

// Emits two vertices only, so it must be called between glBegin(GL_LINES) and glEnd.
void Line(float x0, float y0, float z0, float x1, float y1, float z1) {
    glVertex3f(x0, y0, z0);
    glVertex3f(x1, y1, z1);
}

// The three axis arrows through the cube's centre, each one unit long with two head lines.
void DrawAxisArrows() {
    glBegin(GL_LINES);
    glColor3ub(255, 0, 0);
    // All three arrows start at (0, 0, -0.5), which ApplyModelView moves to the origin, so they
    // turn about their common point.
    Line(0.0f, 0.0f, -0.5f, 0.0f, 0.0f, 0.5f);
    Line(0.0f, 0.0f, 0.5f, -0.2f, 0.0f, 0.25f);
    Line(0.0f, 0.0f, 0.5f, 0.2f, 0.0f, 0.25f);
    glColor3ub(0, 255, 0);
    Line(0.0f, 0.0f, -0.5f, 0.0f, 1.0f, -0.5f);
    Line(0.0f, 1.0f, -0.5f, -0.2f, 0.75f, -0.5f);
    Line(0.0f, 1.0f, -0.5f, 0.2f, 0.75f, -0.5f);
    glColor3ub(0, 0, 255);
    Line(0.0f, 0.0f, -0.5f, 1.0f, 0.0f, -0.5f);
    Line(1.0f, 0.0f, -0.5f, 0.75f, -0.2f, -0.5f);
    Line(1.0f, 0.0f, -0.5f, 0.75f, 0.2f, -0.5f);
    glEnd();
}

} // namespace

CCubePreviewWnd::CCubePreviewWnd(QWidget* parent)
    : QWidget(parent), m_multipleTextures(MultipleTexturesPicture::Build()) {
    // The picture covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CCubePreviewWnd::~CCubePreviewWnd() = default;

void CCubePreviewWnd::SetStyle(const CZantStyle* style) {
    m_style = style;
    // Also when the same object was reloaded with new images.
    m_textures.StyleChanged();
    // The snapshot holds just the style's address, which stays equal when the same object is
    // reloaded; dropping it forces a new drawing.
    m_shown.reset();
    update();
}

void CCubePreviewWnd::SetDocument(CT7WinDoc* doc) {
    m_doc = doc;
    // Comes before the null check, so that a document being replaced or cleared no longer triggers
    // redraws.
    disconnect(m_styleReloads);
    if (!doc)
        return;
    // A map load may read a new style into the same object.
    m_styleReloads = connect(doc, &CT7WinDoc::ViewsNeedUpdate, this, [this](const ViewUpdate& u) {
        if (u.style)
            SetStyle(m_style);
    });
}

void CCubePreviewWnd::SetAngles(double x, double y) {
    m_angleX = x;
    m_angleY = y;
    update();
}

CCubePreviewWnd::Shown CCubePreviewWnd::Showing() const {
    const double ratio = devicePixelRatioF();
    // Rounded to whole device pixels: a width of 101 at ratio 1.25 gives 126.25, so 126.
    const QSize size(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    return {workingBlock, previewFaceMixed, m_angleX, m_angleY, m_angleZ, m_style, size, ratio};
}

bool CCubePreviewWnd::PrepareContext() {
    const Shown now = Showing();
    // The size must be set before MakeCurrent, which refuses an empty size and rebuilds the
    // framebuffer when its size differs. After a true result the caller has to call DoneCurrent.
    m_glContext.SetSize(now.size);
    if (!m_glContext.MakeCurrent())
        return false;
    m_glContext.SetProjection(now.size.width(), now.size.height(), FieldOfView, Shift, NearPlane,
                              FarPlane);
    return true;
}

const QImage& CCubePreviewWnd::Picture() {
    const Shown now = Showing();
    if (m_shown == now)
        return m_picture;
    // Cleared first, so that a failed context leaves a null picture, which paintEvent turns into
    // the grey fill.
    m_picture = QImage();
    if (PrepareContext()) {
        Draw();
        m_glContext.SwapBuffers();
        m_picture = m_glContext.ReadImage();
        m_picture.setDevicePixelRatio(now.pixelRatio);
        m_glContext.DoneCurrent();
    }
    // Recorded after a failure too: the null picture is then returned without another attempt
    // until something in the snapshot changes.
    m_shown = now;
    return m_picture;
}

namespace {
// Asks the preview to draw its changed picture.
const QEvent::Type DrawLaterEvent = QEvent::Type(QEvent::registerEventType());
} // namespace

bool CCubePreviewWnd::event(QEvent* event) {
    if (event->type() != DrawLaterEvent)
        return QWidget::event(event);
    // Cleared before drawing, so that a later change can post its own event. Picture() then brings
    // m_shown up to date, and the repaint asked for below finds nothing left to defer.
    m_drawLaterPosted = false;
    Picture();
    update();
    return true;
}

void CCubePreviewWnd::paintEvent(QPaintEvent*) {
    // A changed cube is drawn after the events waiting now, among them the map view's frame that
    // the same Apply asks for, so the view is not kept waiting: the last picture stays up for those
    // few milliseconds. Turning the preview with the mouse draws at once.
    const Shown now = Showing();
    // Only a change at the same size and pixel ratio may wait, because the old picture would not
    // fit otherwise. An empty m_shown, as SetStyle leaves it, also draws at once.
    const bool changedCube = m_shown && m_shown->size == now.size &&
                             m_shown->pixelRatio == now.pixelRatio && !(*m_shown == now);
    if (changedCube && !m_dragging && !m_picture.isNull()) {
        if (!m_drawLaterPosted) {
            m_drawLaterPosted = true;
            QCoreApplication::postEvent(this, new QEvent(DrawLaterEvent), Qt::LowEventPriority);
        }
        QPainter(this).drawImage(QPoint(0, 0), m_picture);
        return;
    }
    const QImage& picture = Picture();
    QPainter painter(this);
    if (picture.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(120));
    else
        painter.drawImage(QPoint(0, 0), picture);
}

void CCubePreviewWnd::ApplyModelView() const {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL applies the last call to the vertices first: they are moved by 0.5 along z, then turned
    // about z, x and y. The y turn comes last, so its axis is not tilted by the other two.
    glRotated(m_angleY, 0.0, 1.0, 0.0);
    glRotated(m_angleX, 1.0, 0.0, 0.0);
    glRotated(m_angleZ, 0.0, 0.0, 1.0);
    glTranslatef(0.0f, 0.0f, 0.5f);
}

void CCubePreviewWnd::EmitFace(CubeFace face, int turn, int slope) const {
    CCubeGeometry::EmitQuad(CCubeGeometry::Instance().CubeFaceQuad(face, turn, slope, 0, 0, 0));
}

const CDibImage* CCubePreviewWnd::FaceImage(CubeFace face) const {
    // Tested before the tile number, so a mixed face shows the picture even if its tile in
    // workingBlock is 0 or there is no style.
    if (previewFaceMixed[size_t(face)])
        return &m_multipleTextures;
    const int tile = FaceTile::Tile(workingBlock, face);
    if (tile == 0 || !m_style)
        return nullptr;
    return FaceTile::UsesLidTiles(face) ? m_style->LidTile(tile) : m_style->SideTile(tile);
}

void CCubePreviewWnd::Draw() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ApplyModelView();

    glDisable(GL_TEXTURE_2D);
    DrawAxisArrows();
    // The arrows leave blue as the current colour, which would otherwise carry over to the faces.
    glColor3ub(255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    if (m_style)
        m_textures.Prepare(*m_style, &m_glContext);

    const int slope = workingBlock.Slope();
    static constexpr std::array<CubeFace, CubeFaceCount> DrawOrder{
        CubeFace::Lid, CubeFace::LeftSide, CubeFace::RightSide, CubeFace::TopSide,
        CubeFace::BottomSide};
    for (const CubeFace face : DrawOrder) {
        int turn = FaceTile::Turn(workingBlock, face);
        int faceSlope = slope;
        // A lid whose tiles differ has no one rotation or slope to show.
        if (face == CubeFace::Lid && previewFaceMixed[size_t(CubeFace::Lid)]) {
            turn = 0;
            faceSlope = 0;
        }

        if (const CDibImage* image = FaceImage(face)) {
            // The style's tiles are uploaded once and bound after; the Multiple Textures
            // picture is not one of them.
            if (image == &m_multipleTextures || !m_style) {
                glBindTexture(GL_TEXTURE_2D, 0); // not into a kept tile's texture
                UploadTexture(*image);
            } else {
                m_textures.Bind(FaceTile::UsesLidTiles(face) ? TileTextureCache::Kind::Lid
                                                             : TileTextureCache::Kind::Side,
                                FaceTile::Tile(workingBlock, face), *image);
            }
            EmitFace(face, turn, faceSlope);
        } else {
            // An outline needs line mode and no texture; both are put back because the next face
            // may be textured.
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glDisable(GL_TEXTURE_2D);
            EmitFace(face, turn, faceSlope);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            glEnable(GL_TEXTURE_2D);
        }
    }
}

std::optional<CubeFace> CCubePreviewWnd::PickFace(QPoint point) {
    if (!PrepareContext())
        return std::nullopt;
    const int width = m_glContext.ClientWidth();
    const int height = m_glContext.ClientHeight();
    const double ratio = devicePixelRatioF();
    const double x = std::floor(point.x() * ratio);
    const double y = std::floor(point.y() * ratio);

    std::array<GLuint, SelectBufferSize> buffer{};
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // The pick matrix has to stand to the left of the projection, so the matrix is rebuilt from
    // identity; the pushed one is restored after picking.
    glLoadIdentity();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // GL counts window rows from the bottom: at a height of 200, row 0 becomes 199. The region is
    // two pixels wide and high around that point.
    gluPickMatrix(x, double(height) - y - 1.0, 2.0, 2.0, viewport);
    CGLContext::MultiplyProjection(width, height, FieldOfView, Shift, NearPlane, FarPlane);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    ApplyModelView();
    // Selection ignores the depth buffer, so faces on the cube's far side would be hit as well;
    // culling leaves those turned towards the viewer.
    glEnable(GL_CULL_FACE);
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    // The name stack can be set up only once selection mode is on, and glLoadName needs an entry
    // to replace, hence the pushed 0.
    glInitNames();
    glPushName(0);
    const int slope = workingBlock.Slope();
    for (const CubeFace face : AllCubeFaces) {
        glLoadName(GLuint(face));
        EmitFace(face, 0, slope);
    }
    // Leaving selection mode returns the number of records, or a negative value if the buffer
    // overflowed, which counts as no hit below.
    const GLint hits = glRenderMode(GL_RENDER);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glDisable(GL_CULL_FACE);
    m_glContext.DoneCurrent();

    if (hits <= 0 || buffer[0] == 0)
        return std::nullopt;
    // Each record: name count, minimum and maximum depth, then the names.
    std::optional<GLuint> name;
    size_t at = 0;
    // The last record wins, without comparing depths. With two hits {1, min, max, 0, 1, min, max,
    // 3}, the first pass reads name 0 at index 3 and moves to 4, the second reads name 3 at index
    // 7. The bounds keep a record from being read past the buffer.
    for (GLint i = 0; i < hits && at + 3 <= buffer.size(); ++i) {
        const size_t names = buffer[at];
        if (names == 0 || at + 3 + names > buffer.size())
            break;
        name = buffer[at + 3 + names - 1];
        at += 3 + names;
    }
    if (!name || *name >= GLuint(CubeFaceCount))
        return std::nullopt;
    return CubeFace(*name);
}

bool CCubePreviewWnd::ChooseTexture(CubeFace face) {
    uint8_t* tile = FaceTile::Byte(workingBlock, face);
    if (!tile)
        return false;
    const bool lid = FaceTile::UsesLidTiles(face);
    const auto& images = m_style ? (lid ? m_style->lidTiles : m_style->sideTiles) : NoTiles;
    const int count = m_style ? (lid ? m_style->lidTileCount : m_style->sideTileCount) : 0;
    const std::optional<int> chosen =
        m_doc
            ? m_doc->Ui().PickTexture(images, count, *tile,
                                      lid ? WindowUi::TileSet::Lid : WindowUi::TileSet::Side, this)
            : std::nullopt;
    // Reached with no choice when the picker was cancelled or no document is set; block and flags
    // are still untouched.
    if (!chosen)
        return false;
    *tile = uint8_t(*chosen & 0xFF);
    previewFaceMixed[size_t(face)] = 0;
    update();
    emit FacesChosen();
    return true;
}

bool CCubePreviewWnd::ChooseAllSides() {
    // The picker starts on the sides' tile when they share one.
    int current = FaceTile::Tile(workingBlock, SideCubeFaces[0]);
    // -1 stands for no common tile. With sides 12, 12, 9, 12 the third sets -1, and the fourth
    // differs from -1 and so keeps it.
    for (CubeFace side : SideCubeFaces)
        if (previewFaceMixed[size_t(side)] || FaceTile::Tile(workingBlock, side) != current)
            current = -1;
    const auto& images = m_style ? m_style->sideTiles : NoTiles;
    const int count = m_style ? m_style->sideTileCount : 0;
    const std::optional<int> chosen =
        m_doc ? m_doc->Ui().PickTexture(images, count, current, WindowUi::TileSet::Side, this)
              : std::nullopt;
    if (!chosen)
        return false;
    // Tiles are stored in one byte each, so only the low eight bits of the choice are kept.
    for (uint8_t* tile :
         {&workingBlock.top, &workingBlock.bottom, &workingBlock.left, &workingBlock.right})
        *tile = uint8_t(*chosen & 0xFF);
    for (CubeFace side : SideCubeFaces)
        previewFaceMixed[size_t(side)] = 0;
    update();
    emit FacesChosen();
    return true;
}

void CCubePreviewWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_lastPos = event->position().toPoint();
    m_dragging = true;
}

void CCubePreviewWnd::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QScreen* where = screen();
    const QRect area = where ? where->geometry() : QRect();
    const QPoint global = QCursor::pos();
    // Positions within the screen; the pointer is moved across it at its edges, so a drag never
    // runs out of room.
    const int x = global.x() - area.left();
    const int y = global.y() - area.top();
    const int w = area.width();
    const int h = area.height();
    std::optional<QPoint> wrapped;
    // Without a screen the area is empty and the pointer is never moved, so the drag turns the
    // cube as usual.
    if (!area.isEmpty()) {
        if (x >= w - EdgeZone)
            wrapped = QPoint(6, y);
        else if (x <= EdgeZone)
            wrapped = QPoint(w - 6, y);
        else if (y >= h - EdgeZone)
            wrapped = QPoint(x, 6);
        else if (y <= EdgeZone)
            wrapped = QPoint(x, h - 6);
    }
    // On a screen 1920 wide, x = 1916 lies in the right zone (from 1915) and the pointer goes to
    // 6, just outside the left zone (up to 5), so it does not bounce back. Such an event turns
    // nothing.
    if (wrapped) {
        QCursor::setPos(area.topLeft() + *wrapped);
    } else {
        const QPoint now = mapFromGlobal(global);
        // One degree per widget pixel: moving 10 to the right lowers the y angle by 10. The angles
        // are not reduced to a full turn.
        m_angleY += m_lastPos.x() - now.x();
        m_angleX += m_lastPos.y() - now.y();
    }
    // Read back after a possible jump, so that the next move is measured from the new place and
    // the jump itself does not turn the cube.
    m_lastPos = mapFromGlobal(QCursor::pos());
    update();
}

void CCubePreviewWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        return;
    }
    if (event->button() != Qt::RightButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Picking happens on release of the right button; a point off the cube gives no face and opens
    // no picker.
    if (const std::optional<CubeFace> face = PickFace(event->position().toPoint()))
        ChooseTexture(*face);
}

} // namespace t7
