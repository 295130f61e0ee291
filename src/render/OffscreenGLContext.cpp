// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/OffscreenGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace t7 {

namespace {

// The surfaceless display is one per process; it stays initialised while any context uses it.
std::mutex displayMutex;
// Successful AcquireDisplay calls not yet matched by ReleaseDisplay; guarded, like sharedDisplay,
// by displayMutex.
int displayUsers = 0;
EGLDisplay sharedDisplay = EGL_NO_DISPLAY;

// eglGetError reports the calling thread's latest EGL call and resets the error, so this must run
// directly after the step that failed.
std::string EglError(const char* step) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", step, unsigned(eglGetError()));
    return text;
}

// The first user initialises the display and later ones share it. A failure leaves the count
// unchanged, so no ReleaseDisplay is due and the next call tries again from the start.
bool AcquireDisplay(EGLDisplay& display, std::string& reason) {
    std::lock_guard lock(displayMutex);
    if (displayUsers == 0) {
        // An extension function, so its address has to be asked for at run time.
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            reason = "EGL has no eglGetPlatformDisplayEXT";
            return false;
        }
        EGLDisplay d =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) {
            reason = EglError("eglGetPlatformDisplayEXT(surfaceless)");
            return false;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            reason = EglError("eglInitialize");
            return false;
        }
        sharedDisplay = d;
    }
    ++displayUsers;
    display = sharedDisplay;
    return true;
}

// Balances one successful AcquireDisplay. With two contexts the first release takes the count from
// 2 to 1 and the display stays; the second reaches 0 and terminates it.
void ReleaseDisplay() {
    std::lock_guard lock(displayMutex);
    if (displayUsers > 0 && --displayUsers == 0) {
        eglTerminate(sharedDisplay);
        sharedDisplay = EGL_NO_DISPLAY;
    }
}

// Gives 0 when the query fails, since EGL then leaves value untouched.
EGLint Attrib(EGLDisplay display, EGLConfig config, EGLint name) {
    EGLint value = 0;
    eglGetConfigAttrib(display, config, name, &value);
    return value;
}

// The best config for 8-bit red, green and blue and the given depth: exact sizes and no alpha or
// stencil preferred, then the first with at least those sizes.
bool ChooseConfig(EGLDisplay display, int depthBits, EGLConfig& chosen) {
    // EGL treats the sizes as minimums, so deeper colour formats can be returned too; the loop
    // below drops those.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             depthBits,
                             EGL_NONE};
    EGLint count = 0;
    // With no array given, EGL only reports how many configs match; the second call fills the list
    // and sets count to the number written.
    if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count <= 0)
        return false;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    if (!eglChooseConfig(display, wanted, configs.data(), count, &count) || count <= 0)
        return false;
    int bestScore = -1;
    for (EGLint i = 0; i < count; ++i) {
        const EGLConfig c = configs[size_t(i)];
        if (Attrib(display, c, EGL_RED_SIZE) != 8 || Attrib(display, c, EGL_GREEN_SIZE) != 8 ||
            Attrib(display, c, EGL_BLUE_SIZE) != 8)
            continue;
        // Exact depth weighs more than the other two together: for 16 bits asked, a 16-bit config
        // with alpha and stencil scores 4 and beats a 24-bit one without either at 3.
        const int score = (Attrib(display, c, EGL_DEPTH_SIZE) == depthBits ? 4 : 0) +
                          (Attrib(display, c, EGL_ALPHA_SIZE) == 0 ? 2 : 0) +
                          (Attrib(display, c, EGL_STENCIL_SIZE) == 0 ? 1 : 0);
        // Strictly greater, so among equals the first in EGL's own order wins; starting from -1
        // lets a config scoring 0 be taken.
        if (score > bestScore) {
            bestScore = score;
            chosen = c;
        }
    }
    return bestScore >= 0;
}

} // namespace

// Each handle goes into its member as soon as it exists, so a failure at any step can call Release
// to free exactly what was made. An earlier surface and context are given up first, even if the
// new attempt then fails.
bool OffscreenGLContext::Create(int width, int height, int depthBits, std::string* reason) {
    Release();
    std::string why;
    // The text is built before the call, so an EglError in it is read before Release makes further
    // EGL calls.
    auto fail = [&](std::string text) {
        if (reason)
            *reason = std::move(text);
        Release();
        return false;
    };
    if (width <= 0 || height <= 0)
        return fail("the surface size must be positive");

    EGLDisplay display = EGL_NO_DISPLAY;
    if (!AcquireDisplay(display, why))
        return fail(why);
    // From here on Release gives back this object's share of the display.
    m_display = display;

    EGLConfig config = nullptr;
    if (!ChooseConfig(display, depthBits, config))
        return fail("no EGL config with 8-bit RGB and the depth buffer asked for");
    const EGLint maxWidth = Attrib(display, config, EGL_MAX_PBUFFER_WIDTH);
    const EGLint maxHeight = Attrib(display, config, EGL_MAX_PBUFFER_HEIGHT);
    // A limit of 0, which Attrib also gives for a failed query, is taken as no known limit.
    if ((maxWidth > 0 && width > maxWidth) || (maxHeight > 0 && height > maxHeight))
        return fail("the surface is larger than " + std::to_string(maxWidth) + " x " +
                    std::to_string(maxHeight));

    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
    if (surface == EGL_NO_SURFACE)
        return fail(EglError("eglCreatePbufferSurface"));
    m_surface = surface;

    // eglCreateContext makes a context for the API bound in this thread, which is OpenGL ES by
    // default, so desktop OpenGL must be bound first.
    if (!eglBindAPI(EGL_OPENGL_API))
        return fail(EglError("eglBindAPI(OpenGL)"));
    // No version or profile asked for: a desktop context then has the compatibility profile,
    // which keeps immediate mode, selection mode and GLU working.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
        return fail(EglError("eglCreateContext"));
    m_context = context;
    m_width = width;
    m_height = height;

    // GL state belongs to the current context, so this has to succeed before the initial state is
    // set.
    if (!MakeCurrent())
        return fail(EglError("eglMakeCurrent"));
    ApplyInitialState();
    return true;
}

bool OffscreenGLContext::MakeCurrent() {
    if (!m_context)
        return false;
    // The API binding is kept per thread, and the calling thread need not be the one that ran
    // Create.
    eglBindAPI(EGL_OPENGL_API);
    return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

// Takes things down in reverse, with the display last because the destroy calls need it
// initialised. The handles end up null, so a second call does nothing.
void OffscreenGLContext::Release() {
    if (m_display) {
        // EGL puts off destroying a context while it is current, so it is unbound first.
        if (m_context && eglGetCurrentContext() == m_context)
            eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context)
            eglDestroyContext(m_display, m_context);
        if (m_surface)
            eglDestroySurface(m_display, m_surface);
        ReleaseDisplay();
    }
    m_display = m_surface = m_context = nullptr;
    m_width = m_height = 0;
}

void OffscreenGLContext::SwapBuffers() {
    if (!m_context)
        return;
    // Waits until the drawing is complete. It acts on whichever context is current, so this one
    // must have been made current before.
    glFinish();
    // A pbuffer has one colour buffer; the swap is a no-op kept for symmetry with windows.
    eglSwapBuffers(m_display, m_surface);
}

// The size passed on is the one Create stored, which is also the size of the surface.
FrameImage OffscreenGLContext::ReadFrame() {
    if (!MakeCurrent())
        return {};
    return FrameImage::ReadCurrent(m_width, m_height);
}

} // namespace t7
