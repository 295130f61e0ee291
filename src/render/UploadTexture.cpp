// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/UploadTexture.h"

#include "core/style/CDibImage.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace t7 {

void UploadTexture(const CDibImage& image) {
    if (image.IsEmpty() || image.Width() <= 0 || image.Height() <= 0)
        return;
    const bool rgb = image.BitsPerPixel() == 24;
    const int bytesPerPixel = rgb ? 3 : 4;
    // GL reads rows of width * bytesPerPixel rounded up to the unpack alignment of 4; a pixel
    // block with any other stride would be read wrongly or past its end.
    if (image.Stride() != (image.Width() * bytesPerPixel + 3) / 4 * 4)
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? 3 : 4, image.Width(), image.Height(), 0,
                 rgb ? GL_BGR_EXT : GL_BGRA_EXT, GL_UNSIGNED_BYTE, image.Bits());
}

} // namespace t7
