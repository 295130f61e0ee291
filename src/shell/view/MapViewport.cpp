// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/MapViewport.h"

#include "core/edit/DrawnRegion.h"
#include "core/edit/ViewState.h"
#include "render/MapCamera.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/MapGLWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidget>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace t7 {

namespace {

// A frame that builds the faces of this many cubes anew (a whole layer of the map, or more) frees
// the faces of the region before, megabytes the allocator keeps for itself.
constexpr size_t LargeRebuild = 256 * 256;
// How long the view must stay without such a frame before that memory goes back to the system:
// while the camera moves over a large region every frame rebuilds it, and would only fault the
// pages in again.
constexpr int HeapReturnDelayMs = 500;

void ReturnFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

MapViewport::MapViewport(QWidget& host, CT7WinDoc& doc, const ViewState& state)
    : m_host(host), m_doc(doc), m_state(state),
      m_window(new MapGLWindow(
          host, {[this] { Initialize(); }, [this](int, int) { Resize(); }, [this] { Paint(); }})),
      m_container(QWidget::createWindowContainer(m_window, &host)), m_glContext(*m_window) {
    // The window covers the host: nothing of the widget itself is ever seen.
    host.setAttribute(Qt::WA_OpaquePaintEvent);
    host.setAttribute(Qt::WA_NoSystemBackground);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    // Keys for the host go to the window, which hands them back to the host.
    m_container->setFocusPolicy(Qt::StrongFocus);
    host.setFocusProxy(m_container);
    m_renderer.SetWarningBeep([this] { m_doc.Ui().Beep(); });
    m_picker.SetWarningBeep([this] { m_doc.Ui().Beep(); });
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &MapViewport::IdleStep);
    m_heapReturn.setSingleShot(true);
    m_heapReturn.setInterval(HeapReturnDelayMs);
    connect(&m_heapReturn, &QTimer::timeout, this, &ReturnFreeHeap);
}

MapViewport::~MapViewport() {
    ReleaseGL();
    m_window->Detach();
    delete m_container; // and the window with its context
}

void MapViewport::ScheduleFrame() {
    m_window->ScheduleFrame();
}

void MapViewport::StyleChanged() {
    m_renderer.StyleChanged();
    m_idleDone = false;
}

std::optional<CubeHit> MapViewport::PickCube(QPoint point) {
    const qreal ratio = m_host.devicePixelRatioF();
    return m_picker.PickCube(m_glContext, m_doc.map, m_state, int(std::floor(point.x() * ratio)),
                             int(std::floor(point.y() * ratio)));
}

std::optional<int> MapViewport::PickObject(QPoint point) {
    const qreal ratio = m_host.devicePixelRatioF();
    return m_picker.PickObject(m_glContext, m_doc.map, m_doc.style, m_state,
                               int(std::floor(point.x() * ratio)),
                               int(std::floor(point.y() * ratio)));
}

QImage MapViewport::GrabFrame() {
    if (!m_glContext.MakeCurrent())
        return {};
    const QSize size(m_glContext.ClientWidth(), m_glContext.ClientHeight());
    if (size.isEmpty())
        return {};
    // Drawn into a target of its own at the window's present size: the window's back buffer
    // holds nothing defined after a swap, and until the next swap it may keep its old size.
    QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::Depth);
    if (!target.bind())
        return {};
    Resize();
    Paint();
    QImage frame = target.toImage();
    target.release();
    frame.setDevicePixelRatio(m_window->devicePixelRatio());
    return frame;
}

QImage MapViewport::PrintableFrame() {
    // Opaque RGB keeps the background black on paper whatever the framebuffer's alpha.
    m_printing = true;
    QImage frame = GrabFrame().convertToFormat(QImage::Format_RGB888);
    m_printing = false;
    return frame;
}

void MapViewport::Print(bool preview) {
    const QImage frame = PrintableFrame();
    m_doc.Ui().Print(preview, m_doc.Document().Title(),
                     [&frame](QPrinter& printer) { PrintFrame(printer, frame); });
}

void MapViewport::PaintFrame(QPainter& painter, const QRect& page, const QImage& frame) {
    if (frame.isNull() || page.isEmpty())
        return;
    QRect target(QPoint(0, 0), frame.size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.drawImage(target, frame);
}

void MapViewport::PrintFrame(QPrinter& printer, const QImage& frame) {
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PaintFrame(painter, QRect(0, 0, printer.width(), printer.height()), frame);
    painter.end();
}

double MapViewport::Aspect() const {
    return double(m_host.width()) / double(std::max(m_host.height(), 1));
}

bool MapViewport::ShowsNothingToDraw() const {
    return !DrawnRegion::AnythingDrawable(m_state, Aspect());
}

void MapViewport::Initialize() {
    m_glContext.Initialize();
    MapCamera::PrepareContext();
    // The textures belong to this context, which lasts as long as the window.
    m_idleDone = false;
}

void MapViewport::ReleaseGL() {
    QOpenGLContext* context = m_window->context();
    if (!context)
        return;
    m_window->makeCurrent();
    if (QOpenGLContext::currentContext() == context)
        m_renderer.ReleaseTextures();
    m_glContext.Release();
}

void MapViewport::Resize() {
    if (!m_glContext.MakeCurrent())
        return;
    MapCamera::SetViewProjection(m_glContext, m_glContext.ClientWidth(),
                                 m_glContext.ClientHeight());
}

void MapViewport::Paint() {
    ViewState shown = m_state;
    shown.selection = m_doc.selection.Get();
    m_renderer.DrawFrame(m_glContext, m_doc.map, m_doc.style, shown);
    if (m_renderer.LastFrame().rebuiltCubes >= LargeRebuild)
        m_heapReturn.start();
    emit FrameDrawn();
    // The first frame comes first: the rest is readied after it.
    if (!m_idleDone)
        m_idle.start();
    if (!m_glContext.MakeCurrent())
        return;
    // Every pixel opaque, the empty black around the map too: under a compositor the alpha
    // would otherwise let the desktop show through. A framebuffer without alpha is opaque as
    // it is.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (alphaBits > 0) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    if (!m_printing && ShowsNothingToDraw())
        PaintNothingToDraw();
}

void MapViewport::IdleStep() {
    // A few images a step, each a fraction of a millisecond: input waiting is handled between.
    constexpr size_t ImagesPerStep = 16;
    if (!m_glContext.MakeCurrent())
        return; // no context yet, or none now: the next frame starts again
    m_renderer.WarmUp(m_glContext, m_doc.style);
    if (m_renderer.UploadWaiting(m_glContext, m_doc.style, ImagesPerStep) > 0)
        m_idle.start();
    else
        m_idleDone = true;
}

void MapViewport::PaintNothingToDraw() {
    // Instead of a black screen after a jump or Draw More Cubes: say why, and the way back.
    QOpenGLPaintDevice device(m_glContext.ClientWidth(), m_glContext.ClientHeight());
    device.setDevicePixelRatio(m_window->devicePixelRatio());
    QPainter painter(&device);
    painter.setPen(QColor(235, 235, 235));
    painter.drawText(
        m_host.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
        QCoreApplication::translate(DrawnRegion::TranslationContext,
                                    DrawnRegion::NothingMessageFor(m_state, Aspect())));
}

} // namespace t7
