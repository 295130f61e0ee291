// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

class OffscreenGLContext;

// The offscreen context the frame benchmarks draw in.
class BenchContext {
public:
    // Creates context at width x height, ready for the map camera; false, saying why on
    // stderr, when there is none.
    static bool Make(OffscreenGLContext& context, int width, int height);
};

} // namespace t7
