// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchContext.h"

#include "render/MapCamera.h"
#include "render/OffscreenGLContext.h"

#include <cstdio>
#include <string>

namespace t7 {

// Makes the caller's context usable for drawing through the map camera; the camera calls come only
// after Create has succeeded, and a failure returns before them with the reason printed.
bool BenchContext::Make(OffscreenGLContext& context, int width, int height) {
    std::string reason;
    if (!context.Create(width, height, 16, &reason)) {
        std::fprintf(stderr, "no offscreen context: %s\n", reason.c_str());
        return false;
    }
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(context, width, height);
    return true;
}

} // namespace t7
