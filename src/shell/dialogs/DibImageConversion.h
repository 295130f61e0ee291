// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace t7 {

class CDibImage32;

// Turns the program's bottom-up blue-green-red-alpha bitmaps into Qt images for the dialogs.
class DibImageConversion {
public:
    // Rows top first, every texel opaque; a null image for an empty bitmap.
    static QImage Opaque(const CDibImage32& image);
    // Rows top first, texels the 3D view would not draw (alpha up to one half) fully transparent,
    // the rest opaque; a null image for an empty bitmap.
    static QImage AsDrawn(const CDibImage32& image);
};

} // namespace t7
