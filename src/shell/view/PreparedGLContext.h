// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class QOpenGLContext;
class QThread;

namespace t7 {

class CZantStyle;

// The map view's OpenGL context, made on a thread of its own while the windows are built and
// the map is read: making the first context loads the driver, most of the wait before the first
// frame. Once the map is read, the thread draws the renderer's throwaway frame with its style
// (MapRenderer::WarmUp) while the windows are shown, so that the view's frames find what they
// take of the driver compiled, and hands the context over to the thread that made this object,
// for the map view's window (MapGLWindow::AdoptContext).
class PreparedGLContext {
public:
    // Starts the thread; a QGuiApplication must exist.
    PreparedGLContext();
    // Waits for the thread.
    ~PreparedGLContext();
    PreparedGLContext(const PreparedGLContext&) = delete;
    PreparedGLContext& operator=(const PreparedGLContext&) = delete;

    // Lets the thread draw the throwaway frame with style once its context is made (none when
    // style is null); style must stay as it is until Take returns. The first call counts.
    void WarmUp(const CZantStyle* style);
    // Waits until the thread has made its context or failed to: whether an OpenGL context can
    // be made here.
    bool Made();
    // Calls ready on the thread that made this object, from its event loop, once the thread
    // is done, so that Take returns at once then; the windows can paint meanwhile. Not called
    // when this object goes first. The first call counts.
    void WhenReady(std::function<void()> ready);
    // Waits for the thread: the context, belonging to the calling thread and current nowhere;
    // null when none was made or the platform cannot draw with a context made on another thread
    // (the window then makes its own).
    std::unique_ptr<QOpenGLContext> Take();

private:
    void Run();
    // Whether a context made on the thread may draw here, asked once on this object's thread.
    bool Threaded();

    QThread* m_owner;
    std::promise<bool> m_madePromise;
    std::shared_future<bool> m_made;
    std::promise<const CZantStyle*> m_style;
    bool m_styleGiven = false;
    std::unique_ptr<QOpenGLContext> m_context; // written by the thread, read after the join
    int m_threaded = -1;                       // Threaded()'s answer once asked
    QObject m_receiver;                        // of this object's thread, for ready
    std::mutex m_readyLock;                    // guards the two below
    bool m_finished = false;
    std::function<void()> m_ready;
    std::thread m_thread;
};

} // namespace t7
