// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/CDibImage24.h"

namespace t7 {

// The 64 x 64 picture a cube face shows when its tile differs across the selection: the words
// "Multiple Textures" on a white band between two red ornamental bands.
class MultipleTexturesPicture {
public:
    static constexpr int Size = 64;
    // Rows (from the top) of the white band; the red bands fill the rows above and below it.
    static constexpr int BandTop = 18;
    static constexpr int BandBottom = 45;

    // Draws the picture into a new 24-bit image.
    static CDibImage24 Build();
};

} // namespace t7
