// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/PreparedGLContext.h"

#include "render/CGLContext.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

namespace t7 {

namespace {

// A context drawing into an offscreen surface.
class SurfaceGLContext final : public CGLContext {
public:
    SurfaceGLContext(QOpenGLContext& context, QOffscreenSurface& surface)
        : m_context(context), m_surface(surface) {}

    void Initialize() { ApplyInitialState(); }
    bool MakeCurrent() override { return m_context.makeCurrent(&m_surface); }
    void Release() override { m_context.doneCurrent(); }
    void SwapBuffers() override {}
    int ClientWidth() const override { return m_surface.size().width(); }
    int ClientHeight() const override { return m_surface.size().height(); }

private:
    QOpenGLContext& m_context;
    QOffscreenSurface& m_surface;
};

// Draws the renderer's throwaway frame with style in context on surface, set up as the view
// sets up its own; leaves the context current nowhere.
void DrawWarmUpFrame(QOpenGLContext& context, QOffscreenSurface& surface, const CZantStyle& style) {
    SurfaceGLContext gl(context, surface);
    if (!surface.isValid() || !gl.MakeCurrent())
        return;
    gl.Initialize();
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(gl, gl.ClientWidth(), gl.ClientHeight());
    MapRenderer().WarmUp(gl, style);
    gl.Release();
}

} // namespace

PreparedGLContext::PreparedGLContext()
    : m_owner(QThread::currentThread()), m_made(m_madePromise.get_future()),
      m_thread([this] { Run(); }) {}

PreparedGLContext::~PreparedGLContext() {
    WarmUp(nullptr);
    if (m_thread.joinable())
        m_thread.join();
}

void PreparedGLContext::WarmUp(const CZantStyle* style) {
    if (m_styleGiven)
        return;
    m_styleGiven = true;
    m_style.set_value(style);
}

bool PreparedGLContext::Made() {
    return m_made.get();
}

bool PreparedGLContext::Threaded() {
    // Asked here while the thread draws: on some platforms the answer takes a window. Not
    // before the context is made, which sets up the platform's OpenGL that the answer needs.
    if (m_threaded < 0)
        m_threaded = Made() && QOpenGLContext::supportsThreadedOpenGL();
    return m_threaded == 1;
}

void PreparedGLContext::WhenReady(std::function<void()> ready) {
    WarmUp(nullptr);
    Threaded();
    const std::lock_guard lock(m_readyLock);
    if (m_ready || !ready)
        return;
    m_ready = std::move(ready);
    if (m_finished)
        QMetaObject::invokeMethod(&m_receiver, m_ready, Qt::QueuedConnection);
}

std::unique_ptr<QOpenGLContext> PreparedGLContext::Take() {
    WarmUp(nullptr);
    const bool threaded = Threaded();
    if (m_thread.joinable())
        m_thread.join();
    if (!threaded)
        m_context.reset();
    return std::move(m_context);
}

void PreparedGLContext::Run() {
    auto context = std::make_unique<QOpenGLContext>();
    const bool made = context->create() && context->isValid();
    // Made before the interface thread learns of the context: the platform finds out once,
    // unguarded, which kind of offscreen surface it can make, and that thread asks too.
    QOffscreenSurface surface;
    if (made) {
        surface.setFormat(context->format());
        surface.create();
    }
    m_madePromise.set_value(made);
    const CZantStyle* style = m_style.get_future().get();
    if (made) {
        if (style)
            DrawWarmUpFrame(*context, surface, *style);
        context->moveToThread(m_owner);
        m_context = std::move(context);
    }
    const std::lock_guard lock(m_readyLock);
    m_finished = true;
    if (m_ready)
        QMetaObject::invokeMethod(&m_receiver, m_ready, Qt::QueuedConnection);
}

} // namespace t7
